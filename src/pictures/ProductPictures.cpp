#include "pictures/ProductPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor Brand(0, 115, 198);
const QColor Steel(96, 110, 124);
const QColor SteelLight(176, 188, 200);
const QColor Outline(40, 48, 56);

QBrush metal(const QRectF& r, const QColor& light = SteelLight, const QColor& dark = Steel) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, light);
    g.setColorAt(0.45, light.lighter(115));
    g.setColorAt(1.0, dark);
    return g;
}

void part(QPainter& p, const QRectF& r, qreal radius, const QBrush& brush) {
    p.setBrush(brush);
    p.drawRoundedRect(r, radius, radius);
}

// A snowflake of three crossed strokes with small barbs: the mark of the logo.
void snowflake(QPainter& p, QPointF centre, qreal radius) {
    for (int i = 0; i < 3; ++i) {
        const qreal a = qDegreesToRadians(90.0 + i * 60.0);
        const QPointF d(qCos(a) * radius, qSin(a) * radius);
        p.drawLine(centre - d, centre + d);
        for (int s : {-1, 1}) {
            const QPointF tip = centre + s * d * 0.62;
            for (int b : {-1, 1}) {
                const qreal ab = a + (s < 0 ? M_PI : 0.0) + b * qDegreesToRadians(35.0);
                p.drawLine(tip, tip + QPointF(qCos(ab), qSin(ab)) * radius * 0.3);
            }
        }
    }
}

void reciprocating(QPainter& p, const QRectF& area) {
    const qreal u = area.width() / 32.0;
    const qreal base = area.bottom() - 2 * u;
    // Feet and crankcase.
    part(p, QRectF(area.left() + 5 * u, base - 1.2 * u, 6 * u, 1.6 * u), 0.3 * u, QBrush(Outline));
    part(p, QRectF(area.left() + 19 * u, base - 1.2 * u, 6 * u, 1.6 * u), 0.3 * u, QBrush(Outline));
    const QRectF crank(area.left() + 3 * u, base - 9 * u, 24 * u, 8 * u);
    part(p, crank, 1.2 * u, metal(crank));
    // Motor housing with cooling ribs and the terminal box.
    const QRectF motor(area.left() + 15 * u, base - 10 * u, 15 * u, 9.5 * u);
    part(p, motor, 3 * u, metal(motor, Brand.lighter(150), Brand.darker(120)));
    p.save();
    p.setPen(QPen(Brand.darker(150), 0.25 * u));
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(motor.left() + i * 2.4 * u, motor.top() + 1.2 * u),
                   QPointF(motor.left() + i * 2.4 * u, motor.bottom() - 1.2 * u));
    p.restore();
    const QRectF box(motor.left() + 4 * u, motor.top() - 3 * u, 6 * u, 3 * u);
    part(p, box, 0.5 * u, metal(box));
    // Cylinder heads (the separating hood) with fins.
    for (int i = 0; i < 2; ++i) {
        const QRectF head(area.left() + (4 + i * 6) * u, base - 15 * u, 5 * u, 6.5 * u);
        part(p, head, 0.8 * u, metal(head));
        for (int f = 1; f < 4; ++f)
            p.drawLine(QPointF(head.left(), head.top() + f * 1.6 * u),
                       QPointF(head.right(), head.top() + f * 1.6 * u));
    }
    // Suction and discharge valves.
    part(p, QRectF(area.left() + 0.5 * u, base - 13 * u, 3.5 * u, 2.5 * u), 0.5 * u,
         QBrush(Outline));
    part(p, QRectF(area.left() + 15.5 * u, base - 12.5 * u, 2.5 * u, 3.5 * u), 0.5 * u,
         QBrush(Outline));
}

