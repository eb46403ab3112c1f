#include "richtext/RtfWriter.h"

#include "richtext/ListMarker.h"
#include "richtext/RtfNames.h"
#include "richtext/RtfUnits.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>

namespace {

int toTwips(double pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels * RtfUnits::kTwipsPerPixel)),
                      -RtfUnits::kMaxTwips, RtfUnits::kMaxTwips);
}

int mmToTwips(double mm) {
    return std::clamp(static_cast<int>(std::lround(mm * 1440.0 / 25.4)), 0, RtfUnits::kMaxTwips);
}

// The font family class helps a word processor that lacks the font pick a similar one.
const char* familyClass(const QString& name) {
    const auto has = [&name](const char* part) {
        return name.contains(QLatin1String(part), Qt::CaseInsensitive);
    };
    if (has("Symbol") || has("Wingdings") || has("Dingbats") || has("Webdings"))
        return "ftech";
    if (has("Mono") || has("Courier") || has("Consol"))
        return "fmodern";
    if ((has("Serif") && !has("Sans")) || has("Times") || has("Georgia") || has("Roman") ||
        has("Garamond") || has("Cambria") || has("Book"))
        return "froman";
    return "fswiss";
}

QTextListFormat::Style listStyle(const QTextList* list) {
    const QTextListFormat::Style style = list->format().style();
    return style == QTextListFormat::ListStyleUndefined ? QTextListFormat::ListDisc : style;
}

int numberFormat(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListDecimal:
        return 0;
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    default:
        return 23; // bullet
    }
}

bool isBullet(QTextListFormat::Style style) {
    return numberFormat(style) == 23;
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument& document, const RtfWriteOptions& options) {
    return RtfWriter(document, options).run();
}

RtfWriter::RtfWriter(const QTextDocument& document, const RtfWriteOptions& options)
    : m_document(document), m_options(options) {
    const QFont font = document.defaultFont();
    m_defaultFamily = RtfFontName(font.families().value(0, font.family()));
    if (m_defaultFamily.isEmpty())
        m_defaultFamily = QStringLiteral("Arial");
}

QByteArray RtfWriter::run() {
    collect();
    writeHeader();
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
        writeBlock(block);
    m_out.close();
    m_out.newline();
    return m_out.take();
}

RtfWriter::CharStyle RtfWriter::style(const QTextCharFormat& format) const {
    const QFont font = format.font().resolve(m_document.defaultFont());
    CharStyle s;
    s.family = RtfFontName(font.families().value(0, font.family()));
    if (s.family.isEmpty())
        s.family = m_defaultFamily;
    double points = font.pointSizeF();
    if (points <= 0 && font.pixelSize() > 0)
        points = font.pixelSize() * 0.75;
    s.halfPoints = points > 0 ? std::clamp(static_cast<int>(std::lround(points * 2)), 2, 3276) : 24;
    s.bold = font.weight() >= QFont::DemiBold;
    s.italic = font.italic();
    s.underline = font.underline() || format.fontUnderline();
    s.strike = font.strikeOut();
    const QTextCharFormat::VerticalAlignment vertical = format.verticalAlignment();
    if (vertical == QTextCharFormat::AlignSuperScript ||
        vertical == QTextCharFormat::AlignSubScript)
        s.vertical = vertical;
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush)
        s.foreground = format.foreground().color().toRgb();
    if (format.hasProperty(QTextFormat::BackgroundBrush) &&
        format.background().style() != Qt::NoBrush)
        s.background = format.background().color().toRgb();
    return s;
}

void RtfWriter::collect() {
    m_fonts.append(m_defaultFamily);
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        if (const QTextList* list = block.textList();
            list && std::find(m_lists.begin(), m_lists.end(), list) == m_lists.end())
            m_lists.push_back(list);
        if (block.length() <= 1) {
            collectStyle(style(block.charFormat()));
            continue;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().isValid())
                collectStyle(style(it.fragment().charFormat()));
        }
    }
}

void RtfWriter::collectStyle(const CharStyle& s) {
    if (!m_fonts.contains(s.family))
        m_fonts.append(s.family);
    for (const QColor& color : {s.foreground, s.background}) {
        if (color.isValid() &&
            std::find(m_colors.begin(), m_colors.end(), color.rgb()) == m_colors.end())
            m_colors.push_back(color.rgb());
    }
}

int RtfWriter::fontIndex(const QString& family) const {
    return std::max(0, static_cast<int>(m_fonts.indexOf(family)));
}

int RtfWriter::colorIndex(const QColor& color) const {
    const auto it = std::find(m_colors.begin(), m_colors.end(), color.rgb());
    return it == m_colors.end() ? 0 : static_cast<int>(it - m_colors.begin()) + 1;
}

