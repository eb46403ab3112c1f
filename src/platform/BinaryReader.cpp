#include "platform/BinaryReader.h"

#include "platform/Cp1252.h"

#include <cstring>

bool BinaryReader::has(qsizetype offset, qsizetype count) {
    if (offset < 0 || count < 0 || offset > m_bytes.size() - count) {
        m_ok = false;
        return false;
    }
    return true;
}

uint8_t BinaryReader::u8(qsizetype offset) {
    return has(offset, 1) ? static_cast<uint8_t>(m_bytes[offset]) : 0;
}

uint16_t BinaryReader::u16(qsizetype offset) {
    if (!has(offset, 2))
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.constData() + offset);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int16_t BinaryReader::i16(qsizetype offset) {
    return static_cast<int16_t>(u16(offset));
}

uint32_t BinaryReader::u32(qsizetype offset) {
    if (!has(offset, 4))
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.constData() + offset);
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int32_t BinaryReader::i32(qsizetype offset) {
    return static_cast<int32_t>(u32(offset));
}

double BinaryReader::f64(qsizetype offset) {
    if (!has(offset, 8))
        return 0.0;
    uint64_t bits = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.constData() + offset);
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | p[i];
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArray BinaryReader::rawShortString(qsizetype offset, int capacity) {
    if (capacity < 0 || !has(offset, qsizetype(capacity) + 1))
        return {};
    int length = static_cast<unsigned char>(m_bytes[offset]);
    if (length > capacity)
        length = capacity;
    return m_bytes.mid(offset + 1, length);
}

QString BinaryReader::shortString(qsizetype offset, int capacity) {
    return Cp1252::decode(rawShortString(offset, capacity));
}
