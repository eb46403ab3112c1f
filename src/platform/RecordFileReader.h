#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

class QIODevice;

// Reads a headerless file of fixed-size records (the product data files, the units file, project
// files, the customer register) record by record and never past a cap on the number of records,
// so a damaged or hostile file can neither exhaust memory nor keep the program reading. A device
// that fails, and data that end inside a record, keep the whole records before the failure.
class RecordFileReader {
public:
    enum class Status {
        Complete,   // read to the end: a whole number of records
        Cut,        // the data end inside a record; the partial record is not handed over
        ReadFailed, // the file could not be opened or the device failed while reading
        TooLarge,   // more records than the cap with Overflow::Refuse: nothing is to be kept
    };
    // What happens with a file of more records than the cap.
    enum class Overflow {
        Refuse,    // the file is refused as a whole (refused before reading when its size is known)
        KeepFirst, // the first records up to the cap are read, the rest is counted and skipped
    };

    RecordFileReader(qsizetype recordSize, qsizetype maxRecords,
                     Overflow overflow = Overflow::Refuse);

    // Hands every whole record to `take` in file order, each exactly recordSize bytes. With
    // Overflow::Refuse a sequential device (whose size is not known in advance) may have handed
    // over records before TooLarge is found; the caller drops them then.
    Status read(QIODevice& device, const std::function<void(const QByteArray&)>& take);
    // Opens the file read-only and reads it; a file that cannot be opened is ReadFailed.
    Status readFile(const QString& path, const std::function<void(const QByteArray&)>& take);

    qsizetype recordSize() const { return m_recordSize; }
    qsizetype maxRecords() const { return m_maxRecords; }
    // Whole records handed over by the last read.
    qsizetype recordsRead() const { return m_recordsRead; }
    // Bytes of the record the data ended in (Cut) or the device failed in (ReadFailed).
    qsizetype partialBytes() const { return m_partialBytes; }
    // With Overflow::KeepFirst: bytes after the last record kept (a trailing part record among
    // them). With Overflow::Refuse and TooLarge: the size of the data, when known, else -1.
    qint64 bytesBeyondCap() const { return m_bytesBeyondCap; }
    // Why the last read failed: the device's own words, or a description of ours.
    const QString& errorString() const { return m_errorString; }

private:
    void reset();
    // Fills `buffer` from the device; the bytes filled, or -1 when the device failed.
    qint64 fill(QIODevice& device, QByteArray& buffer);
    qint64 countRest(QIODevice& device);
    Status failed(const QIODevice& device);

    qsizetype m_recordSize;
    qsizetype m_maxRecords;
    Overflow m_overflow;
    qsizetype m_recordsRead = 0;
    qsizetype m_partialBytes = 0;
    qint64 m_bytesBeyondCap = 0;
    QString m_errorString;
};