void screw(QPainter& p, const QRectF& area) {
    const qreal u = area.width() / 32.0;
    const qreal base = area.bottom() - 2 * u;
    part(p, QRectF(area.left() + 4 * u, base - 1.2 * u, 8 * u, 1.6 * u), 0.3 * u, QBrush(Outline));
    part(p, QRectF(area.left() + 20 * u, base - 1.2 * u, 8 * u, 1.6 * u), 0.3 * u, QBrush(Outline));
    // Rotor casing and motor casing as one long body with a domed end.
    const QRectF body(area.left() + 1.5 * u, base - 11 * u, 26 * u, 10 * u);
    part(p, body, 2 * u, metal(body));
    const QRectF motor(area.left() + 14 * u, base - 11.5 * u, 16 * u, 11 * u);
    part(p, motor, 5 * u, metal(motor, Brand.lighter(150), Brand.darker(120)));
    // Flanges.
    p.setBrush(metal(body, SteelLight.lighter(110), Steel.darker(110)));
    for (qreal x : {1.5, 7.5, 13.5})
        p.drawRect(QRectF(area.left() + x * u, base - 12 * u, 1.2 * u, 12 * u));
    // Terminal box and the discharge connection.
    const QRectF box(motor.left() + 5 * u, motor.top() - 3.5 * u, 7 * u, 3.5 * u);
    part(p, box, 0.5 * u, metal(box));
    part(p, QRectF(area.left() + 4 * u, base - 15 * u, 3 * u, 4 * u), 0.5 * u, QBrush(Outline));
}

void condensingUnit(QPainter& p, const QRectF& area) {
    const qreal u = area.width() / 32.0;
    const qreal base = area.bottom() - 1.5 * u;
    // Base frame.
    part(p, QRectF(area.left() + u, base - 1.5 * u, 30 * u, 1.5 * u), 0.3 * u, QBrush(Outline));
    // Condenser with its fan.
    const QRectF coil(area.left() + 17 * u, base - 17 * u, 13.5 * u, 15.5 * u);
    part(p, coil, 0.6 * u, metal(coil, QColor(210, 216, 222), QColor(140, 150, 160)));
    p.save();
    p.setPen(QPen(QColor(120, 130, 140), 0.2 * u));
    for (int i = 1; i < 16; ++i)
        p.drawLine(QPointF(coil.left() + 0.5 * u, coil.top() + i * u),
                   QPointF(coil.right() - 0.5 * u, coil.top() + i * u));
    p.restore();
    const QPointF hub = coil.center();
    p.setBrush(Qt::white);
    p.drawEllipse(hub, 5.8 * u, 5.8 * u);
    p.setBrush(Brand);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(hub);
        p.rotate(i * 120.0 + 20.0);
        p.drawEllipse(QRectF(0.6 * u, -1.2 * u, 4.6 * u, 2.4 * u));
        p.restore();
    }
    p.setBrush(Outline);
    p.drawEllipse(hub, 0.9 * u, 0.9 * u);
    // Liquid receiver and the compressor on the frame.
    const QRectF receiver(area.left() + 2 * u, base - 4.5 * u, 14 * u, 3 * u);
    part(p, receiver, 1.5 * u, metal(receiver));
    const QRectF comp(area.left() + 2.5 * u, base - 12.5 * u, 12 * u, 7.5 * u);
    part(p, comp, 2 * u, metal(comp, Brand.lighter(150), Brand.darker(120)));
    const QRectF head(area.left() + 4 * u, base - 15.5 * u, 4.5 * u, 3 * u);
    part(p, head, 0.6 * u, metal(head));
}

} // namespace

namespace ProductPictures {

QPixmap logo(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, Brand.lighter(125));
    g.setColorAt(1.0, Brand.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, size.height() * 0.18, size.height() * 0.18);
    const qreal h = size.height();
    p.setPen(QPen(Qt::white, h * 0.045, Qt::SolidLine, Qt::RoundCap));
    snowflake(p, QPointF(h * 0.5, h * 0.5), h * 0.34);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qRound(h * 0.42));
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(h * 0.95, 0, size.width() - h * 1.05, h), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("KRYONVEL"));
    return pixmap;
}

QPixmap mark(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Brand);
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), size * 0.2, size * 0.2);
    p.setPen(QPen(Qt::white, size * 0.06, Qt::SolidLine, Qt::RoundCap));
    snowflake(p, QPointF(size / 2.0, size / 2.0), size * 0.36);
    return pixmap;
}

QPixmap family(int family, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawings are laid out on a 32 x 22 grid, centred in the picture.
    const qreal unit = std::min(size.width() / 32.0, size.height() / 22.0);
    const QRectF area((size.width() - 32 * unit) / 2, (size.height() - 22 * unit) / 2, 32 * unit,
                      22 * unit);
    p.setPen(QPen(Outline, std::max(1.0, unit * 0.18)));
    switch (family) {
    case 1:
        reciprocating(p, area);
        break;
    case 2:
        screw(p, area);
        break;
    case 3:
        condensingUnit(p, area);
        break;
    default:
        break;
    }
    return pixmap;
}

} // namespace ProductPictures
