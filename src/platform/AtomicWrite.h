#pragma once

#include <QByteArray>
#include <QString>

// How replacing a file's content ended.
struct AtomicWriteResult {
    enum class Status {
        Written,  // the file now holds the new content
        ReadOnly, // the file is write-protected and was left alone
        Failed,   // opening, writing or replacing failed, or the target was refused; the old
                  // file is unchanged
    };

    Status status = Status::Written;
    QString reason; // the system's reason (or why the target was refused) when Failed

    bool ok() const { return status == Status::Written; }
    // "<path>: the file is write-protected." or "<path>: <reason>", the path shown with native
    // separators.
    QString message(const QString& path) const;
};

// Replaces the content of `path` by `bytes`, or creates the file. Every file the program writes
// goes through here.
//
// An ordinary file: the bytes go to a temporary file in the same folder, which is flushed to
// the disk and takes the place of the old file only when every step succeeded, so a full disk
// or any other failure leaves the old file as it was. The new file keeps the old one's
// permissions; a symbolic link is written through to the file it names. When the folder does
// not let a temporary file be made, a writable file is overwritten in place, its space reserved
// first so that a full disk still leaves it unchanged.
//
// Not an ordinary file: a character device (/dev/null, a terminal) or a pipe with a reader is
// written in place and never replaced; a pipe without a reader, a folder, a block device or a
// socket is refused.
//
// A file whose owner-write bit is clear counts as write-protected and is not replaced, although
// a rename could replace it.
AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes);
