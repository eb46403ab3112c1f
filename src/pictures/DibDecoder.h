#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>

// Device-independent bitmaps as metafiles embed them: a BITMAPINFOHEADER (or the old core
// header), the colour table and the pixels. 1, 4, 8, 16, 24 and 32 bits per pixel, run-length
// encoded 4 and 8 bit, bit fields, and embedded JPEG or PNG.
namespace DibDecoder {

// Bitmaps larger than this many pixels are refused.
inline constexpr qint64 MaxPixels = 16 * 1024 * 1024;

enum ColorUsage : uint16_t { RgbColors = 0, PaletteIndices = 1 };

// The bitmap top row first, or a null image when the header is unusable or the size exceeds
// the cap. Rows missing at the end of a cut bitmap stay transparent. `bottomUp` (when given)
// tells whether the file stored the bottom row first, which is where source rectangles of
// blits count their y from.
QImage decode(const QByteArray& dib, uint16_t colorUsage = RgbColors, qint64 maxPixels = MaxPixels,
              bool* bottomUp = nullptr);

} // namespace DibDecoder
