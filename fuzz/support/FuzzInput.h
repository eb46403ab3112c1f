#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads a fuzz input front to back as a structured description. Reading past its end gives
// zeros, so every input, however short, describes something.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }
    size_t left() const { return atEnd() ? 0 : m_size - m_pos; }

    uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }

    QByteArray bytes(size_t count) {
        QByteArray out(static_cast<qsizetype>(count), '\0');
        const size_t n = count < left() ? count : left();
        if (n > 0)
            std::memcpy(out.data(), m_data + m_pos, n);
        m_pos += n;
        return out;
    }

    int32_t i32() { return qFromLittleEndian<int32_t>(bytes(4).constData()); }
    double f64() {
        const QByteArray raw = bytes(8);
        double value = 0;
        std::memcpy(&value, raw.constData(), sizeof value);
        return value;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};
