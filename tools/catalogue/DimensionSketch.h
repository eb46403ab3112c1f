#pragma once

#include <QByteArray>
#include <QString>

// Dimension sketches of the series as Windows metafiles: a side view with the outer dimensions
// A (length), C (height) and a top view with B (width), F (mounting holes) and G, H (hole
// distances), drawn to scale from the series' largest model.
namespace DimensionSketch {

enum class Shape { Reciprocating, Screw, AirCooledUnit, WaterCooledUnit };

QByteArray draw(Shape shape, int lengthMm, int widthMm, int heightMm, const QString& title);

} // namespace DimensionSketch
