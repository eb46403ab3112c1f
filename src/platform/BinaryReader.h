#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Reads little-endian fields at explicit offsets out of one record's bytes. A read outside the
// record yields zero (or an empty string) and clears ok(), so a short or damaged record can never
// make the reader touch memory it does not own.
class BinaryReader {
public:
    explicit BinaryReader(const QByteArray& bytes) : m_bytes(bytes) {}

    uint8_t u8(qsizetype offset);
    uint16_t u16(qsizetype offset);
    int16_t i16(qsizetype offset);
    uint32_t u32(qsizetype offset);
    int32_t i32(qsizetype offset);
    double f64(qsizetype offset);
    bool boolean(qsizetype offset) { return u8(offset) != 0; }

    // A length byte followed by `capacity` characters (CP1252). A length byte larger than the
    // capacity is clamped to the capacity.
    QString shortString(qsizetype offset, int capacity);
    QByteArray rawShortString(qsizetype offset, int capacity);

    qsizetype size() const { return m_bytes.size(); }
    bool ok() const { return m_ok; }

private:
    bool has(qsizetype offset, qsizetype count);

    const QByteArray& m_bytes;
    bool m_ok = true;
};
