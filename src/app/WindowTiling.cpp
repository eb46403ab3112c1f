#include "app/WindowTiling.h"

#include <QtMath>

namespace {
// Splits `length` starting at `start` into `parts` pieces that together fill it exactly.
int edge(int start, int length, int parts, int index) {
    return start + static_cast<int>(static_cast<long long>(length) * index / parts);
}
} // namespace

QList<QRect> TileRects(int count, const QRect& area, bool horizontal) {
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    // Lines across the tiling direction: columns when stacking horizontally, rows otherwise.
    const int lines = std::max(1, static_cast<int>(std::floor(std::sqrt(double(count)))));
    const int perLine = (count + lines - 1) / lines;
    int placed = 0;
    for (int line = 0; line < lines && placed < count; ++line) {
        const int inLine = line == lines - 1 ? count - placed : std::min(perLine, count - placed);
        for (int i = 0; i < inLine; ++i) {
            QRect r;
            if (horizontal) {
                r.setLeft(edge(area.left(), area.width(), lines, line));
                r.setRight(edge(area.left(), area.width(), lines, line + 1) - 1);
                r.setTop(edge(area.top(), area.height(), inLine, i));
                r.setBottom(edge(area.top(), area.height(), inLine, i + 1) - 1);
            } else {
                r.setTop(edge(area.top(), area.height(), lines, line));
                r.setBottom(edge(area.top(), area.height(), lines, line + 1) - 1);
                r.setLeft(edge(area.left(), area.width(), inLine, i));
                r.setRight(edge(area.left(), area.width(), inLine, i + 1) - 1);
            }
            rects.append(r);
        }
        placed += inLine;
    }
    return rects;
}
