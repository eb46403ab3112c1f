#pragma once

#include <QString>

// File system helpers that stand in for the Windows behaviour the data files were made for:
// names that differ only in case find each other, "\" separates folders, and names taken from
// data or settings never leave the folder they are resolved in.
namespace FileSystem {

// Resolves `relative` (separators "/" or "\") inside `folder`, matching every component without
// regard to case when no exact match exists. Returns the full path of the existing entry, or an
// empty string when it does not exist or when the name is absolute or contains "..".
QString findInFolder(const QString& folder, const QString& relative);

// Like findInFolder, but when nothing exists returns the path the name would have inside the
// folder (existing components with their real case, the rest as given). Empty when the name
// would leave the folder.
QString resolveInFolder(const QString& folder, const QString& relative);

// True when `relative` stays inside its folder: not absolute, no ".." component.
bool staysInside(const QString& relative);

bool exists(const QString& path);

// The read-only attribute is the owner-write permission bit. Root can write to any file, so
// access() would never report a read-only file.
bool isReadOnly(const QString& path);
bool setReadOnly(const QString& path, bool readOnly);

// Folder of the running executable with a trailing "/"; all program paths are built from it.
QString programFolder();

} // namespace FileSystem
