#include "DimensionSketch.h"

#include "WmfWriter.h"

#include <algorithm>

namespace {

// A dimension line with end ticks and its letter in the middle.
void dimension(WmfWriter& w, QPoint a, QPoint b, const QString& letter, bool horizontal) {
    w.polyline({a, b});
    const QPoint tick = horizontal ? QPoint(0, 12) : QPoint(12, 0);
    w.polyline({a - tick, a + tick});
    w.polyline({b - tick, b + tick});
    const QPoint mid = (a + b) / 2;
    w.textOut(horizontal ? mid + QPoint(0, -8) : mid + QPoint(-20, 10), letter);
}

} // namespace

namespace DimensionSketch {

QByteArray draw(Shape shape, int lengthMm, int widthMm, int heightMm, const QString& title) {
    // 1 unit = 1/100 inch; the drawing area is 1600 × 1000 units.
    const QRect bounds(0, 0, 1600, 1000);
    WmfWriter w(bounds, 100);
    const double scale = std::min(620.0 / lengthMm, 560.0 / std::max(heightMm, widthMm));
    const int L = static_cast<int>(lengthMm * scale);
    const int H = static_cast<int>(heightMm * scale);
    const int B = static_cast<int>(widthMm * scale);

    const int outline = w.createPen(WmfWriter::PenSolid, 3, WmfWriter::rgb(0, 0, 0));
    const int thin = w.createPen(WmfWriter::PenSolid, 1, WmfWriter::rgb(0, 0, 160));
    const int body = w.createBrush(WmfWriter::BrushSolid, WmfWriter::rgb(220, 224, 235));
    const int none = w.createBrush(WmfWriter::BrushNull, 0);
    const int font = w.createFont(28, 400, QStringLiteral("Arial"));
    w.setBackgroundTransparent();
    w.setTextColor(WmfWriter::rgb(0, 0, 160));
    w.setTextAlign(WmfWriter::AlignCenter | WmfWriter::AlignBaseline);
    w.selectObject(font);
    w.textOut({800, 60}, title);

    // Side view, standing on y = 820.
    const int x0 = 100, base = 820;
    w.selectObject(outline);
    w.selectObject(body);
    switch (shape) {
    case Shape::Reciprocating:
        // Motor housing, crankcase and cylinder heads.
        w.rectangle(QRect(x0, base - H * 6 / 10, L * 45 / 100, H * 5 / 10));
        w.ellipse(QRect(x0 - 30, base - H * 6 / 10, 60, H * 5 / 10));
        w.rectangle(QRect(x0 + L * 45 / 100, base - H * 7 / 10, L * 55 / 100, H * 6 / 10));
        w.polygon({{x0 + L * 50 / 100, base - H * 7 / 10},
                   {x0 + L * 58 / 100, base - H},
                   {x0 + L * 92 / 100, base - H},
                   {x0 + L, base - H * 7 / 10}});
        break;
    case Shape::Screw:
        w.rectangle(QRect(x0, base - H * 8 / 10, L * 40 / 100, H * 7 / 10));
        w.rectangle(QRect(x0 + L * 40 / 100, base - H, L * 60 / 100, H * 9 / 10));
        w.ellipse(QRect(x0 + L * 60 / 100, base - H * 8 / 10, H * 5 / 10, H * 5 / 10));
        break;
    case Shape::AirCooledUnit:
    case Shape::WaterCooledUnit:
        w.rectangle(QRect(x0, base - H, L, H - 10));
        if (shape == Shape::AirCooledUnit) {
            w.selectObject(none);
            w.ellipse(QRect(x0 + L * 55 / 100, base - H * 9 / 10, L * 40 / 100, H * 8 / 10));
        } else {
            w.ellipse(QRect(x0 + 20, base - H * 3 / 10, L - 40, H * 25 / 100));
        }
        break;
    }
    // Feet
    w.selectObject(body);
    w.rectangle(QRect(x0 + 10, base - 10, L - 20, 10));

    // Top view beside it, with the mounting holes.
    const int tx = 900, ty = 200;
    w.selectObject(none);
    w.rectangle(QRect(tx, ty, std::min(L, 600), B));
    const int holeL = std::min(L, 600) * 6 / 10, holeW = B * 7 / 10;
    const int hx = tx + (std::min(L, 600) - holeL) / 2, hy = ty + (B - holeW) / 2;
    for (QPoint c : {QPoint(hx, hy), QPoint(hx + holeL, hy), QPoint(hx, hy + holeW),
                     QPoint(hx + holeL, hy + holeW)})
        w.ellipse(QRect(c.x() - 8, c.y() - 8, 16, 16));

    w.selectObject(thin);
    dimension(w, {x0, base + 60}, {x0 + L, base + 60}, QStringLiteral("A"), true);
    dimension(w, {x0 + L + 60, base}, {x0 + L + 60, base - H}, QStringLiteral("C"), false);
    dimension(w, {tx - 50, ty}, {tx - 50, ty + B}, QStringLiteral("B"), false);
    dimension(w, {hx, ty + B + 50}, {hx + holeL, ty + B + 50}, QStringLiteral("G"), true);
    dimension(w, {tx + std::min(L, 600) + 50, hy}, {tx + std::min(L, 600) + 50, hy + holeW},
              QStringLiteral("H"), false);
    w.textOut({hx + 30, hy - 15}, QStringLiteral("F"));

    return w.finish();
}

} // namespace DimensionSketch
