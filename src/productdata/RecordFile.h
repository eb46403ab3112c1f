#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

// Headerless files of fixed-size records, as the maker's data files are.
namespace RecordFile {

// Reads every whole record in file order. False when the file cannot be read or ends inside a
// record; `records` then holds the whole records before the failure.
template <typename Record> bool read(const QString& path, QList<Record>& records) {
    records.clear();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    // One read of the whole file: a data file holds a few dozen records.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    const qsizetype count = bytes.size() / Record::Size;
    records.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        records.append(Record::read(bytes, i * Record::Size));
    return bytes.size() % Record::Size == 0;
}

// Writes the records, replacing the file atomically.
template <typename Record> bool write(const QString& path, const QList<Record>& records) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const auto& record : records) {
        const QByteArray bytes = record.toBytes();
        if (file.write(bytes) != bytes.size())
            return false;
    }
    return file.commit();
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
