// Lines and shapes of the metafile player.
#include "pictures/WmfPlayer.h"

#include "pictures/WmfRecords.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

enum Rop2 {
    R2Black = 1,
    R2NotCopyPen = 4,
    R2Not = 6,
    R2XorPen = 7,
    R2MaskPen = 9,
    R2Nop = 11,
    R2MergePen = 15,
    R2White = 16
};

QPolygonF points(const WmfParams& p, qsizetype firstWord, qsizetype count) {
    QPolygonF polygon;
    polygon.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        polygon.append(QPointF(p.i16(firstWord + 2 * i), p.i16(firstWord + 2 * i + 1)));
    return polygon;
}

// The parametric angle of the point where the ray from the centre through `p` meets the
// ellipse, in degrees as QPainterPath::arcTo counts them (counter-clockwise on a y-down
// surface).
double ellipseAngle(const QRectF& r, const QPointF& p) {
    const QPointF c = r.center();
    const double dx = (p.x() - c.x()) / (r.width() / 2);
    const double dy = (p.y() - c.y()) / (r.height() / 2);
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    return std::atan2(-dy, dx) * 180.0 / M_PI;
}

} // namespace

QColor WmfPlayer::ropColor(const QColor& color) const {
    switch (m_dc.rop2) {
    case R2Black:
        return Qt::black;
    case R2White:
    case R2Not:
        return Qt::white;
    case R2NotCopyPen:
        return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue());
    default:
        return color;
    }
}

