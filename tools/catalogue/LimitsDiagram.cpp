#include "LimitsDiagram.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace LimitsDiagram {

QImage draw(const OperatingEnvelope& envelope, const QString& title) {
    constexpr int Width = 640, Height = 480;
    const QRectF plot(80, 50, 520, 360);
    QImage image(Width, Height, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    // No antialiasing: the same bytes on every build.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);

    // Axis ranges: the envelope with a margin, on 5 K steps.
    const double x0 = std::floor((envelope.t0Min() - 5) / 5) * 5;
    const double x1 = std::ceil((envelope.t0Max() + 5) / 5) * 5;
    const double y0 = std::floor((envelope.tcMin() - 5) / 5) * 5;
    const double y1 = std::ceil((envelope.tcMax() + 5) / 5) * 5;
    auto map = [&](double t0, double tc) {
        return QPointF(plot.left() + (t0 - x0) / (x1 - x0) * plot.width(),
                       plot.bottom() - (tc - y0) / (y1 - y0) * plot.height());
    };

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    for (double x = x0; x <= x1 + 1e-9; x += 5)
        p.drawLine(map(x, y0), map(x, y1));
    for (double y = y0; y <= y1 + 1e-9; y += 5)
        p.drawLine(map(x0, y), map(x1, y));

    QPolygonF region;
    for (const EnvelopePoint& c : envelope.corners())
        region << map(c.t0, c.tc);
    p.setBrush(QColor(177, 186, 222));
    p.setPen(QPen(QColor(20, 40, 120), 3));
    p.drawPolygon(region);

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    for (double x = x0; x <= x1 + 1e-9; x += 10) {
        const QPointF at = map(x, y0);
        p.drawText(QRectF(at.x() - 20, at.y() + 4, 40, 16), Qt::AlignCenter, QString::number(x));
    }
    for (double y = y0; y <= y1 + 1e-9; y += 10) {
        const QPointF at = map(x0, y);
        p.drawText(QRectF(at.x() - 48, at.y() - 8, 42, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(y));
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 24, plot.width(), 20), Qt::AlignCenter,
               QStringLiteral("t0 [°C]"));
    p.save();
    p.translate(22, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-80, -10, 160, 20), Qt::AlignCenter, QStringLiteral("tc [°C]"));
    p.restore();
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 10, Width, 30), Qt::AlignCenter, title);
    p.end();
    return image;
}

} // namespace LimitsDiagram
