#pragma once

#include <QByteArray>
#include <QString>

// How replacing a file's content ended.
struct AtomicWriteResult {
    enum class Status {
        Written,  // the file now holds the new content
        ReadOnly, // the file is write-protected and was left alone
        Failed,   // opening, writing or replacing failed; the old file is unchanged
    };

    Status status = Status::Written;
    QString reason; // the system's reason when Failed

    bool ok() const { return status == Status::Written; }
    // "<path>: the file is write-protected." or "<path>: <reason>", the path shown with native
    // separators.
    QString message(const QString& path) const;
};

// Replaces the content of `path` by `bytes`, or creates the file. The bytes go to a temporary
// file in the same folder, which takes the place of the old file only when every step
// succeeded, so a failure never leaves a half-written file behind. A file whose owner-write bit
// is clear counts as write-protected and is not replaced, although a rename could replace it.
AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes);
