#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// What a test reads back from a file the program wrote.
namespace kvtest {

// The file's bytes; `unreadable` when it cannot be opened, so that a test can tell a missing
// file from an empty one where that matters.
inline QByteArray fileBytes(const QString& path, const QByteArray& unreadable = {}) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : unreadable;
}

// The file's text read as UTF-8; empty when it cannot be opened.
inline QString fileText(const QString& path) {
    return QString::fromUtf8(fileBytes(path));
}

} // namespace kvtest
