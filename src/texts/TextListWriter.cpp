#include "texts/TextListWriter.h"

#include "platform/AtomicWrite.h"
#include "platform/BinaryWriter.h"
#include "texts/TextList.h"
#include "texts/TextListFile.h"

namespace TextListWriter {

QByteArray encodeRecord(const TextListRecord& record) {
    BinaryWriter writer(TextListFile::kRecordSize);
    writer.i32(TextListFile::kNumberOffset, record.number);
    writer.shortString(TextListFile::kTextOffset, TextListFile::kTextCapacity, record.text);
    return writer.data();
}

QByteArray encode(const QList<TextListRecord>& records) {
    QByteArray bytes;
    bytes.reserve(records.size() * TextListFile::kRecordSize);
    for (const TextListRecord& record : records)
        bytes += encodeRecord(record);
    return bytes;
}

QList<TextListRecord> recordsOf(const TextList& list) {
    QList<TextListRecord> records;
    for (qsizetype i = 0; i < list.count(); ++i) {
        if (!list.at(i).isEmpty())
            records.append({static_cast<int32_t>(i), list.at(i)});
    }
    return records;
}

bool write(const QString& path, const QList<TextListRecord>& records) {
    return writeFileAtomically(path, encode(records)).ok();
}

} // namespace TextListWriter
