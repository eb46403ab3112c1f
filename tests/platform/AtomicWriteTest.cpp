#include "platform/AtomicWrite.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using kvtest::TempDir;

namespace {

QString pathIn(const TempDir& dir, const char* name) {
    return QString::fromStdString(dir.file(name).string());
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entriesOf(const TempDir& dir) {
    return QDir(QString::fromStdString(dir.str()))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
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
    EXPECT_EQ(contentOf(path), bytes);
    EXPECT_TRUE(created.message(path).isEmpty());

    // A shorter content replaces a longer one completely, and the file keeps its mode.
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(path, QByteArray("short")).ok());
    EXPECT_EQ(contentOf(path), QByteArray("short"));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    ASSERT_TRUE(writeFileAtomically(path, QByteArray()).ok());
    EXPECT_EQ(contentOf(path), QByteArray());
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
    EXPECT_EQ(contentOf(path), QByteArray("old"));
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
    EXPECT_EQ(contentOf(path), QByteArray("old content"));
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
    EXPECT_EQ(contentOf(pathIn(dir, "Taken/inside.txt")), QByteArray("kept"));
    EXPECT_EQ(entriesOf(dir), QStringList{QStringLiteral("Taken")});
}
