#pragma once

#include "productdata/OperatingEnvelope.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The operating envelope of a series as a text file beside its limits picture: the picture's
// name with the extension ".env" in the picture folder. UTF-8, one corner per line as
// "t0 tc" in °C with a decimal point, in order around the polygon; "#" starts a comment.
// The file is optional: without it only the rectangle of the record's limits counts.
namespace EnvelopeFile {

inline constexpr qint64 MaxFileSize = 64 * 1024;
inline constexpr int MinCorners = 3;
inline constexpr int MaxCorners = 100;

struct Result {
    std::optional<OperatingEnvelope> Envelope; // absent when there is no file or it is refused
    QString Error;                             // why a file was refused; empty otherwise
};

// The envelope of a file's content, or the first reason it is refused ("line 4: ...").
Result parse(const QByteArray& bytes);

// The name of the envelope file of a limits picture ("Lim134a.jpg" gives "Lim134a.env");
// empty for an empty picture name.
QString nameFor(const QString& pictureName);

// Reads the envelope of the limits picture `pictureName` from `imageFolder`. A missing file is
// no error; a name that would leave the folder counts as missing.
Result read(const QString& imageFolder, const QString& pictureName);

// The file content of `envelope`, headed by comment lines naming `title`.
QByteArray write(const OperatingEnvelope& envelope, const QString& title);

} // namespace EnvelopeFile
