// Feeds arbitrary bytes to the envelope file reader as if they were an Image/*.env file.
#include "productdata/EnvelopeFile.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const EnvelopeFile::Result r = EnvelopeFile::parse(bytes);
    if (r.Envelope.has_value() == !r.Error.isEmpty())
        std::abort(); // either an envelope or a reason, never both or neither
    if (!r.Envelope)
        return 0;
    const auto& corners = r.Envelope->corners();
    const auto n = static_cast<int>(corners.size());
    if (n < EnvelopeFile::MinCorners || n > EnvelopeFile::MaxCorners)
        std::abort();
    // Every corner lies on the border, which counts as inside.
    for (const EnvelopePoint& p : corners)
        if (!std::isfinite(p.t0) || !std::isfinite(p.tc) || !r.Envelope->contains(p.t0, p.tc))
            std::abort();
    (void)r.Envelope->contains(0.5, -0.25);
    return 0;
}
