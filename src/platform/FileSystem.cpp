#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

QStringList components(const QString& relative) {
    QString r = relative;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return r.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The real name of `name` inside `dir`: the exact name when it exists, otherwise the first
// entry that matches without regard to case.
QString matchEntry(const QString& dir, const QString& name) {
    if (QFileInfo::exists(dir + QLatin1Char('/') + name))
        return name;
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    return {};
}

QString stripSlash(const QString& folder) {
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QLatin1Char('/')))
        f.chop(1);
    return f;
}

} // namespace

namespace FileSystem {

bool staysInside(const QString& relative) {
    QString r = relative;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (r.startsWith(QLatin1Char('/')) || (r.size() >= 2 && r[1] == QLatin1Char(':')))
        return false;
    for (const QString& c : components(r)) {
        if (c == QLatin1String(".."))
            return false;
    }
    return true;
}

QString findInFolder(const QString& folder, const QString& relative) {
    if (!staysInside(relative) || folder.isEmpty())
        return {};
    QString current = stripSlash(folder);
    const QStringList parts = components(relative);
    if (parts.isEmpty())
        return {};
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        const QString real = matchEntry(current, part);
        if (real.isEmpty())
            return {};
        current += QLatin1Char('/') + real;
    }
    return current;
}

QString resolveInFolder(const QString& folder, const QString& relative) {
    if (!staysInside(relative) || folder.isEmpty())
        return {};
    QString current = stripSlash(folder);
    bool missing = false;
    for (const QString& part : components(relative)) {
        if (part == QLatin1String("."))
            continue;
        QString real;
        if (!missing)
            real = matchEntry(current, part);
        if (real.isEmpty()) {
            missing = true;
            real = part;
        }
        current += QLatin1Char('/') + real;
    }
    return current;
}

bool exists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool isReadOnly(const QString& path) {
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return (st.st_mode & S_IWUSR) == 0;
}

bool setReadOnly(const QString& path, bool readOnly) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (stat(native.constData(), &st) != 0)
        return false;
    mode_t mode = st.st_mode & 07777;
    mode = readOnly ? (mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
    return chmod(native.constData(), mode) == 0;
}

QString programFolder() {
    // Without an application object, the folder of the executable itself (never the current
    // folder).
    QString dir = QCoreApplication::instance()
                      ? QCoreApplication::applicationDirPath()
                      : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!QCoreApplication::instance())
        dir = QFileInfo(dir).absolutePath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

} // namespace FileSystem
