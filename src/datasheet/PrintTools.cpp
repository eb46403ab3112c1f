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
    const bool full = print.CurrentLine() >= 0 && print.LinesLeft() < 1;
    if (full) {
        print.NewPage();
        const int blank = print.PrintLine({});
        if (cells.isEmpty())
            return blank;
    }
    return print.PrintLine(cells);
}

} // namespace PrintTools
