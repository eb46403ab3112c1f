#pragma once

#include "platform/IniFile.h"
#include "texts/Language.h"

#include <QString>
#include <QStringList>

// The projects last opened or saved, newest first, as the File menu offers them again. The
// settings file keeps them in a section of their own, [RecentProjects] with the keys File1 to
// File4, so that the list outlives the run and every running program sees the others' entries.
namespace RecentProjects {

inline constexpr int Capacity = 4;

// The stored list: absolute file names, empty and repeated entries dropped, at most Capacity.
QStringList read(const IniFile& settings);
// `list` with `file` (made absolute) in front and no longer at its earlier place, cut to
// Capacity.
QStringList with(QStringList list, const QString& file);
QStringList without(QStringList list, const QString& file);
// Replaces the stored list with `list` in one write; false when the file could not be written.
bool write(IniFile& settings, const QStringList& list);

// Why a file of the list was dropped: it no longer exists.
QString missingMessage(Language language, const QString& file);

} // namespace RecentProjects
