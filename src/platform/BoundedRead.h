#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QFile;

// Opening and reading files that come from outside the program. Only regular files (links
// followed) are opened: a FIFO would block the program until someone writes into it, and a
// device such as /dev/zero never ends, so both are refused at once, as are folders and sockets.
// Reading stops at a cap that fits the file's format, so a huge or endless file costs neither
// the memory nor the time to read it.
namespace BoundedRead {

// Opens `path` read-only when it names a regular file. On failure the file stays closed and
// `reason` (when given) says why, without the path. The file is opened by its descriptor, so
// its fileName() is empty.
bool open(QFile& file, const QString& path, QString* reason = nullptr);

struct Content {
    bool ok = false;
    QByteArray bytes;
    QString reason; // why the file was refused, without the path; empty when ok
};

// Reads a regular file whole when it holds at most `maxBytes`. A larger file is refused by its
// size before anything is read, and one that grows while it is read once the cap is passed.
Content readAll(const QString& path, qint64 maxBytes);

// The reason given for a file larger than `maxBytes`.
QString tooLargeReason(qint64 maxBytes);

} // namespace BoundedRead
