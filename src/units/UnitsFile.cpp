#include "units/UnitsFile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>

namespace UnitsFile {

namespace {

constexpr qsizetype RecordSize = UnitDefinitionRecord::Size;
constexpr qsizetype MaxBytes = RecordSize * MaxRecords;

// `bytes` holds at most MaxBytes of the file; `fileSize` is the size of the whole file.
UnitsFileContent parseHead(const QByteArray& bytes, qint64 fileSize) {
    UnitsFileContent content;
    const qsizetype whole = bytes.size() / RecordSize;
    for (qsizetype i = 0; i < whole && i < MaxRecords; ++i)
        content.records.push_back(
            UnitDefinitionRecord::read(bytes.mid(i * RecordSize, RecordSize)));
    if (fileSize > MaxBytes) {
        content.ignoredRecords = static_cast<int>(
            std::min<qint64>((fileSize - MaxBytes + RecordSize - 1) / RecordSize, INT32_MAX));
    } else if (fileSize % RecordSize != 0) {
        content.readFailed = true;
        content.failure = QStringLiteral("the file ends in the middle of record %1")
                              .arg(fileSize / RecordSize + 1);
    }
    return content;
}

} // namespace

UnitsFileContent parse(const QByteArray& bytes) {
    return parseHead(bytes.left(MaxBytes), bytes.size());
}

UnitsFileContent read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        UnitsFileContent content;
        content.readFailed = true;
        content.failure = file.errorString();
        return content;
    }
    // Only the records that can be used are read; a huge file costs no memory.
    const QByteArray head = file.read(MaxBytes);
    if (head.size() < std::min<qint64>(file.size(), MaxBytes)) {
        UnitsFileContent content = parseHead(head, head.size() / RecordSize * RecordSize);
        content.readFailed = true;
        content.failure = file.errorString();
        return content;
    }
    return parseHead(head, std::max<qint64>(file.size(), head.size()));
}

bool write(const QString& path, const std::vector<UnitDefinitionRecord>& records, QString* error) {
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    for (const UnitDefinitionRecord& record : records) {
        if (!ok)
            break;
        ok = file.write(record.write()) == RecordSize;
    }
    ok = ok && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

} // namespace UnitsFile
