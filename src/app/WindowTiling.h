#pragma once

#include <QList>
#include <QRect>

// Places for `count` windows tiled in `area`. Horizontal tiling stacks wide windows one above
// the other (a grid with more rows than columns once there are four or more); vertical tiling
// puts tall windows side by side. The last column (row) takes the windows left over.
QList<QRect> TileRects(int count, const QRect& area, bool horizontal);
