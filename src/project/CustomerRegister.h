#pragma once

#include "project/CustomerRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// The customer register: the customers the user keeps, in the order of the register file. The
// file is a plain sequence of 2048-byte customer records; an empty register has no file.
class CustomerRegister {
public:
    // The register file of a program folder, found there without regard to case.
    static QString fileIn(const QString& programFolder);

    // A register file with more customers is not read (it is no register of ours, or damaged),
    // and it is not replaced either.
    static constexpr qsizetype MaxEntries = 10000;

    explicit CustomerRegister(QString fileName = {}) : m_fileName(std::move(fileName)) {}

    const QString& fileName() const { return m_fileName; }

    // Reads the register file; no file is an empty register. A file that cannot be read to the
    // end keeps the whole records before the failure (a partly written last record is dropped)
    // and returns false with a description in `error`.
    // A file of more than MaxEntries records is refused: the register stays empty, load returns
    // false, and save() leaves the file alone.
    bool load(QString* error = nullptr);
    // The same from a device; fileName() names the file in `error`.
    bool load(QIODevice& device, QString* error = nullptr);

    // The whole records of `bytes` (none beyond MaxEntries records); `complete` tells whether
    // they were all there was.
    static QList<CustomerRecord> parse(const QByteArray& bytes, bool* complete = nullptr);
    static QByteArray serialize(const QList<CustomerRecord>& entries);

    const QList<CustomerRecord>& entries() const { return m_entries; }
    qsizetype count() const { return m_entries.size(); }
    QStringList names() const;

    // Names and phone numbers are matched ignoring the case of the letters a to z only; other
    // letters (umlauts, accents) must match exactly.
    static bool sameText(const QString& a, const QString& b);
    // The first entry with the record's name and phone, or -1.
    int find(const CustomerRecord& record) const;
    // Replaces the first entry with the record's name and phone, or appends the record. Returns
    // the entry's index; `appended` tells which of the two happened.
    int store(const CustomerRecord& record, bool* appended = nullptr);
    // Removes an entry; the following ones move up. False for an index outside the register.
    bool erase(int index);

    // Writes every entry to the register file, replacing it atomically, or deletes the file
    // when the register is empty. A write-protected file is neither replaced nor deleted. On
    // failure the file is as it was and `error` says why.
    bool save(QString* error = nullptr) const;

    // One change to the register as it is on disk, so that a change another window or program
    // instance saved in the meantime is kept: under the register's file lock
    // (platform/FileLock.h) the file is read again, `change` is applied to what it holds, and
    // the result is saved. Afterwards entries() are what the file holds. False, with `error`
    // set, when the file could not be read or written; the file is then unchanged (and
    // entries() hold the change all the same, as a failed save() leaves them).
    bool update(const std::function<void(CustomerRegister&)>& change, QString* error = nullptr);

private:
    QString m_fileName;
    QList<CustomerRecord> m_entries;
    bool m_refused = false;    // the file was too large to be read
    bool m_unreadable = false; // the file could not be opened or read to the end
};
