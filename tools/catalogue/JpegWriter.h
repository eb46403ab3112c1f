#pragma once

#include <QByteArray>
#include <QImage>

// Encodes pictures as baseline JPEG with libjpeg.
namespace JpegWriter {

// The JPEG bytes of `image` (any format; converted to 8-bit RGB), or empty on failure.
QByteArray encode(const QImage& image, int quality = 90);

} // namespace JpegWriter
