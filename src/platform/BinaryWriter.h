#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Writes little-endian fields at explicit offsets into a record of fixed size: a new zero-filled
// one, or an existing buffer that is changed in place. Writes that would fall outside the record
// are dropped (and clear ok()).
class BinaryWriter {
public:
    explicit BinaryWriter(qsizetype recordSize) : m_owned(recordSize, '\0'), m_bytes(m_owned) {}
    explicit BinaryWriter(QByteArray& target) : m_bytes(target) {}
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;

    void u8(qsizetype offset, uint8_t value);
    void u16(qsizetype offset, uint16_t value);
    void i16(qsizetype offset, int16_t value);
    void u32(qsizetype offset, uint32_t value);
    void i32(qsizetype offset, int32_t value);
    void f64(qsizetype offset, double value);
    void boolean(qsizetype offset, bool value) { u8(offset, value ? 1 : 0); }

    // Length byte + CP1252 characters, cut to `capacity` characters; unused bytes stay zero.
    void shortString(qsizetype offset, int capacity, const QString& text);
    void rawShortString(qsizetype offset, int capacity, const QByteArray& bytes);
    // Raw bytes, e.g. a deliberately odd length byte in a test fixture.
    void bytes(qsizetype offset, const QByteArray& raw);

    const QByteArray& data() const { return m_bytes; }
    bool ok() const { return m_ok; }

private:
    bool has(qsizetype offset, qsizetype count);

    QByteArray m_owned;
    QByteArray& m_bytes;
    bool m_ok = true;
};