int RtfWriter::listIndex(const QTextList* list) const {
    const auto it = std::find(m_lists.begin(), m_lists.end(), list);
    return static_cast<int>(it - m_lists.begin()) + 1;
}

void RtfWriter::writeHeader() {
    m_out.open();
    m_out.word("rtf", 1);
    m_out.word("ansi");
    m_out.word("ansicpg", 1252);
    m_out.word("deff", 0);
    m_out.word("uc", 1);
    m_out.newline();
    writeFontTable();
    writeColorTable();
    writeListTables();
    m_out.word("margl", mmToTwips(m_options.leftMm));
    m_out.word("margr", mmToTwips(m_options.rightMm));
    m_out.word("margt", mmToTwips(m_options.topMm));
    m_out.word("margb", mmToTwips(m_options.bottomMm));
    m_out.newline();
}

void RtfWriter::writeFontTable() {
    m_out.open();
    m_out.word("fonttbl");
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        const QString& name = m_fonts[i];
        m_out.open();
        m_out.word("f", static_cast<int>(i));
        m_out.word(familyClass(name));
        m_out.word("fcharset", 0);
        m_out.text(name);
        m_out.raw(";");
        m_out.close();
    }
    m_out.close();
    m_out.newline();
}

void RtfWriter::writeColorTable() {
    if (m_colors.empty())
        return;
    m_out.open();
    m_out.word("colortbl");
    m_out.raw(";"); // entry 0: the automatic colour
    for (const QRgb rgb : m_colors) {
        m_out.word("red", qRed(rgb));
        m_out.word("green", qGreen(rgb));
        m_out.word("blue", qBlue(rgb));
        m_out.raw(";");
    }
    m_out.close();
    m_out.newline();
}

void RtfWriter::writeListTables() {
    if (m_lists.empty())
        return;
    const int step = toTwips(m_document.indentWidth());
    m_out.open();
    m_out.word("*");
    m_out.word("listtable");
    for (const QTextList* list : m_lists) {
        const int id = listIndex(list);
        const QTextListFormat::Style style = listStyle(list);
        const int nfc = numberFormat(style);
        m_out.open();
        m_out.word("list");
        m_out.word("listtemplateid", id);
        // Every level looks the same; Qt keeps one style per list.
        for (int level = 0; level < 9; ++level) {
            m_out.open();
            m_out.word("listlevel");
            m_out.word("levelnfc", nfc);
            m_out.word("levelnfcn", nfc);
            m_out.word("leveljc", 0);
            m_out.word("leveljcn", 0);
            m_out.word("levelfollow", 0);
            m_out.word("levelstartat", 1);
            m_out.word("levelspace", 0);
            m_out.word("levelindent", 0);
            m_out.open();
            m_out.word("leveltext");
            if (isBullet(style)) {
                m_out.hexByte(1);
                m_out.text(style == QTextListFormat::ListCircle   ? QStringLiteral("\u25E6")
                           : style == QTextListFormat::ListSquare ? QStringLiteral("\u25AA")
                                                                  : QStringLiteral("\u2022"));
                m_out.raw(";");
                m_out.close();
                m_out.open();
                m_out.word("levelnumbers");
                m_out.raw(";");
            } else {
                const QString prefix = RtfListLabel(list->format().numberPrefix());
                const QString suffix = list->format().hasProperty(QTextFormat::ListNumberSuffix)
                                           ? RtfListLabel(list->format().numberSuffix())
                                           : QStringLiteral(".");
                m_out.hexByte(static_cast<unsigned char>(prefix.size() + 1 + suffix.size()));
                m_out.text(prefix);
                m_out.hexByte(static_cast<unsigned char>(level));
                m_out.text(suffix);
                m_out.raw(";");
                m_out.close();
                m_out.open();
                m_out.word("levelnumbers");
                m_out.hexByte(static_cast<unsigned char>(prefix.size() + 1));
                m_out.raw(";");
            }
            m_out.close();
            m_out.word("fi", -RtfUnits::kListHangTwips);
            m_out.word("li", (level + 1) * step);
            m_out.word("lin", (level + 1) * step);
            m_out.close();
        }
        m_out.open();
        m_out.word("listname");
        m_out.raw(";");
        m_out.close();
        m_out.word("listid", id);
        m_out.close();
        m_out.newline();
    }
    m_out.close();
    m_out.open();
    m_out.word("*");
    m_out.word("listoverridetable");
    for (const QTextList* list : m_lists) {
        m_out.open();
        m_out.word("listoverride");
        m_out.word("listid", listIndex(list));
        m_out.word("listoverridecount", 0);
        m_out.word("ls", listIndex(list));
        m_out.close();
    }
    m_out.close();
    m_out.newline();
}
