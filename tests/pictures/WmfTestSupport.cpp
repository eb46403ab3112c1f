#include "WmfBuilder.h"

#include "pictures/WmfDocument.h"
#include "pictures/WmfPlayer.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace kvtest {

QByteArray dibOf(const QImage& source, int bits, bool topDown) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    QList<QRgb> palette;
    if (bits <= 8) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!palette.contains(image.pixel(x, y)) && palette.size() < (1 << bits))
                    palette << image.pixel(x, y);
    }
    QByteArray out;
    WmfBuilder::putU32(out, 40);
    WmfBuilder::putU32(out, static_cast<uint32_t>(w));
    WmfBuilder::putU32(out, static_cast<uint32_t>(topDown ? -h : h));
    WmfBuilder::putU16(out, 1);
    WmfBuilder::putU16(out, static_cast<uint16_t>(bits));
    for (int i = 0; i < 6; ++i)
        WmfBuilder::putU32(out, i == 4 ? static_cast<uint32_t>(palette.size()) : 0);
    for (QRgb c : palette) {
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    const int stride = ((w * bits + 31) / 32) * 4;
    for (int row = 0; row < h; ++row) {
        const int y = topDown ? row : h - 1 - row;
        QByteArray line(stride, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            const int index = static_cast<int>(std::max<qsizetype>(0, palette.indexOf(c)));
            switch (bits) {
            case 1:
                line[x / 8] = char(uint8_t(line[x / 8]) | (index << (7 - x % 8)));
                break;
            case 4:
                line[x / 2] = char(uint8_t(line[x / 2]) | (x % 2 ? index : index << 4));
                break;
            case 8:
                line[x] = char(index);
                break;
            case 24:
                line[3 * x] = char(qBlue(c));
                line[3 * x + 1] = char(qGreen(c));
                line[3 * x + 2] = char(qRed(c));
                break;
            case 32:
                line[4 * x] = char(qBlue(c));
                line[4 * x + 1] = char(qGreen(c));
                line[4 * x + 2] = char(qRed(c));
                break;
            default:
                break;
            }
        }
        out.append(line);
    }
    return out;
}

QImage renderWmf(const QByteArray& wmf, QSize size) {
    const WmfDocument doc = WmfDocument::parse(wmf);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    WmfPlayer::play(doc, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QRect inkBox(const QImage& image, QRect within) {
    if (within.isNull())
        within = image.rect();
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (!near(image.pixel(x, y), qRgb(255, 255, 255), 60))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

} // namespace kvtest
