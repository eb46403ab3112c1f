// Bitmap records of the metafile player: stretched device-independent bitmaps and pattern
// blits with their raster operations.
#include "pictures/WmfPlayer.h"

#include "pictures/DibDecoder.h"
#include "platform/BinaryReader.h"

#include <algorithm>
#include <cmath>

namespace {

enum : uint32_t {
    SrcCopy = 0x00CC0020,
    SrcPaint = 0x00EE0086,
    SrcAnd = 0x008800C6,
    SrcInvert = 0x00660046,
    NotSrcCopy = 0x00330008,
    Blackness = 0x00000042,
    Whiteness = 0x00FF0062,
    PatCopy = 0x00F00021,
    PatInvert = 0x005A0049,
    DstInvert = 0x00550009,
    DstCopy = 0x00AA0029 // leaves the destination as it is
};

// A source rectangle given from the bottom of a bottom-up bitmap, in top-down image rows.
QRectF sourceRect(const QImage& image, bool bottomUp, int x, int y, int w, int h) {
    if (bottomUp)
        return QRectF(x, image.height() - y - h, w, h);
    return QRectF(x, y, w, h);
}

// The old device-dependent bitmap header of BITBLT and STRETCHBLT: type, width, height, bytes
// per row, planes, bits per pixel, then the rows top first.
QImage bitmap16(const QByteArray& bytes) {
    BinaryReader r(bytes);
    const int width = r.i16(2), height = r.i16(4), widthBytes = r.i16(6);
    const int planes = r.u8(8), bits = r.u8(9);
    if (!r.ok() || width <= 0 || height <= 0 || widthBytes <= 0 || planes != 1 ||
        (bits != 1 && bits != 24 && bits != 32) ||
        static_cast<qint64>(width) * height > DibDecoder::MaxPixels ||
        static_cast<qint64>(widthBytes) * 8 < static_cast<qint64>(width) * bits)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    const qsizetype first = 10;
    for (int y = 0; y < height; ++y) {
        const qsizetype row = first + static_cast<qsizetype>(y) * widthBytes;
        if (row + widthBytes > bytes.size())
            break;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (bits == 1)
                line[x] =
                    ((r.u8(row + x / 8) >> (7 - x % 8)) & 1) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            else {
                const qsizetype at = row + static_cast<qsizetype>(x) * (bits / 8);
                line[x] = qRgb(r.u8(at + 2), r.u8(at + 1), r.u8(at));
            }
        }
    }
    return image;
}

} // namespace

void WmfPlayer::stretchDib(const WmfParams& p) {
    // rop, colour usage, source h, w, y, x, destination h, w, y, x, bitmap
    bool bottomUp = true;
    const QImage image =
        DibDecoder::decode(p.bytes(22, p.byteCount()), p.u16(2), DibDecoder::MaxPixels, &bottomUp);
    const QRectF source = sourceRect(image, bottomUp, p.i16(6), p.i16(5), p.i16(4), p.i16(3));
    blit(image, source, QRectF(p.i16(10), p.i16(9), p.i16(8), p.i16(7)), p.u32(0));
}

void WmfPlayer::dibStretchBlt(const WmfParams& p, bool stretch) {
    // The fixed part is the function's high byte in words; a longer record carries a bitmap.
    const qsizetype fixed = stretch ? 11 : 9;
    const bool hasBitmap = p.wordCount() > fixed;
    const uint32_t rop = p.u32(0);
    if (stretch) {
        // rop, source h, w, y, x, [reserved], destination h, w, y, x
        const int d = hasBitmap ? 0 : 1;
        const QRectF destination(p.i16(9 + d), p.i16(8 + d), p.i16(7 + d), p.i16(6 + d));
        if (!hasBitmap) {
            fillWithRop(destination, rop);
            return;
        }
        bool bottomUp = true;
        const QImage image = DibDecoder::decode(p.bytes(20, p.byteCount()), DibDecoder::RgbColors,
                                                DibDecoder::MaxPixels, &bottomUp);
        blit(image, sourceRect(image, bottomUp, p.i16(5), p.i16(4), p.i16(3), p.i16(2)),
             destination, rop);
    } else {
        // rop, source y, x, [reserved], height, width, destination y, x
        const int d = hasBitmap ? 0 : 1;
        const int h = p.i16(4 + d), w = p.i16(5 + d);
        const QRectF destination(p.i16(7 + d), p.i16(6 + d), w, h);
        if (!hasBitmap) {
            fillWithRop(destination, rop);
            return;
        }
        bool bottomUp = true;
        const QImage image = DibDecoder::decode(p.bytes(16, p.byteCount()), DibDecoder::RgbColors,
                                                DibDecoder::MaxPixels, &bottomUp);
        blit(image, sourceRect(image, bottomUp, p.i16(3), p.i16(2), w, h), destination, rop);
    }
}

