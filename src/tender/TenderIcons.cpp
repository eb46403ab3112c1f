#include "tender/TenderIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 40; // drawn at twice the tool bar size, so they stay sharp when scaled
const QColor kInk(60, 60, 66);
const QColor kAccent(0, 115, 198);

QPixmap canvas() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void setPen(QPainter& p, const QColor& color, double width) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

void letter(QPainter& p, const QString& text, bool bold, bool italic, bool underline) {
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(28);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// Five text lines, each placed by `align` (0 left, 1 centre, 2 right).
void lines(QPainter& p, int align) {
    setPen(p, kInk, 3);
    const int widths[] = {30, 20, 30, 22, 30};
    for (int i = 0; i < 5; ++i) {
        const int w = widths[i];
        const int x = align == 0 ? 5 : align == 1 ? (kSize - w) / 2 : kSize - 5 - w;
        const int y = 7 + i * 6;
        p.drawLine(x, y, x + w, y);
    }
}

void page(QPainter& p, int x, int y, int w, int h) {
    setPen(p, kInk, 2.5);
    p.setBrush(Qt::white);
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - 8, y);
    path.lineTo(x + w, y + 8);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.drawPath(path);
}

void indentArrow(QPainter& p, bool more) {
    setPen(p, kInk, 3);
    for (int i = 0; i < 5; ++i) {
        const int y = 7 + i * 6;
        const int x = i == 0 || i == 4 ? 5 : 18;
        p.drawLine(x, y, 35, y);
    }
    setPen(p, kAccent, 3);
    p.setBrush(kAccent);
    const QPolygon arrow = more ? QPolygon({QPoint(5, 13), QPoint(13, 19), QPoint(5, 25)})
                                : QPolygon({QPoint(13, 13), QPoint(5, 19), QPoint(13, 25)});
    p.drawPolygon(arrow);
}

} // namespace

QIcon tenderIcon(TenderIcon icon) {
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case TenderIcon::New:
        page(p, 9, 4, 22, 32);
        break;
    case TenderIcon::Open:
        setPen(p, kInk, 2.5);
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(QPolygon({QPoint(4, 10), QPoint(15, 10), QPoint(18, 14), QPoint(34, 14),
                                QPoint(34, 33), QPoint(4, 33)}));
        break;
    case TenderIcon::Save:
        setPen(p, kInk, 2.5);
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(5, 5, 30, 30), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(11, 5, 18, 11));
        p.drawRect(QRectF(10, 23, 20, 12));
        break;
    case TenderIcon::Print:
        setPen(p, kInk, 2.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(11, 4, 18, 12));
        p.setBrush(QColor(200, 204, 210));
        p.drawRoundedRect(QRectF(4, 15, 32, 14), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(11, 24, 18, 12));
        break;
    case TenderIcon::Cut:
        setPen(p, kInk, 2.5);
        p.drawLine(12, 4, 26, 26);
        p.drawLine(28, 4, 14, 26);
        p.drawEllipse(QPointF(11, 30), 5, 5);
        p.drawEllipse(QPointF(29, 30), 5, 5);
        break;
    case TenderIcon::Copy:
        page(p, 5, 4, 20, 26);
        page(p, 15, 10, 20, 26);
        break;
    case TenderIcon::Paste:
        setPen(p, kInk, 2.5);
        p.setBrush(QColor(210, 170, 110));
        p.drawRoundedRect(QRectF(5, 6, 24, 30), 3, 3);
        p.setBrush(QColor(200, 204, 210));
        p.drawRect(QRectF(11, 3, 12, 7));
        page(p, 17, 15, 18, 22);
        break;
    case TenderIcon::Bold:
        letter(p, QStringLiteral("B"), true, false, false);
        break;
    case TenderIcon::Italic:
        letter(p, QStringLiteral("I"), false, true, false);
        break;
    case TenderIcon::Underline:
        letter(p, QStringLiteral("U"), false, false, true);
        break;
    case TenderIcon::AlignLeft:
        lines(p, 0);
        break;
    case TenderIcon::AlignCenter:
        lines(p, 1);
        break;
    case TenderIcon::AlignRight:
        lines(p, 2);
        break;
    case TenderIcon::Bullets:
        for (int i = 0; i < 3; ++i) {
            const int y = 9 + i * 11;
            p.setPen(Qt::NoPen);
            p.setBrush(kAccent);
            p.drawEllipse(QPointF(8, y), 3.5, 3.5);
            setPen(p, kInk, 3);
            p.drawLine(16, y, 35, y);
        }
        break;
    case TenderIcon::IndentLess:
        indentArrow(p, false);
        break;
    case TenderIcon::IndentMore:
        indentArrow(p, true);
        break;
    }
    p.end();
    return QIcon(pixmap);
}

QIcon tenderColorIcon(const QColor& color) {
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(24);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRect(0, 0, kSize, 30), Qt::AlignCenter, QStringLiteral("A"));
    p.setPen(Qt::NoPen);
    p.setBrush(color.isValid() ? color : QColor(Qt::black));
    p.drawRect(QRectF(6, 30, 28, 7));
    p.end();
    return QIcon(pixmap);
}
