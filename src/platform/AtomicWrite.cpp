#include "platform/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

AtomicWriteResult failed(const QString& reason) {
    return {AtomicWriteResult::Status::Failed, reason};
}

AtomicWriteResult failedWith(int error) {
    return failed(QString::fromLocal8Bit(std::strerror(error)));
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now: on some file systems the last error only shows here.
    int close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// A write to a pipe whose reader has gone raises SIGPIPE, which would end the program; while
// this lives, the signal is held back for this thread and the write fails with EPIPE instead.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~PipeSignalHeld() {
        if (!m_wasPending) {
            const timespec none{0, 0};
            while (sigtimedwait(&m_pipe, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t m_pipe{};
    sigset_t m_old{};
    bool m_wasPending = false;
};

// Writes every byte from `offset` on (-1: at the current position); 0 or the error.
int writeAll(int fd, const QByteArray& bytes, off_t offset = -1) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n =
            offset < 0 ? ::write(fd, data, size_t(left)) : ::pwrite(fd, data, size_t(left), offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        left -= n;
        if (offset >= 0)
            offset += n;
    }
    return 0;
}

// fsync, where the file kind has none (a terminal, a pipe) counting as done.
int syncToDisk(int fd) {
    if (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS || errno == ENOTSUP)
        return 0;
    return errno;
}

mode_t creationMask() {
    // Read, not set and restored: umask() is process-wide and other threads create files too.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:"))
                return mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
        }
    }
    return 022;
}

// A device or a pipe takes the bytes where it is; it is never replaced by a file.
AtomicWriteResult writeToDevice(const QByteArray& native, const QByteArray& bytes, bool pipe) {
    Descriptor fd(
        ::open(native.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | (pipe ? O_NONBLOCK : 0)));
    if (!fd.valid()) {
        if (pipe && errno == ENXIO)
            return failed(QStringLiteral("the pipe has no reader; nothing was written."));
        return failedWith(errno);
    }
    if (pipe)
        ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    PipeSignalHeld held;
    if (const int error = writeAll(fd.get(), bytes); error != 0)
        return failedWith(error);
    if (const int error = syncToDisk(fd.get()); error != 0)
        return failedWith(error);
    if (const int error = fd.close(); error != 0)
        return failedWith(error);
    return {};
}

// A file in a folder that takes no new files: overwritten in place. The space is reserved
// before the first byte is written, so that a full disk leaves the old content as it was.
AtomicWriteResult overwriteInPlace(const QByteArray& native, const QByteArray& bytes) {
    Descriptor fd(::open(native.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        return failedWith(errno);
    if (!bytes.isEmpty()) {
        const int reserved = ::posix_fallocate(fd.get(), 0, off_t(bytes.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            return failedWith(reserved);
    }
    if (const int error = writeAll(fd.get(), bytes, 0); error != 0)
        return failedWith(error);
    if (::ftruncate(fd.get(), off_t(bytes.size())) != 0)
        return failedWith(errno);
    if (const int error = syncToDisk(fd.get()); error != 0)
        return failedWith(error);
    if (const int error = fd.close(); error != 0)
        return failedWith(error);
    return {};
}

// The new content beside the target, renamed over it when it is complete on the disk.
// `existing` is the target's state when it exists, else null.
AtomicWriteResult replaceByRename(const QString& target, const QByteArray& bytes,
                                  const struct stat* existing) {
    const QFileInfo info(target);
    const QByteArray native = QFile::encodeName(target);
    // A leading dot keeps the unfinished file out of sight of file dialogs.
    QByteArray temporary = QFile::encodeName(info.absolutePath()) + "/." +
                           QFile::encodeName(info.fileName()).left(200) + ".XXXXXX";
    const int created = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (created < 0) {
        const int error = errno;
        if (existing && (error == EACCES || error == EPERM || error == EROFS))
            return overwriteInPlace(native, bytes);
        return failedWith(error);
    }
    Descriptor fd(created);
    const auto abandon = [&](int error) {
        ::unlink(temporary.constData());
        return failedWith(error);
    };
    if (const int error = writeAll(fd.get(), bytes); error != 0)
        return abandon(error);
    if (::fsync(fd.get()) != 0)
        return abandon(errno);
    if (existing) {
        // Owner and group can only be kept by root; the mode is kept by everyone.
        if (::fchown(fd.get(), existing->st_uid, existing->st_gid) != 0) {
            // Not the owner: the file becomes the writer's, as any new file would.
        }
    }
    if (::fchmod(fd.get(), existing ? existing->st_mode & 07777 : 0666 & ~creationMask()) != 0)
        return abandon(errno);
    if (const int error = fd.close(); error != 0)
        return abandon(error);
    if (::rename(temporary.constData(), native.constData()) != 0)
        return abandon(errno);
    // The rename itself reaches the disk with the folder.
    Descriptor folder(::open(QFile::encodeName(info.absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
    return {};
}

} // namespace

QString AtomicWriteResult::message(const QString& path) const {
    const QString shown = QDir::toNativeSeparators(path);
    switch (status) {
    case Status::Written:
        return QString();
    case Status::ReadOnly:
        return QStringLiteral("%1: the file is write-protected.").arg(shown);
    case Status::Failed:
        break;
    }
    return QStringLiteral("%1: %2").arg(shown, reason);
}

AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return failed(QStringLiteral("no file name given."));
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) {
        if (errno != ENOENT)
            return failedWith(errno);
        // A new file, or a symbolic link to a file not made yet: the link stays a link.
        const QFileInfo link(path);
        return replaceByRename(link.isSymLink() ? link.symLinkTarget() : path, bytes, nullptr);
    }
    if (S_ISCHR(st.st_mode))
        return writeToDevice(native, bytes, false);
    if (S_ISFIFO(st.st_mode))
        return writeToDevice(native, bytes, true);
    if (S_ISDIR(st.st_mode))
        return failed(QStringLiteral("this is a folder; it is not replaced by a file."));
    if (!S_ISREG(st.st_mode))
        return failed(QStringLiteral("this is not an ordinary file; it is not replaced."));
    // Write protection set by the user holds as it did when files were overwritten in place.
    if ((st.st_mode & S_IWUSR) == 0)
        return {AtomicWriteResult::Status::ReadOnly, QString()};
    return replaceByRename(QFileInfo(path).canonicalFilePath(), bytes, &st);
}
