#pragma once

#include <QString>

class QIODevice;
struct ProjectRecord;
class TCustomerSettings;

// Project files (".pfr"): one ProjectRecord, no header, and after it the project's trailer
// (ProjectTrailer), which readers of the record alone skip.

// Writes the project's record and its trailer, stamped with this program's name and version,
// replacing the file atomically: on any failure (folder not writable, disk full, a
// write-protected file) the file that was there is unchanged. Returns false and a description
// in `error` then.
bool WriteProjectFile(const QString& fileName, const TCustomerSettings& project,
                      QString* error = nullptr);
// The record alone, as files were before the trailer.
bool WriteProjectFile(const QString& fileName, const ProjectRecord& record,
                      QString* error = nullptr);

// Why a project file could not be read.
enum class ProjectReadFailure { None, Unreadable, TooShort };

// Reads the first record of the file into the settings' record and the trailer after it into
// the settings' trailer (every value absent when there is none); whatever else follows is
// ignored. A missing, unreadable or too short file returns false with a description in
// `error` (and the kind of failure in `failure`), and the settings are left as they were.
bool ReadProjectFile(const QString& fileName, TCustomerSettings& settings, QString* error = nullptr,
                     ProjectReadFailure* failure = nullptr);

// The same from a device; `fileName` only names the file in `error`. Reads no more than the
// record and a trailer's header and capped payload.
bool ReadProjectFile(QIODevice& device, const QString& fileName, TCustomerSettings& settings,
                     QString* error = nullptr, ProjectReadFailure* failure = nullptr);

// What the trailer names as the writer: "Kryonvel" and this program's version.
QString ProjectWriterName();
