#include "printing/TabFit.h"

#include <algorithm>
#include <limits>

TabFit FitTabs(const std::vector<double>& minTabs, const std::vector<bool>& rightAligned,
               const std::vector<double>& widths, double gap, double limit) {
    TabFit fit;
    fit.tabs = minTabs;
    const std::size_t cells = std::min(widths.size(), minTabs.empty() ? 0 : minTabs.size() - 1);
    double shift = 0;
    // The right end of the last text placed so far, and whether it was right-aligned.
    double previousEnd = -std::numeric_limits<double>::infinity();
    bool previousRight = false;
    for (std::size_t i = 0; i < cells; ++i) {
        const double width = std::max(0.0, widths[i]);
        const bool right = i < rightAligned.size() && rightAligned[i];
        const double room = previousRight && !right ? 0.0 : gap;
        fit.tabs[i] = minTabs[i] + shift;
        double start = right ? minTabs[i + 1] + shift - width : fit.tabs[i];
        if (width > 0 && start < previousEnd + room) {
            shift += previousEnd + room - start;
            start = previousEnd + room;
            fit.tabs[i] = minTabs[i] + shift;
        }
        if (width > 0) {
            previousEnd = start + width;
            previousRight = right;
        }
    }
    for (std::size_t i = cells; i < fit.tabs.size(); ++i)
        fit.tabs[i] = minTabs[i] + shift;
    fit.end = std::max(previousEnd, fit.tabs.empty() ? 0.0 : fit.tabs.front());
    fit.fits = fit.end <= limit + 1e-9;
    return fit;
}
