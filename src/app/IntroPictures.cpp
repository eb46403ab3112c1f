#include "app/IntroPictures.h"

#include "app/IntroLayout.h"
#include "pictures/ProductPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor Brand(0, 115, 198);
const QColor Accent(102, 102, 200);
const QColor Panel(232, 241, 250);

// Paints in design coordinates, whatever size the picture is made in.
QPixmap canvas(QSize size, QSize design, QPainter& painter) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    painter.begin(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(double(size.width()) / design.width(), double(size.height()) / design.height());
    return pixmap;
}

// A soft shadow under a family picture, so it stands on the surface.
void standing(QPainter& p, const QRectF& r) {
    QRadialGradient shadow(QPointF(r.center().x(), r.bottom() - 6), r.width() / 2);
    shadow.setColorAt(0.0, QColor(0, 60, 120, 60));
    shadow.setColorAt(1.0, QColor(0, 60, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QRectF(r.left() + 10, r.bottom() - 14, r.width() - 20, 16));
}

void family(QPainter& p, int which, const QRectF& r) {
    standing(p, r);
    const QSize size(qRound(r.width() * 2), qRound(r.height() * 2));
    p.drawPixmap(r, ProductPictures::family(which, size), QRectF(QPointF(0, 0), size));
}

} // namespace

namespace IntroPictures {

QPixmap texture(QSize size) {
    QPainter p;
    QPixmap pixmap = canvas(size, QSize(600, 416), p);
    QLinearGradient ground(0, 0, 0, 416);
    ground.setColorAt(0.0, QColor(255, 255, 255));
    ground.setColorAt(1.0, QColor(226, 237, 248));
    p.fillRect(QRectF(0, 0, 600, 416), ground);
    // Fine diagonal hatching, barely visible: the brushed metal of a casing.
    p.setPen(QPen(QColor(0, 115, 198, 14), 1.0));
    for (int x = -416; x < 600; x += 7)
        p.drawLine(QPointF(x, 416), QPointF(x + 416, 0));
    return pixmap;
}

QPixmap startPicture(QSize size) {
    QPainter p;
    QPixmap pixmap = canvas(size, QSize(600, 416), p);

    // A blue swoosh along the bottom edge and the header rule.
    QPainterPath wave;
    wave.moveTo(0, 396);
    wave.cubicTo(150, 372, 330, 420, 600, 382);
    wave.lineTo(600, 416);
    wave.lineTo(0, 416);
    wave.closeSubpath();
    QLinearGradient waveFill(0, 380, 600, 416);
    waveFill.setColorAt(0.0, QColor(0, 115, 198, 60));
    waveFill.setColorAt(1.0, QColor(0, 115, 198, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(waveFill);
    p.drawPath(wave);
    p.fillRect(QRectF(35, 82, 530, 2), Brand);

    // The maker's logo top right.
    p.drawPixmap(QRectF(418, 30, 150, 40), ProductPictures::logo(QSize(360, 96)),
                 QRectF(0, 0, 360, 96));

    // The three families beside their menu items.
    family(p, 1, QRectF(34, 94, 160, 106));
    family(p, 3, QRectF(108, 196, 158, 104));
    family(p, 2, QRectF(22, 296, 134, 90));

    // The panel of languages and contacts on the right.
    p.setPen(QPen(QColor(0, 115, 198, 90), 1.0));
    p.setBrush(Panel);
    // Half a pixel in: the one-pixel border lies on whole pixels.
    p.drawRoundedRect(QRectF(IntroLayout::Panel).translated(-0.5, -0.5), 10, 10);
    p.setPen(QPen(QColor(0, 115, 198, 70), 1.0));
    p.drawLine(QPointF(440, 150), QPointF(584, 150));
    p.drawLine(QPointF(440, 260), QPointF(584, 260));
    // Rings beside the language items; the screen fills the one of its language.
    p.setPen(QPen(QColor(0, 115, 198, 160), 1.0));
    p.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QRectF(IntroLayout::LanguageBullet(i)));

    // The help mark: a round button with a "?" at the bottom right (the hot area is 27 x 32).
    const QRectF help(556, 373, 24, 24);
    p.setPen(QPen(Brand.darker(120), 1.2));
    QRadialGradient knob(help.center() - QPointF(4, 4), 16);
    knob.setColorAt(0.0, Brand.lighter(140));
    knob.setColorAt(1.0, Brand);
    p.setBrush(knob);
    p.drawEllipse(help);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(17);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(help, Qt::AlignCenter, QStringLiteral("?"));

    // The exit item sits on a small door arrow.
    p.setPen(QPen(Accent, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(388, 382, 12, 16));
    p.drawLine(QPointF(383, 390), QPointF(396, 390));
    p.drawLine(QPointF(392, 386), QPointF(396, 390));
    p.drawLine(QPointF(392, 394), QPointF(396, 390));
    return pixmap;
}

QPixmap aboutPicture(QSize size) {
    QPainter p;
    QPixmap pixmap = canvas(size, QSize(919, 444), p);
    QLinearGradient sky(0, 0, 919, 444);
    sky.setColorAt(0.0, QColor(0, 96, 170));
    sky.setColorAt(0.6, QColor(0, 115, 198));
    sky.setColorAt(1.0, QColor(70, 160, 225));
    p.fillRect(QRectF(0, 0, 919, 444), sky);
    // Large, faint snowflake marks in the background.
    const QPixmap mark = ProductPictures::mark(256);
    p.setOpacity(0.10);
    p.drawPixmap(QRectF(560, -60, 360, 360), mark, QRectF(0, 0, 256, 256));
    p.drawPixmap(QRectF(-80, 250, 260, 260), mark, QRectF(0, 0, 256, 256));
    p.setOpacity(1.0);
    // A light stage the families stand on.
    QLinearGradient stage(0, 150, 0, 330);
    stage.setColorAt(0.0, QColor(255, 255, 255, 235));
    stage.setColorAt(1.0, QColor(225, 238, 250, 235));
    p.setPen(Qt::NoPen);
    p.setBrush(stage);
    p.drawRoundedRect(QRectF(30, 120, 560, 220), 18, 18);
    family(p, 1, QRectF(40, 160, 180, 124));
    family(p, 2, QRectF(222, 168, 170, 116));
    family(p, 3, QRectF(400, 152, 180, 132));
    p.drawPixmap(QRectF(30, 30, 300, 80), ProductPictures::logo(QSize(600, 160)),
                 QRectF(0, 0, 600, 160));
    return pixmap;
}

} // namespace IntroPictures
