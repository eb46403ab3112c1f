#include "pictures/WmfParams.h"

#include "platform/BinaryReader.h"

#include <algorithm>

int16_t WmfParams::i16(qsizetype word) const {
    return static_cast<int16_t>(u16(word));
}

uint16_t WmfParams::u16(qsizetype word) const {
    if (!has(word))
        return 0;
    BinaryReader reader(*m_data);
    return reader.u16(m_offset + word * 2);
}

uint32_t WmfParams::u32(qsizetype word) const {
    return static_cast<uint32_t>(u16(word)) | static_cast<uint32_t>(u16(word + 1)) << 16;
}

QByteArray WmfParams::bytes(qsizetype byteOffset, qsizetype length) const {
    if (byteOffset < 0 || length <= 0 || byteOffset >= byteCount())
        return {};
    const qsizetype n = std::min(length, byteCount() - byteOffset);
    return QByteArray::fromRawData(m_data->constData() + m_offset + byteOffset, n);
}
