#include "datasheet/PrintTools.h"

#include "printing/TSimplePrint.h"
#include "printing/TabFit.h"

#include <algorithm>
#include <cmath>

namespace PrintTools {

void setLineHeight(TSimplePrint& print, double mm) {
    const int current = print.CurrentLine();
    const double used = (current + 1) * print.LineHeight();
    print.SetLineHeight(mm);
    if (current < 0)
        return;
    int next = current + 1;
    while (next * print.LineHeight() < used - 1e-6 && next <= print.LinesPerPage()) {
        print.PrintLine({});
        ++next;
    }
}

void skipTo(TSimplePrint& print, int line) {
    while (print.CurrentLine() + 1 < line && print.CurrentLine() < print.LinesPerPage())
        print.PrintLine({});
}

QStringList wrap(const TSimplePrint& print, const QString& text, double width, const QString& font,
                 double height, int style) {
    const auto fits = [&](const QString& s) {
        return print.TextWidth(s, font, height, style) <= width;
    };
    if (fits(text))
        return {text};
    // Leading blanks indent every piece alike.
    qsizetype indent = 0;
    while (indent < text.size() && text[indent] == QLatin1Char(' '))
        ++indent;
    const QString lead = text.left(indent);
    QStringList lines;
    QString line;
    for (const QString& word : text.mid(indent).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? lead + word : line + QLatin1Char(' ') + word;
        if (fits(candidate)) {
            line = candidate;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = lead + word;
        while (!fits(line) && line.size() > indent + 1) {
            qsizetype n = line.size() - 1;
            while (n > indent + 1 && !fits(line.left(n)))
                --n;
            lines << line.left(n);
            line = lead + line.mid(n);
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

std::vector<double> fitTabs(const TSimplePrint& print, const std::vector<double>& stops,
                            const std::vector<bool>& rightAligned,
                            const std::vector<double>& widths) {
    const TabFit fit = FitTabs(stops, rightAligned, widths, 1.5, print.PrintableWidth());
    return fit.fits ? fit.tabs : stops;
}

void setTabs(TSimplePrint& print, const std::vector<double>& stops,
             const std::vector<bool>& rightAligned) {
    print.SetTabs(stops);
    for (int i = 0; i < TSimplePrint::MaxTabIndex; ++i) {
        const auto index = static_cast<std::size_t>(i);
        print.SetTabAlign(i, index < rightAligned.size() && rightAligned[index] ? 1 : 0);
    }
}

int printLine(TSimplePrint& print, const QStringList& cells) {
    const int current = print.CurrentLine();
    const int next = current + 1;
    const bool full = current >= 0 && (next > print.LinesPerPage() ||
                                       print.SpaceBelowLine(next) < print.FontHeight());
    if (full) {
        print.NewPage();
        const int blank = print.PrintLine({});
        if (cells.isEmpty())
            return blank;
    }
    return print.PrintLine(cells);
}

} // namespace PrintTools
