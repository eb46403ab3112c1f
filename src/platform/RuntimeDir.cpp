#include "platform/RuntimeDir.h"

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

void EnsureRuntimeDir() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray dir = QFile::encodeName(QDir::tempPath()) + "/runtime-" +
                           QByteArray::number(static_cast<qulonglong>(getuid()));
    mkdir(dir.constData(), 0700);
    struct stat info {};
    // Only a folder of our own that nobody else can enter will do; otherwise Qt decides.
    if (lstat(dir.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        return;
    if ((info.st_mode & 0777) != 0700 && chmod(dir.constData(), 0700) != 0)
        return;
    qputenv("XDG_RUNTIME_DIR", dir);
}
