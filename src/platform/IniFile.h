#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A settings file with Windows profile semantics: section and key names match without regard
// to case, the file order of sections and keys is kept, a write changes one value in place or
// appends it, and comments and unknown lines survive every write. Each line is read as UTF-8
// where it is valid UTF-8 and as Windows-1252 otherwise; a line the program changes is written
// in UTF-8, every other line keeps its bytes. Every write replaces the file atomically
// (temporary file and rename), so a failure never leaves a half-written file.
//
// Line breaks (CR, LF) are removed from every name and value written: a value typed or pasted
// by the user can never start a key or a section of its own.
//
// The file is read when the object is created and again before each write, so two objects on
// the same file see each other's changes as long as they are not used at the same time.
class IniFile {
public:
    struct Entry {
        QString key;
        QString value;
    };

    // Several changes that reach the file together, in one replacement of the file: after
    // apply() either all of them are in the file or none is. They are carried out in the order
    // they were added, each with the semantics of the single write of the same name.
    class Changes {
    public:
        Changes& writeString(const QString& section, const QString& key, const QString& value);
        Changes& writeInteger(const QString& section, const QString& key, int value);
        Changes& writeBool(const QString& section, const QString& key, bool value);
        Changes& eraseSection(const QString& section);
        Changes& deleteKey(const QString& section, const QString& key);
        // The section's keys become exactly `entries`, in this order, where the section stood
        // (appended when it is missing); its comment lines stay at its top.
        Changes& replaceSection(const QString& section, const QList<Entry>& entries);

        bool isEmpty() const { return m_ops.isEmpty(); }

    private:
        friend class IniFile;
        enum class Kind { Write, EraseSection, DeleteKey, ReplaceSection };
        struct Op {
            Kind kind;
            QString section;
            QString key;
            QString value;
            QList<Entry> entries;
        };
        QList<Op> m_ops;
    };

    // A settings file is a few kilobytes; a larger one is refused, never read.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    // `path` may differ from the real file name in case: "kryonvel.ini" finds "Kryonvel.ini".
    explicit IniFile(const QString& path);

    const QString& path() const { return m_path; }
    bool exists() const;

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    // Delphi's ReadInteger: a value that is not an integer gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // ReadBool: an integer other than 0 is true.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    // Keys of a section in file order (first occurrence of each name).
    QStringList readSection(const QString& section) const;
    // The section's entries in file order, duplicates included.
    QList<Entry> readSectionEntries(const QString& section) const;
    QStringList sections() const;

    // Writes return false when the file could not be written; the old file is then unchanged,
    // and errorString() says why.
    bool apply(const Changes& changes);
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);
    bool eraseSection(const QString& section);
    bool deleteKey(const QString& section, const QString& key);

    // Why the last write failed; empty after a successful one.
    const QString& errorString() const { return m_error; }

    // Why the file was not read ("<path>: <reason>"): it is not a regular file, larger than
    // MaxFileSize, or could not be read. Empty when it was read or does not exist.
    const QString& readError() const { return m_readError; }

    // Re-reads the file from disk.
    void reload();

private:
    bool save(const QStringList& lines);

    QString m_path;
    QStringList m_lines;
    QString m_newline = QStringLiteral("\n");
    // False when the file exists but could not be read: it is then never replaced, since
    // writing would drop whatever it holds.
    bool m_readable = true;
    QString m_error;
    QString m_readError;
    // The bytes of each line read that are not its text in UTF-8 (a Windows-1252 line), so
    // that an unchanged line is written back as it was.
    QHash<QString, QByteArray> m_rawLines;
};
