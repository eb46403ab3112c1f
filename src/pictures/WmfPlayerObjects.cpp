// Graphics objects of the metafile player: creation, selection and regions.
#include "pictures/WmfPlayer.h"

#include "pictures/DibDecoder.h"
#include "platform/BinaryReader.h"

#include <QList>
#include <algorithm>

namespace {

QColor colorOf(const WmfParams& p, int word) {
    const uint32_t c = p.colorRef(word);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The bitmap of the old pattern brush record: a BITMAP16 header, reserved bytes, then the
// pixel rows top first. Monochrome patterns are black on white.
QImage bitmap16(const QByteArray& bytes, qsizetype bitsOffset) {
    BinaryReader r(bytes);
    const int width = r.i16(2), height = r.i16(4), widthBytes = r.i16(6);
    const int planes = r.u8(8), bitsPixel = r.u8(9);
    if (!r.ok() || width <= 0 || height <= 0 || widthBytes <= 0 || planes != 1 ||
        static_cast<qint64>(width) * height > DibDecoder::MaxPixels ||
        static_cast<qint64>(widthBytes) * 8 < static_cast<qint64>(width) * bitsPixel)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    for (int y = 0; y < height; ++y) {
        const qsizetype row = bitsOffset + static_cast<qsizetype>(y) * widthBytes;
        if (row + widthBytes > bytes.size())
            break;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            switch (bitsPixel) {
            case 1:
                line[x] =
                    (r.u8(row + x / 8) >> (7 - x % 8)) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                break;
            case 8: {
                const int g = r.u8(row + x);
                line[x] = qRgb(g, g, g);
                break;
            }
            case 24:
                line[x] = qRgb(r.u8(row + 3 * x + 2), r.u8(row + 3 * x + 1), r.u8(row + 3 * x));
                break;
            case 32:
                line[x] = qRgb(r.u8(row + 4 * x + 2), r.u8(row + 4 * x + 1), r.u8(row + 4 * x));
                break;
            default:
                return {};
            }
        }
    }
    return image;
}

} // namespace

void WmfPlayer::createPen(const WmfParams& p) {
    WmfPen pen;
    pen.style = p.u16(0);
    pen.width = std::abs(p.i16(1));
    pen.color = colorOf(p, 3);
    m_objects.add(pen);
}

void WmfPlayer::createBrush(const WmfParams& p) {
    WmfBrush brush;
    brush.style = p.u16(0);
    brush.color = colorOf(p, 1);
    brush.hatch = p.u16(3);
    // Pattern styles need a bitmap this record cannot carry: they paint in the brush colour.
    if (brush.style != WmfBrush::Null && brush.style != WmfBrush::Hatched)
        brush.style = WmfBrush::Solid;
    m_objects.add(brush);
}

void WmfPlayer::createPatternBrush(const WmfParams& p, bool dib) {
    WmfBrush brush;
    brush.style = WmfBrush::Pattern;
    if (dib) {
        brush.pattern = DibDecoder::decode(p.bytes(4, p.byteCount()), p.u16(1));
    } else {
        const QByteArray bytes = p.bytes(0, p.byteCount());
        brush.pattern = bitmap16(bytes, 32);
    }
    if (brush.pattern.isNull()) {
        brush.style = WmfBrush::Solid;
        brush.color = Qt::black;
    }
    m_objects.add(brush);
}

void WmfPlayer::createFont(const WmfParams& p) {
    WmfFont font;
    font.height = p.i16(0);
    font.width = p.i16(1);
    font.escapement = p.i16(2);
    font.weight = p.i16(4);
    const QByteArray bytes = p.bytes(10, 40);
    BinaryReader r(bytes);
    font.italic = r.u8(0) != 0;
    font.underline = r.u8(1) != 0;
    font.strikeOut = r.u8(2) != 0;
    font.charset = r.u8(3);
    font.pitchAndFamily = r.u8(7);
    QByteArray face = bytes.mid(8, 32);
    if (const qsizetype zero = face.indexOf('\0'); zero >= 0)
        face.truncate(zero);
    font.face = QByteArray(face.constData(), face.size()); // own copy, not a view of the file
    m_objects.add(font);
}

void WmfPlayer::createRegion(const WmfParams& p) {
    const QByteArray bytes = p.bytes(0, p.byteCount());
    BinaryReader r(bytes);
    const int scans = r.i16(10);
    QList<QRect> rects;
    qsizetype at = 22;
    for (int s = 0; s < scans && at + 6 <= bytes.size(); ++s) {
        const int count = r.u16(at);
        const int top = r.i16(at + 2), bottom = r.i16(at + 4);
        at += 6;
        for (int i = 0; i + 1 < count && at + 4 <= bytes.size(); i += 2, at += 4) {
            const int left = r.i16(at), right = r.i16(at + 2);
            if (right > left && bottom > top)
                rects.append(QRect(left, top, right - left, bottom - top));
        }
        at += 2; // the count again
    }
    WmfRegion region;
    if (rects.isEmpty() && scans == 0) {
        const int left = r.i16(14), top = r.i16(16), right = r.i16(18), bottom = r.i16(20);
        if (right > left && bottom > top)
            rects.append(QRect(left, top, right - left, bottom - top));
    }
    // Regions of real pictures hold a few rectangles; a hostile one is cut short.
    constexpr qsizetype MaxRegionRects = 4096;
    for (qsizetype i = 0; i < std::min(rects.size(), MaxRegionRects); ++i)
        region.region += rects[i];
    m_objects.add(region);
}

void WmfPlayer::selectObject(int index) {
    const WmfObject* object = m_objects.at(index);
    if (!object)
        return;
    if (const auto* pen = std::get_if<WmfPen>(object))
        m_dc.pen = *pen;
    else if (const auto* brush = std::get_if<WmfBrush>(object))
        m_dc.brush = *brush;
    else if (const auto* font = std::get_if<WmfFont>(object))
        m_dc.font = *font;
    else if (std::holds_alternative<WmfRegion>(*object))
        selectClipRegion(index);
}
