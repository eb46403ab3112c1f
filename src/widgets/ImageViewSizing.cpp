#include "widgets/ImageViewSizing.h"

#include <algorithm>
#include <cmath>

namespace ImageViewSizing {

Layout layout(QSize screen, QSize frame, QSize picture) {
    Layout l{};
    if (picture.width() <= 0 || picture.height() <= 0) {
        // Nothing to stretch: the window takes the picture's own size.
        l.client = QSize(std::max(0, picture.width()), std::max(0, picture.height()) + PanelHeight);
        l.stretched = false;
        l.scale = 1.0;
    } else {
        const double roomX = screen.width() - frame.width() - ScreenMargin;
        const double roomY = screen.height() - frame.height() - PanelHeight - ScreenMargin;
        l.scale = std::max(0.0, std::min(roomX / picture.width(), roomY / picture.height()));
        l.client = QSize(static_cast<int>(std::lround(picture.width() * l.scale)),
                         static_cast<int>(std::lround(picture.height() * l.scale)) + PanelHeight);
        l.stretched = true;
    }
    l.button = DesignedButton;
    if (l.client.width() > 80)
        l.button = QRect(20, DesignedButton.top(), l.client.width() - 40, DesignedButton.height());
    return l;
}

} // namespace ImageViewSizing
