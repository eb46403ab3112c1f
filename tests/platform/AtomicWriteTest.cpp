#include "platform/AtomicWrite.h"
#include "platform/FileSystem.h"
#include "support/FileContents.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using kvtest::TempDir;

namespace {

QString pathIn(const TempDir& dir, const char* name) {
    return QString::fromStdString(dir.file(name).string());
}

QStringList entriesOf(const TempDir& dir) {
    return QDir(QString::fromStdString(dir.str()))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Files this process writes may not grow beyond `limit` bytes while it lives: a write past it
// fails as on a full disk, for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        lowered.rlim_cur = limit;
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

} // namespace

TEST(AtomicWrite, WritesExactlyTheBytesGivenAndKeepsThePermissions) {
    TempDir dir;
    QByteArray bytes;
    for (int i = 0; i < 3 * 256; ++i)
        bytes.append(static_cast<char>(i % 256)); // every byte value, NUL and CR LF included
    const QString path = pathIn(dir, "New.bin");
    const AtomicWriteResult created = writeFileAtomically(path, bytes);
    ASSERT_TRUE(created.ok()) << created.message(path).toStdString();
    EXPECT_EQ(kvtest::fileBytes(path, "<unreadable>"), bytes);
    EXPECT_TRUE(created.message(path).isEmpty());

    // A shorter content replaces a longer one completely, and the file keeps its mode.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(path, QByteArray("short")).ok());
    EXPECT_EQ(kvtest::fileBytes(path, "<unreadable>"), QByteArray("short"));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    ASSERT_TRUE(writeFileAtomically(path, QByteArray()).ok());
    EXPECT_EQ(kvtest::fileBytes(path, "<unreadable>"), QByteArray());
    EXPECT_EQ(entriesOf(dir), QStringList{QStringLiteral("New.bin")});
}

TEST(AtomicWrite, AWriteProtectedFileIsRefusedAndLeftAlone) {
    TempDir dir;
    const QString path = pathIn(dir, "Locked.ini");
    dir.write("Locked.ini", "old");
    ASSERT_TRUE(FileSystem::setReadOnly(path, true));
    const AtomicWriteResult result = writeFileAtomically(path, QByteArray("new"));
    EXPECT_EQ(result.status, AtomicWriteResult::Status::ReadOnly);
    EXPECT_EQ(result.message(path),
              QDir::toNativeSeparators(path) + QStringLiteral(": the file is write-protected."));
    EXPECT_EQ(kvtest::fileBytes(path, "<unreadable>"), QByteArray("old"));
    EXPECT_TRUE(FileSystem::isReadOnly(path));
    EXPECT_EQ(entriesOf(dir), QStringList{QStringLiteral("Locked.ini")});
}

TEST(AtomicWrite, AFailingWriteKeepsTheOldFileAndLeavesNothingBehind) {
    TempDir dir;
    const QString path = pathIn(dir, "Register.dat");
    dir.write("Register.dat", "old content");
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        const AtomicWriteResult result = writeFileAtomically(path, QByteArray(64 * 1024, 'x'));
        EXPECT_EQ(result.status, AtomicWriteResult::Status::Failed);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_TRUE(
            result.message(path).startsWith(QDir::toNativeSeparators(path) + QStringLiteral(": ")));
    }
    EXPECT_EQ(kvtest::fileBytes(path, "<unreadable>"), QByteArray("old content"));
    EXPECT_EQ(entriesOf(dir), QStringList{QStringLiteral("Register.dat")});
}

