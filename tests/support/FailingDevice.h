#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace kvtest {

// A read-only device that hands out its bytes in pieces of at most `piece` bytes and fails
// after `failAfter` of them, like a disk that breaks mid-file. failAfter < 0: it never fails.
// Sequential by default, like a pipe, so its size is not known in advance.
class FailingDevice : public QIODevice {
public:
    FailingDevice(QByteArray bytes, qint64 failAfter, qint64 piece = 4096, bool sequential = true)
        : m_bytes(std::move(bytes)), m_failAfter(failAfter), m_piece(std::max<qint64>(piece, 1)),
          m_sequential(sequential) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return m_sequential; }
    qint64 size() const override { return m_sequential ? 0 : m_bytes.size(); }
    // Bytes handed out so far.
    qint64 served() const { return m_served; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_failAfter >= 0 && m_served >= m_failAfter) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        qint64 n = std::min({maxSize, m_piece, qint64(m_bytes.size()) - m_served});
        if (m_failAfter >= 0)
            n = std::min(n, m_failAfter - m_served);
        std::memcpy(data, m_bytes.constData() + m_served, size_t(n));
        m_served += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_failAfter;
    qint64 m_piece;
    bool m_sequential;
    qint64 m_served = 0;
};

} // namespace kvtest
