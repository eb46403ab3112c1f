#pragma once

#include <QString>

// The three kinds of file a tender text is saved as: RTF, RTF under a ".doc" name (which
// word processors open as RTF), and plain text.
enum class TenderFileType { Rtf, Doc, Text };

namespace TenderFileName {

// "rtf", "doc" or "txt".
QString suffix(TenderFileType type);

// The name a document of `type` is saved under. Only the file name's own last suffix is
// looked at, never a folder's: a suffix of one of the three kinds ("rtf", "doc", "txt" in
// any case) or an empty one after a final dot is replaced; any other is part of the name and
// the suffix is appended ("offer.final" -> "offer.final.rtf", "a.b/c" -> "a.b/c.rtf").
QString replaceSuffix(const QString& fileName, TenderFileType type);

// True when saving under `target` would replace an existing file the user has not been asked
// about: the save dialog asks for the name chosen there, not for the one the suffix rule
// made of it.
bool needsOverwriteQuestion(const QString& chosen, const QString& target);

} // namespace TenderFileName
