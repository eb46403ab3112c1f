#include "app/WindowPlacement.h"

#include <algorithm>

WindowPlacement PlaceMainWindow(QSize screen, const StoredGeometry& stored) {
    const int w = screen.width();
    const int h = screen.height();
    WindowPlacement placement;
    placement.restored = QRect(stored.left, stored.top, stored.width, stored.height);
    if (w <= 800) {
        placement.maximised = true;
        placement.restored.moveTopLeft(QPoint(0, 0));
        return placement;
    }
    // Summed in 64 bits: hand-edited values must not overflow into a wrong decision.
    if (static_cast<long long>(w) < static_cast<long long>(stored.width) + stored.left) {
        placement.maximised = true;
        return placement;
    }
    // A window stored wider than this screen (from further left) is kept on it.
    int width = std::min(std::max(stored.width, 600), w);
    int height = std::max(std::min(stored.height, h), 480);
    int left = std::max(std::min(stored.left, w - width), 0);
    int top = std::max(std::min(stored.top, h - height), 0);
    placement.restored = QRect(left, top, width, height);
    return placement;
}

WindowPlacement PlaceFirstWindow(QSize screen, QSize wanted) {
    const int width = std::clamp(wanted.width(), 1, std::max(screen.width(), 1));
    const int height = std::clamp(wanted.height(), 1, std::max(screen.height(), 1));
    WindowPlacement placement;
    placement.restored =
        QRect((screen.width() - width) / 2, (screen.height() - height) / 2, width, height);
    placement.maximised = width >= screen.width() && height >= screen.height();
    return placement;
}

QSize GrowToFit(QSize window, QSize area, QSize childHint, QSize screen) {
    const QSize missing = (childHint - area).expandedTo(QSize(0, 0));
    return (window + missing).boundedTo(screen).expandedTo(window);
}

QSize GrowStoredToFit(QSize window, QSize area, QSize childHint, QSize screen) {
    const bool muchTooNarrow = area.width() * 4 < childHint.width() * 3;
    const bool muchTooLow = area.height() * 4 < childHint.height() * 3;
    if (!muchTooNarrow && !muchTooLow)
        return window;
    return GrowToFit(window, area, childHint, screen);
}
