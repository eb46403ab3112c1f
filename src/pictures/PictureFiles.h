#pragma once

#include "pictures/ProductPicture.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// Finding and loading the pictures that product records name. Names are looked up in the
// picture folder only, without regard to case; a name that would leave the folder counts as
// missing.
namespace PictureFiles {

// Files larger than this are not read as pictures.
inline constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

// The file a record's picture name refers to, or an empty string when there is none: names
// shorter than four characters name nothing; a missing "x.jpg" falls back to "x.wmf".
QString find(const QString& imageFolder, const QString& name);

struct Loaded {
    ProductPicture picture; // null on failure
    QString path;           // the file read, empty when none was found
    QString error;          // why there is no picture
    bool damaged = false;   // drawn from a damaged file as far as it goes
};

// A JPEG or Windows metafile from its bytes, recognised by content.
Loaded decode(const QByteArray& data);
Loaded loadFile(const QString& path);
Loaded load(const QString& imageFolder, const QString& name);

// The picture, or the placeholder of `placeholderSize` laid out for `dialogSize` when the file
// is missing or cannot be read.
ProductPicture loadOrPlaceholder(const QString& imageFolder, const QString& name,
                                 QSize placeholderSize, QSize dialogSize);

} // namespace PictureFiles
