#include "pictures/DibDecoder.h"

#include "pictures/JpegDecoder.h"
#include "platform/BinaryReader.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <vector>

namespace {

enum : uint32_t { BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3, BiJpeg = 4, BiPng = 5 };

// Colours for palette indices when the bitmap refers to a palette the metafile never realised:
// the 16 standard colours, then a grey ramp.
QRgb standardColor(int index) {
    static const QRgb vga[16] = {0xff000000, 0xff800000, 0xff008000, 0xff808000,
                                 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
                                 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
    if (index >= 0 && index < 16)
        return vga[index];
    const int g = std::clamp(index, 0, 255);
    return qRgb(g, g, g);
}

struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
    int value(uint32_t pixel) const {
        if (bits == 0)
            return 0;
        const uint32_t v = (pixel & mask) >> shift;
        const uint32_t max = (bits >= 32) ? 0xFFFFFFFFu : ((1u << bits) - 1);
        return static_cast<int>((static_cast<uint64_t>(v) * 255 + max / 2) / max);
    }
};

Channel channel(uint32_t mask) {
    Channel c;
    c.mask = mask;
    if (mask) {
        c.shift = std::countr_zero(mask);
        c.bits = std::min(16, std::popcount(mask >> c.shift));
        c.mask = ((c.bits >= 32) ? 0xFFFFFFFFu : ((1u << c.bits) - 1)) << c.shift;
    }
    return c;
}

// Run-length encoded 4 or 8 bit pixels, bottom row first; `put(x, y, index)` receives each
// pixel with y counted from the top.
void decodeRle(BinaryReader& r, qsizetype offset, qsizetype end, int bits, int height,
               const std::function<void(int, int, int)>& put) {
    int x = 0, y = height - 1;
    auto out = [&](int value) { put(x++, y, value); };
    while (offset + 1 < end && y >= 0) {
        const int count = r.u8(offset);
        const int value = r.u8(offset + 1);
        offset += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                out(bits == 8 ? value : ((i % 2 == 0) ? value >> 4 : value & 0x0F));
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            --y;
        } else if (value == 1) { // end of bitmap
            return;
        } else if (value == 2) { // delta
            x += r.u8(offset);
            y -= r.u8(offset + 1);
            offset += 2;
        } else { // absolute run of `value` pixels, padded to a word
            const int bytes = bits == 8 ? value : (value + 1) / 2;
            for (int i = 0; i < value; ++i) {
                const int b = r.u8(offset + (bits == 8 ? i : i / 2));
                out(bits == 8 ? b : ((i % 2 == 0) ? b >> 4 : b & 0x0F));
            }
            offset += (bytes + 1) & ~1;
        }
    }
}

} // namespace

