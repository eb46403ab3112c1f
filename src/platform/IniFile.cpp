#include "platform/IniFile.h"

#include "platform/AtomicWrite.h"
#include "platform/BoundedRead.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/NumberFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

bool isComment(const QString& trimmed) {
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

bool sectionName(const QString& line, QString& name) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return true;
}

bool keyValue(const QString& line, QString& key, QString& value) {
    const QString t = line.trimmed();
    if (t.isEmpty() || isComment(t) || t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0) {
        key = t;
        value.clear();
        return true;
    }
    key = t.left(eq).trimmed();
    value = t.mid(eq + 1).trimmed();
    // A value enclosed in matching quotes is read without them.
    if (value.size() >= 2 &&
        ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) ||
         (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\''))))) {
        value = value.mid(1, value.size() - 2);
    }
    return true;
}

// One line break inside a name or value would start a new line of the file: a new key, or a
// new section when the text goes on with "[".
QString withoutLineBreaks(QString text) {
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

QString cleanName(const QString& name) {
    return withoutLineBreaks(name).trimmed();
}

// The lines of the file and the operations on them; IniFile works on a copy and replaces the
// file only when all changes of a group have been made.
struct Range {
    int header = -1; // line of "[section]", -1 when absent
    int end = -1;    // one past the last line of the section
};

Range findSection(const QStringList& lines, const QString& section) {
    Range r;
    QString name;
    const QString wanted = section.trimmed();
    for (int i = 0; i < lines.size(); ++i) {
        if (!sectionName(lines[i], name))
            continue;
        if (r.header >= 0) {
            r.end = i;
            return r;
        }
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            r.header = i;
    }
    if (r.header >= 0)
        r.end = static_cast<int>(lines.size());
    return r;
}

int findKey(const QStringList& lines, const Range& range, const QString& key) {
    if (range.header < 0)
        return -1;
    QString k, v;
    const QString wanted = key.trimmed();
    for (int i = range.header + 1; i < range.end; ++i) {
        if (keyValue(lines[i], k, v) && k.compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Where new lines of a section go: behind its last entry, before any blank lines that separate
// it from the next one.
int insertionPoint(const QStringList& lines, const Range& r) {
    int at = r.end;
    while (at > r.header + 1 && lines[at - 1].trimmed().isEmpty())
        --at;
    return at;
}

void appendSection(QStringList& lines, const QString& section, const QStringList& body) {
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
        lines.append(QString());
    lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
    lines.append(body);
}

void writeValue(QStringList& lines, const QString& section, const QString& key,
                const QString& value) {
    const QString entry = key + QLatin1Char('=') + value;
    const Range r = findSection(lines, section);
    if (r.header < 0) {
        appendSection(lines, section, {entry});
        return;
    }
    const int line = findKey(lines, r, key);
    if (line >= 0) {
        QString k, v;
        keyValue(lines[line], k, v);
        lines[line] = k + QLatin1Char('=') + value;
        return;
    }
    lines.insert(insertionPoint(lines, r), entry);
}

void eraseSection(QStringList& lines, const QString& section) {
    const Range r = findSection(lines, section);
    if (r.header >= 0)
        lines.erase(lines.begin() + r.header, lines.begin() + r.end);
}

void deleteKey(QStringList& lines, const QString& section, const QString& key) {
    const int line = findKey(lines, findSection(lines, section), key);
    if (line >= 0)
        lines.removeAt(line);
}

void replaceSection(QStringList& lines, const QString& section, const QStringList& body) {
    const Range r = findSection(lines, section);
    if (r.header < 0) {
        if (!body.isEmpty())
            appendSection(lines, section, body);
        return;
    }
    const int bodyEnd = insertionPoint(lines, r);
    QStringList kept;
    for (int i = r.header + 1; i < bodyEnd; ++i) {
        if (isComment(lines[i].trimmed()))
            kept.append(lines[i]);
    }
    kept.append(body);
    lines.erase(lines.begin() + r.header + 1, lines.begin() + bodyEnd);
    for (int i = 0; i < kept.size(); ++i)
        lines.insert(r.header + 1 + i, kept[i]);
}

} // namespace

IniFile::Changes& IniFile::Changes::writeString(const QString& section, const QString& key,
                                                const QString& value) {
    m_ops.append({Kind::Write, cleanName(section), cleanName(key), withoutLineBreaks(value), {}});
    return *this;
}

IniFile::Changes& IniFile::Changes::writeInteger(const QString& section, const QString& key,
                                                 int value) {
    return writeString(section, key, QString::number(value));
}

IniFile::Changes& IniFile::Changes::writeBool(const QString& section, const QString& key,
                                              bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

IniFile::Changes& IniFile::Changes::eraseSection(const QString& section) {
    m_ops.append({Kind::EraseSection, cleanName(section), {}, {}, {}});
    return *this;
}

IniFile::Changes& IniFile::Changes::deleteKey(const QString& section, const QString& key) {
    m_ops.append({Kind::DeleteKey, cleanName(section), cleanName(key), {}, {}});
    return *this;
}

IniFile::Changes& IniFile::Changes::replaceSection(const QString& section,
                                                   const QList<Entry>& entries) {
    QList<Entry> clean;
    clean.reserve(entries.size());
    for (const Entry& e : entries)
        clean.append({cleanName(e.key), withoutLineBreaks(e.value)});
    m_ops.append({Kind::ReplaceSection, cleanName(section), {}, {}, clean});
    return *this;
}

IniFile::IniFile(const QString& path) : m_path(path) {
    if (!QFileInfo::exists(m_path)) {
        const QFileInfo info(m_path);
        const QString found = FileSystem::findInFolder(info.absolutePath(), info.fileName());
        if (!found.isEmpty())
            m_path = found;
    }
    reload();
}

bool IniFile::exists() const {
    return QFileInfo::exists(m_path);
}

void IniFile::reload() {
    m_lines.clear();
    m_rawLines.clear();
    m_readError.clear();
    m_readable = true;
    if (!QFileInfo::exists(m_path))
        return;
    BoundedRead::Content content = BoundedRead::readAll(m_path, MaxFileSize);
    if (!content.ok) {
        m_readable = false;
        m_readError =
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_path), content.reason);
        return;
    }
    QByteArray& bytes = content.bytes;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    m_newline = bytes.contains("\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
    // Line by line: a file edited by hand may mix UTF-8 lines with Windows-1252 ones.
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const QByteArray raw = bytes.mid(start, end - start);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString line = utf8.decode(raw);
        if (utf8.hasError()) {
            line = Cp1252::decode(raw);
            m_rawLines.insert(line, raw);
        }
        m_lines.append(line);
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
            bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const int line = findKey(m_lines, findSection(m_lines, section), key);
    if (line < 0)
        return defaultValue;
    QString k, v;
    keyValue(m_lines[line], k, v);
    return v;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    int value = 0;
    return NumberFormat::parseInt(readString(section, key), value) ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::sectionExists(const QString& section) const {
    return findSection(m_lines, section).header >= 0;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    return findKey(m_lines, findSection(m_lines, section), key) >= 0;
}

QStringList IniFile::readSection(const QString& section) const {
    QStringList keys;
    for (const Entry& e : readSectionEntries(section)) {
        if (!e.key.isEmpty() && !keys.contains(e.key, Qt::CaseInsensitive))
            keys.append(e.key);
    }
    return keys;
}

QList<IniFile::Entry> IniFile::readSectionEntries(const QString& section) const {
    QList<Entry> entries;
    const Range r = findSection(m_lines, section);
    if (r.header < 0)
        return entries;
    QString k, v;
    for (int i = r.header + 1; i < r.end; ++i) {
        if (keyValue(m_lines[i], k, v))
            entries.append({k, v});
    }
    return entries;
}

QStringList IniFile::sections() const {
    QStringList result;
    QString name;
    for (const QString& line : m_lines) {
        if (sectionName(line, name) && !result.contains(name, Qt::CaseInsensitive))
            result.append(name);
    }
    return result;
}

bool IniFile::apply(const Changes& changes) {
    reload();
    QStringList lines = m_lines;
    for (const Changes::Op& op : changes.m_ops) {
        switch (op.kind) {
        case Changes::Kind::Write:
            writeValue(lines, op.section, op.key, op.value);
            break;
        case Changes::Kind::EraseSection:
            ::eraseSection(lines, op.section);
            break;
        case Changes::Kind::DeleteKey:
            ::deleteKey(lines, op.section, op.key);
            break;
        case Changes::Kind::ReplaceSection: {
            QStringList body;
            for (const Entry& e : op.entries)
                body.append(e.key + QLatin1Char('=') + e.value);
            ::replaceSection(lines, op.section, body);
            break;
        }
        }
    }
    if (!save(lines))
        return false;
    m_lines = lines;
    return true;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    return apply(Changes().writeString(section, key, value));
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return apply(Changes().writeInteger(section, key, value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return apply(Changes().writeBool(section, key, value));
}

bool IniFile::eraseSection(const QString& section) {
    return apply(Changes().eraseSection(section));
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
    return apply(Changes().deleteKey(section, key));
}

bool IniFile::save(const QStringList& lines) {
    m_error.clear();
    const QString shown = QDir::toNativeSeparators(m_path);
    if (!m_readable) {
        m_error = QStringLiteral("%1: the file cannot be read, so it is not replaced.").arg(shown);
        return false;
    }
    QByteArray bytes;
    const QByteArray newline = m_newline.toLatin1();
    for (const QString& line : lines) {
        const auto raw = m_rawLines.constFind(line);
        bytes += raw != m_rawLines.cend() ? *raw : line.toUtf8();
        bytes += newline;
    }
    const AtomicWriteResult written = writeFileAtomically(m_path, bytes);
    if (!written.ok()) {
        m_error = written.message(m_path);
        return false;
    }
    return true;
}
