#pragma once

#include "texts/Language.h"

#include <QString>
#include <QStringList>

class IniFile;
struct ProgramPaths;

// The free text of a tender, one template file per language. Its name is a setting anyone may
// edit, so only a bare file name is taken, and only inside the program folder and its data,
// picture, project and fluid folders.
namespace TenderTemplate {

// Templates are a page or two of text; a larger file is not one.
inline constexpr qint64 kMaxFileSize = 1024 * 1024;

// "TF<language>" of [Tender], default "kvnten<language>.txt".
QString fileName(const IniFile& settings, Language language);

// True for a file name without any folder: no "/" or "\", not "." or "..", no control
// characters.
bool isBareFileName(const QString& name);

// The first existing file of that name in the program folder, then in "Kvn", "Image",
// "Projects" and "Reflibs" (names matched without regard to case). Empty when there is none or
// the name is not a bare file name.
QString find(const QString& programFolder, const QString& name);

struct Lines {
    QStringList lines;
    QString path;  // the file read (empty when none was found)
    QString error; // the file exists but could not be read
};

// The lines of the language's template (UTF-8, else Windows-1252; a final line end starts no
// further line). No file gives no lines and no error.
Lines load(const QString& programFolder, const IniFile& settings, Language language);
Lines read(const QString& path);

} // namespace TenderTemplate
