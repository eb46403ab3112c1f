#pragma once

#include "datasheet/PerformanceCurves.h"

#include <QRectF>
#include <QSizeF>

class QImage;
class QPainter;

// Draws the performance curves: the one drawing routine of the data sheet's page, its printout
// and the command line's picture files, so that all of them show the same diagrams. It paints
// lines and text only (no bitmaps), which stay vectors in a PDF or SVG file.
namespace CurvePainter {

// The size the diagrams are laid out for in files and print, in logical pixels: both diagrams
// one above the other.
inline constexpr QSizeF kNaturalSize{800, 1000};

// Paints both diagrams into `rect` (device coordinates), laid out as for a box `logicalWidth`
// logical pixels wide: fonts and lines scale with rect.width() / logicalWidth. Side by side
// in a wide box, one above the other otherwise.
void paint(QPainter& painter, const QRectF& rect, const PerformanceCurves& curves,
           double logicalWidth);

// One diagram with its legend into `rect`, in logical pixels of the painter.
void paintChart(QPainter& painter, const QRectF& rect, const CurveChart& chart,
                const PerformanceCurves& curves);

// Both diagrams as a picture `width` pixels wide in the natural aspect, laid out as in files
// and print; a null image where the size is not possible.
QImage render(const PerformanceCurves& curves, int width);

} // namespace CurvePainter
