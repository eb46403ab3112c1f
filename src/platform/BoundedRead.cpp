#include "BoundedRead.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BoundedRead {

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

bool setReason(QString* reason, const QString& text) {
    if (reason)
        *reason = text;
    return false;
}

} // namespace

QString tooLargeReason(qint64 maxBytes) {
    return QStringLiteral("larger than %1 bytes, more than a file of its kind holds").arg(maxBytes);
}

bool open(QFile& file, const QString& path, QString* reason) {
    if (path.isEmpty())
        return setReason(reason, QStringLiteral("no file name given"));
    // O_NONBLOCK: opening a FIFO without a writer must not wait; the kind is checked on the
    // opened descriptor, so the file cannot be swapped between the check and the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return setReason(reason, systemReason(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return setReason(reason, systemReason(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return setReason(
            reason,
            QStringLiteral("%1, not a regular file; it is not read").arg(kindOf(info.st_mode)));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return setReason(reason, file.errorString());
    }
    return true;
}

Content readAll(const QString& path, qint64 maxBytes) {
    Content content;
    QFile file;
    if (!open(file, path, &content.reason))
        return content;
    if (file.size() > maxBytes) {
        content.reason = tooLargeReason(maxBytes);
        return content;
    }
    content.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        content.bytes.clear();
        content.reason = file.errorString();
        return content;
    }
    if (content.bytes.size() > maxBytes) {
        content.bytes.clear();
        content.reason = tooLargeReason(maxBytes);
        return content;
    }
    content.ok = true;
    return content;
}

} // namespace BoundedRead