void WmfPlayer::setDibToDev(const WmfParams& p) {
    // colour usage, scan count, start scan, y, x in the bitmap, height, width, destination y, x
    bool bottomUp = true;
    const QImage image =
        DibDecoder::decode(p.bytes(18, p.byteCount()), p.u16(0), DibDecoder::MaxPixels, &bottomUp);
    const int w = p.i16(6), h = p.i16(5);
    blit(image, sourceRect(image, bottomUp, p.i16(4), p.i16(3), w, h),
         QRectF(p.i16(8), p.i16(7), w, h), SrcCopy);
}

void WmfPlayer::oldBlt(const WmfParams& p, bool stretch) {
    const qsizetype fixed = stretch ? 11 : 9;
    const bool hasBitmap = p.wordCount() > fixed;
    const uint32_t rop = p.u32(0);
    const int d = hasBitmap ? 0 : 1;
    if (stretch) {
        const QRectF destination(p.i16(9 + d), p.i16(8 + d), p.i16(7 + d), p.i16(6 + d));
        if (!hasBitmap) {
            fillWithRop(destination, rop);
            return;
        }
        blit(bitmap16(p.bytes(20, p.byteCount())), QRectF(p.i16(5), p.i16(4), p.i16(3), p.i16(2)),
             destination, rop);
    } else {
        const int h = p.i16(4 + d), w = p.i16(5 + d);
        const QRectF destination(p.i16(7 + d), p.i16(6 + d), w, h);
        if (!hasBitmap) {
            fillWithRop(destination, rop);
            return;
        }
        blit(bitmap16(p.bytes(16, p.byteCount())), QRectF(p.i16(3), p.i16(2), w, h), destination,
             rop);
    }
}

void WmfPlayer::patBlt(const WmfParams& p) {
    // rop, height, width, y, x
    fillWithRop(QRectF(p.i16(5), p.i16(4), p.i16(3), p.i16(2)), p.u32(0));
}

void WmfPlayer::fillWithRop(const QRectF& logical, uint32_t rop) {
    const QRectF rect = logical.normalized();
    if (rect.isEmpty() || rop == DstCopy)
        return;
    useLogical();
    switch (rop) {
    case Blackness:
        m_painter.fillRect(rect, Qt::black);
        break;
    case Whiteness:
        m_painter.fillRect(rect, Qt::white);
        break;
    case DstInvert:
        m_painter.setCompositionMode(QPainter::CompositionMode_Difference);
        m_painter.fillRect(rect, Qt::white);
        break;
    case PatInvert:
        if (m_dc.brush.style != WmfBrush::Null) {
            m_painter.setCompositionMode(raster() ? QPainter::RasterOp_SourceXorDestination
                                                  : QPainter::CompositionMode_Difference);
            m_painter.fillRect(rect, qtBrush(m_dc.brush));
        }
        break;
    default: // PATCOPY and the rest: paint with the brush
        if (m_dc.brush.style != WmfBrush::Null)
            m_painter.fillRect(rect, qtBrush(m_dc.brush));
        break;
    }
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void WmfPlayer::blit(const QImage& image, QRectF source, const QRectF& destination, uint32_t rop) {
    if (image.isNull() || destination.width() == 0 || destination.height() == 0)
        return;
    if (source.width() <= 0 || source.height() <= 0)
        source = QRectF(image.rect());
    source = source.intersected(QRectF(image.rect()));
    if (source.isEmpty())
        return;
    QImage picture = image;
    // Negative destination sizes mirror the bitmap.
    const bool mirrorX = destination.width() < 0, mirrorY = destination.height() < 0;
    if (mirrorX || mirrorY) {
        picture = picture.mirrored(mirrorX, mirrorY);
        if (mirrorX)
            source.moveLeft(picture.width() - source.right());
        if (mirrorY)
            source.moveTop(picture.height() - source.bottom());
    }
    if (rop == NotSrcCopy)
        picture.invertPixels();

    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (rop) {
    case SrcAnd:
        mode =
            raster() ? QPainter::RasterOp_SourceAndDestination : QPainter::CompositionMode_Multiply;
        break;
    case SrcPaint:
        mode =
            raster() ? QPainter::RasterOp_SourceOrDestination : QPainter::CompositionMode_Lighten;
        break;
    case SrcInvert:
        mode = raster() ? QPainter::RasterOp_SourceXorDestination
                        : QPainter::CompositionMode_Difference;
        break;
    default:
        break;
    }
    const QRectF target = destination.normalized();
    // Enlarged bitmaps keep their pixels sharp as GDI draws them; reduced ones are averaged.
    const QRectF onDevice = m_logicalToDevice.mapRect(target);
    const bool smooth = onDevice.width() < source.width() || onDevice.height() < source.height();
    useLogical();
    m_painter.save();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    m_painter.setCompositionMode(mode);
    m_painter.drawImage(target, picture, source);
    m_painter.restore();
}