TEST(AtomicWrite, WhatCannotBeOpenedOrReplacedIsAFailureWithItsReason) {
    TempDir dir;
    // No folder to write the temporary file into.
    const QString missing = pathIn(dir, "no/such/folder/P.pfr");
    const AtomicWriteResult noFolder = writeFileAtomically(missing, QByteArray("x"));
    EXPECT_EQ(noFolder.status, AtomicWriteResult::Status::Failed);
    EXPECT_FALSE(noFolder.reason.isEmpty());

    // A folder in the target's place is not replaced by a file.
    ASSERT_TRUE(QDir(QString::fromStdString(dir.str())).mkdir(QStringLiteral("Taken")));
    dir.write("Taken/inside.txt", "kept");
    const QString taken = pathIn(dir, "Taken");
    EXPECT_EQ(writeFileAtomically(taken, QByteArray("x")).status,
              AtomicWriteResult::Status::Failed);
    EXPECT_EQ(kvtest::fileBytes(pathIn(dir, "Taken/inside.txt"), "<unreadable>"),
              QByteArray("kept"));
    EXPECT_EQ(entriesOf(dir), QStringList{QStringLiteral("Taken")});
}

// Guards against device files and pipes replaced by a regular file (as root, `--pdf /dev/null`
// turned /dev/null into a PDF file).
TEST(AtomicWrite, ADeviceOrAPipeIsWrittenInPlaceAndNeverReplaced) {
    const auto kindOf = [](const QString& path) {
        struct stat st {};
        return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
    };
    TempDir dir;
    // Root could replace the machine's own devices, so it writes to copies of them.
    const auto device = [&](const char* name, unsigned minor) {
        const QString copy = pathIn(dir, name);
        if (geteuid() == 0 &&
            mknod(QFile::encodeName(copy).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0)
            return copy;
        return QStringLiteral("/dev/") + QLatin1String(name);
    };
    const QString null = device("null", 3);
    const QString full = device("full", 7);
    EXPECT_TRUE(writeFileAtomically(null, QByteArray(5000, 'x')).ok());
    EXPECT_EQ(kindOf(null), mode_t(S_IFCHR));

    // The full device fails every write as a full disk does.
    const AtomicWriteResult filled = writeFileAtomically(full, "x");
    EXPECT_EQ(filled.status, AtomicWriteResult::Status::Failed);
    EXPECT_FALSE(filled.reason.isEmpty());
    EXPECT_EQ(kindOf(full), mode_t(S_IFCHR));

    const QString fifo = pathIn(dir, "pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Nobody reads: refused at once instead of waiting for a reader for ever.
    const AtomicWriteResult unread = writeFileAtomically(fifo, "lost");
    EXPECT_EQ(unread.status, AtomicWriteResult::Status::Failed);
    EXPECT_EQ(unread.reason, QStringLiteral("the pipe has no reader; nothing was written."));
    // With a reader, the bytes go through the pipe.
    const int reader = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(writeFileAtomically(fifo, "through").ok());
    char got[16] = {};
    EXPECT_EQ(read(reader, got, sizeof got), 7);
    EXPECT_STREQ(got, "through");
    // The reader went away: a failure with its reason, not the end of the program.
    close(reader);
    EXPECT_EQ(writeFileAtomically(fifo, "x").status, AtomicWriteResult::Status::Failed);
    EXPECT_EQ(kindOf(fifo), mode_t(S_IFIFO));
}

// Guards against "Permission denied" for a writable file in a folder that takes no new files.
TEST(AtomicWrite, AWritableFileInAClosedFolderIsWrittenInPlace) {
    TempDir dir;
    const QString folder = pathIn(dir, "closed");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/Kryonvel.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a longer old content than the new one");
    }
    // Root writes into any folder, so the write runs as another user there.
    const bool asRoot = geteuid() == 0;
    const uid_t user = 65534;
    if (asRoot) {
        ASSERT_EQ(chmod(dir.str().c_str(), 0755), 0);
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), user, user), 0);
    }
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    int written = -1;
    if (asRoot) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool ok =
                setgid(user) == 0 && setuid(user) == 0 && writeFileAtomically(path, "new").ok();
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        written = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else {
        written = writeFileAtomically(path, "new").ok() ? 0 : 1;
    }
    chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(kvtest::fileBytes(path, "<unreadable>"), QByteArray("new"));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Kryonvel.ini")});
}