QPainter::CompositionMode WmfPlayer::ropMode() const {
    switch (m_dc.rop2) {
    case R2Not:
        return QPainter::CompositionMode_Difference;
    case R2XorPen:
        return raster() ? QPainter::RasterOp_SourceXorDestination
                        : QPainter::CompositionMode_Difference;
    case R2MaskPen:
        return QPainter::CompositionMode_Multiply;
    case R2MergePen:
        return QPainter::CompositionMode_Lighten;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

QPen WmfPlayer::qtPen(const WmfPen& pen) const {
    const int style = pen.style & 0x0F;
    if (style == WmfPen::Null)
        return Qt::NoPen;
    // Pens are widths in logical units; GDI never draws them thinner than a device pixel, and
    // on paper a line below 0.1 mm would vanish.
    const double width = std::max(pen.width * xScale(), m_minLineWidth);
    QPen q(ropColor(pen.color));
    q.setCosmetic(true);
    q.setWidthF(width);
    switch (pen.style & 0x0F00) {
    case 0x0100:
        q.setCapStyle(Qt::SquareCap);
        break;
    case 0x0200:
        q.setCapStyle(Qt::FlatCap);
        break;
    default:
        q.setCapStyle(Qt::RoundCap);
        break;
    }
    switch (pen.style & 0xF000) {
    case 0x1000:
        q.setJoinStyle(Qt::BevelJoin);
        break;
    case 0x2000:
        q.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        q.setJoinStyle(Qt::RoundJoin);
        break;
    }
    // Dash lengths as GDI draws them on a 96 dpi screen, kept at that physical size. GDI styles
    // only pens of one device pixel or less: a wider dashed pen draws solid.
    const bool styled =
        pen.width == 0 || std::lround(pen.width * xScale() * 96.0 / m_devicePerInch) <= 1;
    QList<qreal> pattern;
    switch (styled ? style : WmfPen::Solid) {
    case WmfPen::Dash:
        pattern = {18, 6};
        break;
    case WmfPen::Dot:
        pattern = {3, 3};
        break;
    case WmfPen::DashDot:
        pattern = {9, 6, 3, 6};
        break;
    case WmfPen::DashDotDot:
        pattern = {9, 3, 3, 3, 3, 3};
        break;
    case 8: // PS_ALTERNATE
        pattern = {1, 1};
        break;
    default:
        break;
    }
    if (!pattern.isEmpty()) {
        const double unit = m_devicePerInch / 96.0 / width;
        for (qreal& v : pattern)
            v = std::max(0.01, v * unit);
        q.setDashPattern(pattern);
        q.setCapStyle(Qt::FlatCap);
    }
    return q;
}

QBrush WmfPlayer::qtBrush(const WmfBrush& brush) const {
    // Hatches and patterns are device-pixel patterns in GDI: undo the logical scale.
    const double sx = xScale(), sy = yScale();
    const QTransform devicePixels =
        (sx > 0 && sy > 0) ? QTransform::fromScale(1.0 / sx, 1.0 / sy) : QTransform();
    switch (brush.style) {
    case WmfBrush::Null:
        return Qt::NoBrush;
    case WmfBrush::Hatched: {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                 Qt::FDiagPattern, Qt::BDiagPattern,
                                                 Qt::CrossPattern, Qt::DiagCrossPattern};
        QBrush b(ropColor(brush.color), brush.hatch < 6 ? hatches[brush.hatch] : Qt::SolidPattern);
        b.setTransform(devicePixels);
        return b;
    }
    case WmfBrush::Pattern:
    case WmfBrush::DibPattern:
        if (!brush.pattern.isNull()) {
            QBrush b(brush.pattern);
            b.setTransform(devicePixels);
            return b;
        }
        return QBrush(ropColor(brush.color));
    default:
        return QBrush(ropColor(brush.color));
    }
}

void WmfPlayer::fillPath(const QPainterPath& path, const WmfBrush& brush) {
    if (brush.style == WmfBrush::Null || m_dc.rop2 == R2Nop)
        return;
    useLogical();
    m_painter.setCompositionMode(ropMode());
    if (brush.style == WmfBrush::Hatched && m_dc.opaqueBackground)
        m_painter.fillPath(path, ropColor(m_dc.backgroundColor));
    m_painter.fillPath(path, qtBrush(brush));
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void WmfPlayer::drawShape(const QPainterPath& path, bool fill) {
    if (m_dc.rop2 == R2Nop)
        return;
    if (fill)
        fillPath(path, m_dc.brush);
    const QPen pen = qtPen(m_dc.pen);
    if (pen.style() == Qt::NoPen)
        return;
    useLogical();
    m_painter.setCompositionMode(ropMode());
    m_painter.strokePath(path, pen);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void WmfPlayer::polyline(const WmfParams& p) {
    const qsizetype n = std::clamp<qsizetype>(p.i16(0), 0, (p.wordCount() - 1) / 2);
    if (n < 2)
        return;
    QPainterPath path;
    path.addPolygon(points(p, 1, n));
    drawShape(path, false);
}

void WmfPlayer::polygon(const WmfParams& p) {
    const qsizetype n = std::clamp<qsizetype>(p.i16(0), 0, (p.wordCount() - 1) / 2);
    if (n < 2)
        return;
    QPainterPath path;
    path.setFillRule(m_dc.polyFillMode == WmfDeviceContext::Winding ? Qt::WindingFill
                                                                    : Qt::OddEvenFill);
    path.addPolygon(points(p, 1, n));
    path.closeSubpath();
    drawShape(path, true);
}

void WmfPlayer::polyPolygon(const WmfParams& p) {
    const qsizetype polygons = std::clamp<qsizetype>(p.u16(0), 0, p.wordCount() - 1);
    qsizetype next = 1 + polygons; // first point
    QPainterPath path;
    path.setFillRule(m_dc.polyFillMode == WmfDeviceContext::Winding ? Qt::WindingFill
                                                                    : Qt::OddEvenFill);
    for (qsizetype i = 0; i < polygons; ++i) {
        const qsizetype left = std::max<qsizetype>(0, (p.wordCount() - next) / 2);
        const qsizetype n = std::clamp<qsizetype>(p.i16(1 + i), 0, left);
        if (n >= 2) {
            path.addPolygon(points(p, next, n));
            path.closeSubpath();
        }
        next += 2 * n;
    }
    if (!path.isEmpty())
        drawShape(path, true);
}

void WmfPlayer::lineTo(const QPointF& to) {
    QPainterPath path(m_dc.position);
    path.lineTo(to);
    drawShape(path, false);
    m_dc.position = to;
}

void WmfPlayer::arc(const WmfParams& p, uint16_t function) {
    // yEnd, xEnd, yStart, xStart, bottom, right, top, left
    const QPointF end(p.i16(1), p.i16(0));
    const QPointF start(p.i16(3), p.i16(2));
    const QRectF rect =
        QRectF(QPointF(p.i16(7), p.i16(6)), QPointF(p.i16(5), p.i16(4))).normalized();
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const double a0 = ellipseAngle(rect, start);
    const double a1 = ellipseAngle(rect, end);
    // GDI draws counter-clockwise as seen on the device; a mapping that flips one axis turns
    // that into clockwise in logical units.
    const QTransform& t = m_logicalToDevice;
    const bool flipped = t.m11() * t.m22() - t.m12() * t.m21() < 0;
    double sweep = flipped ? a0 - a1 : a1 - a0;
    while (sweep <= 0)
        sweep += 360.0;
    while (sweep > 360.0)
        sweep -= 360.0;
    if (flipped)
        sweep = -sweep;

    QPainterPath path;
    if (function == WmfRecord::Pie) {
        path.moveTo(rect.center());
        path.arcTo(rect, a0, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(rect, a0);
        path.arcTo(rect, a0, sweep);
        if (function == WmfRecord::Chord)
            path.closeSubpath();
    }
    drawShape(path, function != WmfRecord::Arc);
}

void WmfPlayer::roundRect(const WmfParams& p) {
    // corner height, corner width, bottom, right, top, left
    const QRectF rect =
        QRectF(QPointF(p.i16(5), p.i16(4)), QPointF(p.i16(3), p.i16(2))).normalized();
    const double rx = std::min(std::abs(p.i16(1)) / 2.0, rect.width() / 2);
    const double ry = std::min(std::abs(p.i16(0)) / 2.0, rect.height() / 2);
    QPainterPath path;
    path.addRoundedRect(rect, rx, ry);
    drawShape(path, true);
}

void WmfPlayer::fillRegion(int regionIndex, const WmfBrush& brush) {
    const auto* region = std::get_if<WmfRegion>(m_objects.at(regionIndex));
    if (!region)
        return;
    QPainterPath path;
    path.addRegion(region->region);
    fillPath(path, brush);
}

void WmfPlayer::frameRegion(const WmfParams& p) {
    // region, brush, height, width
    const auto* region = std::get_if<WmfRegion>(m_objects.at(p.u16(0)));
    const auto* brush = std::get_if<WmfBrush>(m_objects.at(p.u16(1)));
    if (!region || !brush || brush->style == WmfBrush::Null || m_dc.rop2 == R2Nop)
        return;
    QPainterPath path;
    path.addRegion(region->region);
    QPen pen(ropColor(brush->color));
    pen.setCosmetic(true);
    pen.setWidthF(std::max(std::abs(p.i16(3)) * xScale(), m_minLineWidth));
    useLogical();
    m_painter.strokePath(path.simplified(), pen);
}

void WmfPlayer::setPixel(const WmfParams& p) {
    const uint32_t c = p.colorRef(0);
    const QColor color(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                       static_cast<int>((c >> 16) & 0xFF));
    const QPointF at = m_logicalToDevice.map(QPointF(p.i16(3), p.i16(2)));
    m_painter.setWorldTransform(m_deviceToWorld);
    m_painter.fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), color);
}
