#include "app/ToolIcons.h"

#include "pictures/ProductPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace {

const QColor Ink(50, 60, 72);
const QColor Paper(250, 250, 246);
const QColor IconAccent(0, 115, 198);

QPixmap iconCanvas() {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void sheet(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawRect(r);
    p.setPen(QPen(Ink.lighter(170), 1.0));
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 3)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

QPixmap print() {
    QPixmap pm = iconCanvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    sheet(p, QRectF(6.5, 2.5, 11, 8));
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(150, 160, 172));
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 2, 2);
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 15.5, 11, 6));
    p.setBrush(IconAccent);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(18.5, 12), 1.2, 1.2);
    return pm;
}

QPixmap cut() {
    QPixmap pm = iconCanvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 2.5), QPointF(15, 15));
    p.drawLine(QPointF(16, 2.5), QPointF(9, 15));
    p.setPen(QPen(IconAccent, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7.5, 18), 3.2, 3.2);
    p.drawEllipse(QPointF(16.5, 18), 3.2, 3.2);
    return pm;
}

QPixmap copy() {
    QPixmap pm = iconCanvas();
    QPainter p(&pm);
    sheet(p, QRectF(3.5, 2.5, 11, 14));
    sheet(p, QRectF(9.5, 7.5, 11, 14));
    return pm;
}

QPixmap paste() {
    QPixmap pm = iconCanvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(196, 150, 96));
    p.drawRoundedRect(QRectF(3.5, 3.5, 13, 18), 1.5, 1.5);
    p.setBrush(QColor(150, 160, 172));
    p.drawRect(QRectF(7.5, 1.5, 5, 4));
    sheet(p, QRectF(10.5, 9.5, 10, 12));
    return pm;
}

void window(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Ink, 1.0));
    p.setBrush(Paper);
    p.drawRect(r);
    p.setBrush(IconAccent);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 3));
}

QPixmap cascade() {
    QPixmap pm = iconCanvas();
    QPainter p(&pm);
    window(p, QRectF(1.5, 1.5, 14, 11));
    window(p, QRectF(5.5, 6.5, 14, 11));
    window(p, QRectF(8.5, 11.5, 14, 11));
    return pm;
}

QPixmap tile(bool horizontal) {
    QPixmap pm = iconCanvas();
    QPainter p(&pm);
    if (horizontal) {
        window(p, QRectF(1.5, 2.5, 21, 9));
        window(p, QRectF(1.5, 12.5, 21, 9));
    } else {
        window(p, QRectF(1.5, 2.5, 10, 19));
        window(p, QRectF(12.5, 2.5, 10, 19));
    }
    return pm;
}

QPixmap help() {
    QPixmap pm = iconCanvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(IconAccent);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

} // namespace

namespace ToolIcons {

QIcon icon(Kind kind, const QStyle& style) {
    switch (kind) {
    case Kind::Open:
        return style.standardIcon(QStyle::SP_DialogOpenButton);
    case Kind::Save:
        return style.standardIcon(QStyle::SP_DialogSaveButton);
    case Kind::Help:
        return QIcon(help());
    case Kind::Print:
        return QIcon(print());
    case Kind::Cut:
        return QIcon(cut());
    case Kind::Copy:
        return QIcon(copy());
    case Kind::Paste:
        return QIcon(paste());
    case Kind::Cascade:
        return QIcon(cascade());
    case Kind::TileHorizontal:
        return QIcon(tile(true));
    case Kind::TileVertical:
        return QIcon(tile(false));
    }
    return QIcon();
}

QIcon familyIcon(int family) {
    return QIcon(ProductPictures::family(family, QSize(32, 32)));
}

} // namespace ToolIcons
