#pragma once

#include "platform/AtomicWrite.h"
#include "platform/BoundedRead.h"
#include "platform/RecordFileReader.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

// Headerless files of fixed-size records, as the maker's data files are.
namespace RecordFile {

// Reads the whole records of the device in file order, at most `maxRecords` of them. False when
// the device fails, the data end inside a record, or there are more records than the cap;
// `records` then holds the whole records before the failure, and none for a file beyond the cap
// (it is refused, not read).
template <typename Record>
bool read(QIODevice& device, QList<Record>& records, qsizetype maxRecords) {
    records.clear();
    RecordFileReader reader(Record::Size, maxRecords);
    const auto status =
        reader.read(device, [&](const QByteArray& bytes) { records.append(Record::read(bytes)); });
    if (status == RecordFileReader::Status::TooLarge)
        records.clear();
    return status == RecordFileReader::Status::Complete;
}

// The same for a file; a file that cannot be opened is a failure too.
template <typename Record>
bool read(const QString& path, QList<Record>& records, qsizetype maxRecords) {
    records.clear();
    QFile file;
    if (!BoundedRead::open(file, path))
        return false;
    return read(file, records, maxRecords);
}

// Writes the records, replacing the file atomically.
template <typename Record> bool write(const QString& path, const QList<Record>& records) {
    QByteArray bytes;
    for (const auto& record : records)
        bytes.append(record.toBytes());
    return writeFileAtomically(path, bytes).ok();
}

// Sorts the loaded records by a number, keeping the file order of equal ones. A key that is no
// number (a damaged record) sorts last instead of breaking the ordering.
template <typename List, typename Key> void stableSortBy(List& list, Key key) {
    const auto number = [&](const auto& item) {
        const double v = key(item);
        return std::isnan(v) ? std::numeric_limits<double>::infinity() : v;
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return number(a) < number(b); });
}

} // namespace RecordFile
