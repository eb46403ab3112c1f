#include "platform/RecordFileReader.h"

#include "platform/BoundedRead.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>

RecordFileReader::RecordFileReader(qsizetype recordSize, qsizetype maxRecords, Overflow overflow)
    : m_recordSize(std::max<qsizetype>(recordSize, 1)),
      m_maxRecords(std::max<qsizetype>(maxRecords, 0)), m_overflow(overflow) {}

void RecordFileReader::reset() {
    m_recordsRead = 0;
    m_partialBytes = 0;
    m_bytesBeyondCap = 0;
    m_errorString.clear();
}

qint64 RecordFileReader::fill(QIODevice& device, QByteArray& buffer) {
    qint64 filled = 0;
    while (filled < buffer.size()) {
        const qint64 got = device.read(buffer.data() + filled, buffer.size() - filled);
        if (got < 0) {
            m_partialBytes = filled;
            return -1;
        }
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}

RecordFileReader::Status RecordFileReader::failed(const QIODevice& device) {
    m_errorString = device.errorString();
    if (m_errorString.isEmpty())
        m_errorString = QStringLiteral("the file could not be read");
    return Status::ReadFailed;
}

qint64 RecordFileReader::countRest(QIODevice& device) {
    // Only counted for a message: a device without end is not followed further than the cap.
    const qint64 limit = qint64(m_recordSize) * (m_maxRecords + 1);
    QByteArray chunk(qsizetype(std::min<qint64>(limit, 1 << 16)), '\0');
    qint64 counted = 0;
    while (counted < limit) {
        const qint64 got = device.read(chunk.data(), chunk.size());
        if (got <= 0)
            break;
        counted += got;
    }
    return counted;
}

RecordFileReader::Status
RecordFileReader::read(QIODevice& device, const std::function<void(const QByteArray&)>& take) {
    reset();
    if (!device.isReadable()) {
        m_errorString = QStringLiteral("the file is not open for reading");
        return Status::ReadFailed;
    }
    const qint64 capBytes = qint64(m_recordSize) * m_maxRecords;
    const auto tooLarge = [this] {
        m_errorString = QStringLiteral("the file holds more than %1 records").arg(m_maxRecords);
        return Status::TooLarge;
    };

    // A file whose size is known is refused before anything is read or allocated.
    bool restKnown = false;
    if (!device.isSequential()) {
        const qint64 left = device.size() - device.pos();
        if (left > capBytes) {
            if (m_overflow == Overflow::Refuse) {
                m_bytesBeyondCap = left;
                return tooLarge();
            }
            m_bytesBeyondCap = left - capBytes;
            restKnown = true;
        }
    }

    QByteArray record(m_recordSize, '\0');
    while (m_recordsRead < m_maxRecords) {
        const qint64 got = fill(device, record);
        if (got < 0)
            return failed(device);
        if (got == 0)
            return Status::Complete;
        if (got < m_recordSize) {
            m_partialBytes = qsizetype(got);
            m_errorString =
                QStringLiteral("the file ends in the middle of record %1").arg(m_recordsRead + 1);
            return Status::Cut;
        }
        take(record);
        ++m_recordsRead;
    }
    if (restKnown)
        return Status::Complete;

    // The cap is reached: anything after it is either refused or counted and skipped.
    char probe = 0;
    const qint64 more = device.read(&probe, 1);
    if (more < 0)
        return failed(device);
    if (more == 0)
        return Status::Complete;
    if (m_overflow == Overflow::Refuse) {
        m_bytesBeyondCap = -1;
        return tooLarge();
    }
    m_bytesBeyondCap = 1 + countRest(device);
    return Status::Complete;
}

RecordFileReader::Status
RecordFileReader::readFile(const QString& path,
                           const std::function<void(const QByteArray&)>& take) {
    reset();
    if (path.isEmpty()) {
        m_errorString = QStringLiteral("No file name given.");
        return Status::ReadFailed;
    }
    QFile file;
    if (!BoundedRead::open(file, path, &m_errorString))
        return Status::ReadFailed;
    return read(file, take);
}
