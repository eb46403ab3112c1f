#pragma once

#include <QString>

class QIODevice;
struct ProjectRecord;
class TCustomerSettings;

// Project files (".pfr"): exactly one ProjectRecord, no header.

// Writes the record, replacing the file atomically: on any failure (folder not writable, disk
// full, a write-protected file) the file that was there is unchanged. Returns false and a
// description in `error` then.
bool WriteProjectFile(const QString& fileName, const ProjectRecord& record,
                      QString* error = nullptr);

// Reads the first record of the file into the settings' record; whatever follows it is ignored.
// A missing, unreadable or too short file returns false with a description in `error`, and the
// settings are left as they were.
bool ReadProjectFile(const QString& fileName, TCustomerSettings& settings,
                     QString* error = nullptr);

// The same from a device; `fileName` only names the file in `error`. Reads no more than the
// first record.
bool ReadProjectFile(QIODevice& device, const QString& fileName, TCustomerSettings& settings,
                     QString* error = nullptr);
