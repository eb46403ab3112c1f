#pragma once

#include <QString>
#include <QStringList>

// A settings file with Windows profile semantics: section and key names match without regard
// to case, the file order of sections and keys is kept, a write changes one value in place or
// appends it, and comments and unknown lines survive every write. Text is written in UTF-8 and
// read as UTF-8 or, when that fails, as Windows-1252. Every write replaces the file atomically
// (temporary file and rename), so a failure never leaves a half-written file.
//
// The file is read when the object is created and again before each write, so two objects on
// the same file see each other's changes as long as they are not used at the same time.
class IniFile {
public:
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
    QStringList sections() const;

    // Writes return false when the file could not be written; the old file is then unchanged.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);
    bool eraseSection(const QString& section);
    bool deleteKey(const QString& section, const QString& key);

    // Re-reads the file from disk.
    void reload();

private:
    struct Range {
        int header = -1; // line of "[section]", -1 when absent
        int end = -1;    // one past the last line of the section
    };
    Range findSection(const QString& section) const;
    int findKey(const Range& range, const QString& key) const;
    bool save();

    QString m_path;
    QStringList m_lines;
    QString m_newline = QStringLiteral("\n");
};
