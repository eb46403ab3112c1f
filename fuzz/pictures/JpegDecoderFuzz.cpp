// Any bytes as a JPEG picture: decoding ends in a picture or a message, never a crash, an exit
// or a picture beyond the size cap.
#include "pictures/JpegDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    constexpr qint64 cap = 2'000'000;
    const JpegDecoder::Result r = JpegDecoder::decode(bytes, cap);
    if (r.image.isNull() == r.error.isEmpty())
        std::abort(); // exactly one of picture and message
    if (static_cast<qint64>(r.image.width()) * r.image.height() > cap)
        std::abort();
    return 0;
}
