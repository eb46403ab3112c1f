#include "units/UnitsFile.h"

#include "platform/AtomicWrite.h"
#include "platform/BoundedRead.h"
#include "platform/RecordFileReader.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <cstdint>

namespace UnitsFile {

constexpr qsizetype RecordSize = UnitDefinitionRecord::Size;

UnitsFileContent read(QIODevice& device) {
    UnitsFileContent content;
    // Only the records that can be used are read; a huge file costs no memory.
    RecordFileReader reader(RecordSize, MaxRecords, RecordFileReader::Overflow::KeepFirst);
    const auto status = reader.read(device, [&](const QByteArray& record) {
        content.records.push_back(UnitDefinitionRecord::read(record));
    });
    if (status != RecordFileReader::Status::Complete) {
        content.readFailed = true;
        content.failure = reader.errorString();
    }
    if (reader.bytesBeyondCap() > 0)
        content.ignoredRecords = static_cast<int>(
            std::min<qint64>((reader.bytesBeyondCap() + RecordSize - 1) / RecordSize, INT32_MAX));
    return content;
}

UnitsFileContent parse(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

UnitsFileContent read(const QString& path) {
    QFile file;
    QString reason;
    if (!BoundedRead::open(file, path, &reason)) {
        UnitsFileContent content;
        content.readFailed = true;
        content.failure = reason;
        return content;
    }
    return read(file);
}

bool write(const QString& path, const std::vector<UnitDefinitionRecord>& records, QString* error) {
    QByteArray bytes;
    bytes.reserve(qsizetype(records.size()) * RecordSize);
    for (const UnitDefinitionRecord& record : records)
        bytes.append(record.write());
    const AtomicWriteResult written = writeFileAtomically(path, bytes);
    if (!written.ok() && error)
        *error = written.message(path);
    return written.ok();
}

} // namespace UnitsFile
