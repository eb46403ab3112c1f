#pragma once

#include "units/UnitDefinitionRecord.h"

#include <QByteArray>
#include <QString>
#include <vector>

class QIODevice;

// What could be taken from a units definition file: its whole records in file order, at most
// MaxRecords of them, and what went wrong on the way.
struct UnitsFileContent {
    std::vector<UnitDefinitionRecord> records;
    // The file could not be opened or read, or it ends in the middle of a record.
    bool readFailed = false;
    QString failure;
    // Records beyond MaxRecords (a trailing partial record among them counts as one).
    int ignoredRecords = 0;
};

// The units definition file UNITS31.xxx: a bare sequence of 252-byte records, no header.
namespace UnitsFile {

constexpr int MaxRecords = 20;

UnitsFileContent parse(const QByteArray& bytes);
UnitsFileContent read(const QString& path);
UnitsFileContent read(QIODevice& device);

// Writes the records in the given order, replacing the file atomically. Returns false (and the
// reason in `error`) when the file could not be written; an existing file is then unchanged.
bool write(const QString& path, const std::vector<UnitDefinitionRecord>& records,
           QString* error = nullptr);

} // namespace UnitsFile
