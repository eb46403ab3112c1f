#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "texts/TextListRecord.h"

class TextList;

// Writes text list files (LDesc<n>.kvn, LComm<n>.kvn) in the format TextListFile reads: used
// by the catalogue generator and by tests that need such files.
namespace TextListWriter {

// One 264-byte record; the text is cut to 255 characters and stored in CP1252.
QByteArray encodeRecord(const TextListRecord& record);

// The records in the given order (numbers may repeat, be unsorted or negative).
QByteArray encode(const QList<TextListRecord>& records);

// One record per non-empty entry of the list, in index order.
QList<TextListRecord> recordsOf(const TextList& list);

// Replaces `path` atomically with the encoded records. Returns false (leaving an existing file
// untouched) when the file cannot be written.
bool write(const QString& path, const QList<TextListRecord>& records);

} // namespace TextListWriter
