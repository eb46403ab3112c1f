#pragma once

#include <QRect>
#include <QSize>

// How the picture viewer sizes itself: as large as the screen allows with the whole picture in
// view and its aspect kept (small pictures are enlarged, large ones reduced).
namespace ImageViewSizing {

inline constexpr int PanelHeight = 41;
inline constexpr int ScreenMargin = 10;
// The OK button as designed: it keeps this geometry in windows of up to 80 pixels.
inline constexpr QRect DesignedButton{20, 8, 75, 25};

struct Layout {
    QSize client;   // client area: the picture plus the button panel
    bool stretched; // the picture is stretched to the picture area
    double scale;   // picture pixels to screen pixels (1 when not stretched)
    QRect button;   // the OK button inside the panel
};

// `screen` is the room of the screen, `frame` what the window's frame adds to the client area
// (window size less client size), `picture` the picture's natural size.
Layout layout(QSize screen, QSize frame, QSize picture);

} // namespace ImageViewSizing
