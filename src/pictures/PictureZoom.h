#pragma once

#include <QPoint>
#include <QSize>

// Zoom of a picture shown in a scroll box. One factor relates the shown size to the picture's
// natural size; zooming multiplies it by 1.1 or divides by 1.1 a whole number of steps from the
// fitted size, so zooming in and out again returns to exactly the same size, and rounding never
// shrinks the picture to nothing. The factor stays within bounds: the longer side is at least
// 16 and at most 8000 pixels.
class PictureZoom {
public:
    static constexpr double Step = 1.1;
    static constexpr int MinSide = 16;
    static constexpr int MaxSide = 8000;
    // The data sheet leaves this many pixels of the client area free around a fitted picture.
    static constexpr int FitMargin = 8;

    PictureZoom() = default;
    explicit PictureZoom(QSize naturalSize) { setNaturalSize(naturalSize); }

    // A new picture starts at its natural size (factor 1 within the bounds).
    void setNaturalSize(QSize naturalSize);
    QSize naturalSize() const { return m_natural; }

    // The largest size with the picture's aspect that fits into `clientArea` less the margin.
    void fit(QSize clientArea);
    void setFactor(double factor);
    bool zoomIn();  // false when the bound stops it
    bool zoomOut(); // false when the bound stops it
    bool canZoomIn() const;
    bool canZoomOut() const;

    double factor() const;
    double minFactor() const;
    double maxFactor() const;
    // The shown size: each side the natural side times the factor, rounded, at least 1.
    QSize size() const;

    // Top left of a picture centred in a box; a picture larger than the box sits at 0.
    static QPoint centred(QSize box, QSize picture);

private:
    QSize m_natural;
    double m_base = 1.0;
    int m_steps = 0;
};
