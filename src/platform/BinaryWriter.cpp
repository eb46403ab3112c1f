#include "platform/BinaryWriter.h"

#include "platform/Cp1252.h"

#include <cstring>

bool BinaryWriter::has(qsizetype offset, qsizetype count) {
    if (offset < 0 || count < 0 || offset > m_bytes.size() - count) {
        m_ok = false;
        return false;
    }
    return true;
}

void BinaryWriter::u8(qsizetype offset, uint8_t value) {
    if (has(offset, 1))
        m_bytes[offset] = static_cast<char>(value);
}

void BinaryWriter::u16(qsizetype offset, uint16_t value) {
    if (!has(offset, 2))
        return;
    m_bytes[offset] = static_cast<char>(value & 0xFF);
    m_bytes[offset + 1] = static_cast<char>(value >> 8);
}

void BinaryWriter::i16(qsizetype offset, int16_t value) {
    u16(offset, static_cast<uint16_t>(value));
}

void BinaryWriter::u32(qsizetype offset, uint32_t value) {
    if (!has(offset, 4))
        return;
    for (int i = 0; i < 4; ++i)
        m_bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void BinaryWriter::i32(qsizetype offset, int32_t value) {
    u32(offset, static_cast<uint32_t>(value));
}

void BinaryWriter::f64(qsizetype offset, double value) {
    if (!has(offset, 8))
        return;
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        m_bytes[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

void BinaryWriter::rawShortString(qsizetype offset, int capacity, const QByteArray& bytes) {
    if (capacity < 0 || !has(offset, qsizetype(capacity) + 1))
        return;
    const qsizetype length = std::min<qsizetype>(bytes.size(), std::min(capacity, 255));
    m_bytes[offset] = static_cast<char>(length);
    std::memcpy(m_bytes.data() + offset + 1, bytes.constData(), static_cast<size_t>(length));
    // Whatever stood behind a shorter string is cleared so records stay reproducible.
    std::memset(m_bytes.data() + offset + 1 + length, 0, static_cast<size_t>(capacity - length));
}

void BinaryWriter::shortString(qsizetype offset, int capacity, const QString& text) {
    rawShortString(offset, capacity, Cp1252::encode(text));
}

void BinaryWriter::bytes(qsizetype offset, const QByteArray& raw) {
    if (has(offset, raw.size()))
        std::memcpy(m_bytes.data() + offset, raw.constData(), static_cast<size_t>(raw.size()));
}
