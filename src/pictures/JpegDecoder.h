#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// JPEG pictures through libjpeg. libjpeg reports fatal errors by calling back; they end the
// decoding of this one picture with a message, never the program.
namespace JpegDecoder {

// Pictures with more pixels than this are refused before any pixel memory is taken.
inline constexpr qint64 MaxPixels = 25'000'000;

struct Result {
    QImage image; // null on failure
    QString error;
    // Resolution from the JFIF header, 0 when the file does not state one.
    double dpiX = 0.0;
    double dpiY = 0.0;
    // libjpeg repaired damage (for instance a cut file whose missing rows are grey).
    bool repaired = false;
};

Result decode(const QByteArray& data, qint64 maxPixels = MaxPixels);

// True when the bytes begin with the JPEG start-of-image marker.
bool looksLikeJpeg(const QByteArray& data);

} // namespace JpegDecoder