namespace DibDecoder {

QImage decode(const QByteArray& dib, uint16_t colorUsage, qint64 maxPixels, bool* bottomUp) {
    BinaryReader r(dib);
    const uint32_t headerSize = r.u32(0);
    int width = 0, height = 0, bits = 0;
    uint32_t compression = BiRgb, colorsUsed = 0;
    int paletteEntrySize = 4;
    if (headerSize == 12) {
        width = r.u16(4);
        height = static_cast<int16_t>(r.u16(6));
        bits = r.u16(10);
        paletteEntrySize = 3;
    } else if (headerSize >= 40 && headerSize <= 1024) {
        width = r.i32(4);
        height = r.i32(8);
        bits = r.u16(14);
        compression = r.u32(16);
        colorsUsed = r.u32(32);
    } else {
        return {};
    }
    if (!r.ok() || width <= 0 || height == 0 || height == std::numeric_limits<int>::min())
        return {};
    const bool topDown = height < 0;
    height = std::abs(height);
    if (bottomUp)
        *bottomUp = !topDown;
    if (static_cast<qint64>(width) * height > maxPixels)
        return {};

    qsizetype offset = headerSize;
    if (compression == BiJpeg || compression == BiPng) {
        const QByteArray data = dib.mid(offset);
        QImage image =
            compression == BiJpeg ? JpegDecoder::decode(data).image : QImage::fromData(data, "PNG");
        if (static_cast<qint64>(image.width()) * image.height() > maxPixels)
            return {};
        return image;
    }

    Channel red, green, blue, alpha;
    if (compression == BiBitfields && (bits == 16 || bits == 32)) {
        const qsizetype maskAt = headerSize == 40 ? offset : 40;
        red = channel(r.u32(maskAt));
        green = channel(r.u32(maskAt + 4));
        blue = channel(r.u32(maskAt + 8));
        if (headerSize >= 56)
            alpha = channel(r.u32(52));
        if (headerSize == 40)
            offset += 12;
    } else if (bits == 16) {
        red = channel(0x7C00), green = channel(0x03E0), blue = channel(0x001F);
    } else if (compression != BiRgb && !(compression == BiRle8 && bits == 8) &&
               !(compression == BiRle4 && bits == 4)) {
        return {};
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return {};

    // Colour table.
    std::vector<QRgb> palette;
    const uint32_t standardCount = bits <= 8 ? (1u << bits) : 0;
    const uint32_t entries = colorsUsed > 0 ? std::min<uint32_t>(colorsUsed, 4096) : standardCount;
    const int entrySize = colorUsage == PaletteIndices ? 2 : paletteEntrySize;
    for (uint32_t i = 0; i < entries; ++i) {
        const qsizetype at = offset + static_cast<qsizetype>(i) * entrySize;
        if (colorUsage == PaletteIndices)
            palette.push_back(standardColor(r.u16(at)));
        else
            palette.push_back(qRgb(r.u8(at + 2), r.u8(at + 1), r.u8(at)));
    }
    offset += static_cast<qsizetype>(entries) * entrySize;
    if (!r.ok())
        return {};
    auto paletteColor = [&palette](int i) {
        return (i >= 0 && static_cast<size_t>(i) < palette.size()) ? palette[static_cast<size_t>(i)]
                                                                   : qRgb(0, 0, 0);
    };

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);

    if (compression == BiRle8 || compression == BiRle4) {
        decodeRle(r, offset, dib.size(), bits, height, [&](int x, int y, int i) {
            if (x >= 0 && x < width && y >= 0 && y < height)
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] = paletteColor(i);
        });
        return image;
    }

    const qsizetype stride = ((static_cast<qsizetype>(width) * bits + 31) / 32) * 4;
    const qsizetype available = std::max<qsizetype>(0, dib.size() - offset);
    const int rows = static_cast<int>(std::min<qsizetype>(height, available / stride));
    for (int row = 0; row < rows; ++row) {
        const qsizetype at = offset + row * stride;
        const int y = topDown ? row : height - 1 - row;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* src = reinterpret_cast<const uchar*>(dib.constData() + at);
        for (int x = 0; x < width; ++x) {
            switch (bits) {
            case 1:
                line[x] = paletteColor((src[x / 8] >> (7 - x % 8)) & 1);
                break;
            case 4:
                line[x] = paletteColor((x % 2 == 0) ? src[x / 2] >> 4 : src[x / 2] & 0x0F);
                break;
            case 8:
                line[x] = paletteColor(src[x]);
                break;
            case 16: {
                const uint32_t v = src[2 * x] | src[2 * x + 1] << 8;
                line[x] = qRgba(red.value(v), green.value(v), blue.value(v),
                                alpha.bits ? alpha.value(v) : 255);
                break;
            }
            case 24:
                line[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            case 32: {
                if (compression == BiBitfields) {
                    const uint32_t v = static_cast<uint32_t>(src[4 * x]) | src[4 * x + 1] << 8 |
                                       src[4 * x + 2] << 16 |
                                       static_cast<uint32_t>(src[4 * x + 3]) << 24;
                    line[x] = qRgba(red.value(v), green.value(v), blue.value(v),
                                    alpha.bits ? alpha.value(v) : 255);
                } else {
                    // The fourth byte is reserved: GDI draws these bitmaps opaque.
                    line[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
                }
                break;
            }
            default:
                break;
            }
        }
    }
    return image;
}

} // namespace DibDecoder
