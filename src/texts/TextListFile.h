#pragma once

#include "texts/Language.h"

#include <QString>

class MessageService;
class QIODevice;
class TextList;

// Text list files (LDesc<n>.kvn, LComm<n>.kvn): a bare sequence of 264-byte records, each
// 4 reserved bytes, a signed 32-bit little-endian text number and a length-prefixed text of up
// to 255 CP1252 characters. Trailing bytes that do not fill a record are not read.
namespace TextListFile {

inline constexpr int kRecordSize = 264;
inline constexpr int kNumberOffset = 4;
inline constexpr int kTextOffset = 8;
inline constexpr int kTextCapacity = 255;
// Text numbers above this are treated like negative ones (skipped): no catalogue comes near
// it, and a damaged number must not make the list grow without bound.
inline constexpr int kMaxTextNumber = 999999;
// A list holds a few hundred texts; a file of more records than this (4.3 MB) is damaged or
// not a text list, and is refused rather than read on (a link to /dev/zero never ends).
inline constexpr int kMaxRecords = 16384;

// Reads records from `device` into `list` (which the caller has prepared). Returns false on a
// read failure or when the device holds more than kMaxRecords records; the entries read
// before it stay.
bool read(QIODevice& device, TextList& list);

// "<folder>/<baseName><language>.kvn", the name found without regard to case when it exists.
QString path(const QString& dataFolder, const QString& baseName, int language);

} // namespace TextListFile

// Loads a text list file into `list`. Returns true when the file exists and was read without
// an input/output failure. Otherwise shows the error box (file missing, or "IO-" for a read
// failure, in `language`), keeps what was read and makes entry 0 "Error".
bool LoadTextList(const QString& fileName, TextList& list, MessageService& messages,
                  Language language);

// Loads the description texts (LDesc) and then the comment texts (LComm) of `language` from
// the data folder. Returns true when both loaded.
bool LoadDescriptionTexts(const QString& dataFolder, Language language, TextList& descriptions,
                          TextList& comments, MessageService& messages);
