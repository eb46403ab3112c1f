#include "printing/PrintFonts.h"

#include "printing/PrintFontStyle.h"

#include <QPaintDevice>

#include <algorithm>

namespace {

QFont baseFont(const QString& name, int style) {
    QFont font(name);
    font.setBold((style & PrintFontStyle::Bold) != 0);
    font.setItalic((style & PrintFontStyle::Italic) != 0);
    font.setUnderline((style & PrintFontStyle::Underline) != 0);
    font.setStrikeOut((style & PrintFontStyle::StrikeOut) != 0);
    // Glyph outlines at their design positions: printouts must not depend on screen hinting.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

} // namespace

PrintFonts::PrintFonts(const QPaintDevice* device) : m_device(device) {}

PrintFonts::~PrintFonts() = default;

double PrintFonts::cellRatio(const QString& name, int style) {
    const QString key = name + QLatin1Char('/') + QString::number(style & 3);
    const auto found = m_ratios.constFind(key);
    if (found != m_ratios.constEnd())
        return *found;
    QFont font = baseFont(name, style & 3);
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    double ratio = (metrics.ascent() + metrics.descent()) / 1000.0;
    if (!(ratio > 0.1 && ratio < 10))
        ratio = 1.15;
    m_ratios.insert(key, ratio);
    return ratio;
}

const PrintFont& PrintFonts::font(const QString& name, double heightMm, int style) {
    const QString key = name + QLatin1Char('/') + QString::number(style) + QLatin1Char('/') +
                        QString::number(qRound(heightMm * 1000.0));
    const auto found = m_fonts.constFind(key);
    if (found != m_fonts.constEnd())
        return **found;

    QFont font = baseFont(name, style);
    // A point size is a length, so the device resolution does not enter: cell height h mm
    // means an em of h / ratio mm, that is h / ratio * 72 / 25.4 points.
    const double emMm = std::max(heightMm, 0.01) / cellRatio(name, style);
    font.setPointSizeF(emMm * 72.0 / 25.4);
    auto entry = std::make_shared<PrintFont>(PrintFont{font, QFontMetricsF(font, m_device)});
    return **m_fonts.insert(key, std::move(entry));
}
