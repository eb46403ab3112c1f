#pragma once

#include <QString>

// An advisory lock (flock) that every program instance takes before it reads a shared file to
// change it, so that two changes never start from the same old content. The lock is held on a
// lock file beside the file ("<name>.lock"), which stays: a file that is replaced by a rename
// cannot carry the lock itself. Held from construction until destruction; waits while another
// instance holds it.
class FileLock {
public:
    explicit FileLock(const QString& lockedFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the lock file could not be made (a folder that takes no new files): the
    // change then goes on unlocked, as it did before there was a lock.
    bool isLocked() const { return m_fd >= 0; }

    static QString lockFileOf(const QString& lockedFile) {
        return lockedFile + QStringLiteral(".lock");
    }

private:
    int m_fd = -1;
};
