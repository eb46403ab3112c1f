#include "platform/IniFile.h"

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/NumberFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

} // namespace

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
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = Cp1252::decode(bytes);
    m_newline =
        text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_lines = text.split(QLatin1Char('\n'));
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

IniFile::Range IniFile::findSection(const QString& section) const {
    Range r;
    QString name;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (!sectionName(m_lines[i], name))
            continue;
        if (r.header >= 0) {
            r.end = i;
            return r;
        }
        if (name.compare(section.trimmed(), Qt::CaseInsensitive) == 0)
            r.header = i;
    }
    if (r.header >= 0)
        r.end = static_cast<int>(m_lines.size());
    return r;
}

int IniFile::findKey(const Range& range, const QString& key) const {
    if (range.header < 0)
        return -1;
    QString k, v;
    for (int i = range.header + 1; i < range.end; ++i) {
        if (keyValue(m_lines[i], k, v) && k.compare(key.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const int line = findKey(findSection(section), key);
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
    return findSection(section).header >= 0;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    return findKey(findSection(section), key) >= 0;
}

QStringList IniFile::readSection(const QString& section) const {
    QStringList keys;
    const Range r = findSection(section);
    if (r.header < 0)
        return keys;
    QString k, v;
    for (int i = r.header + 1; i < r.end; ++i) {
        if (keyValue(m_lines[i], k, v) && !k.isEmpty() && !keys.contains(k, Qt::CaseInsensitive))
            keys.append(k);
    }
    return keys;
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

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    reload();
    const QString entry = key.trimmed() + QLatin1Char('=') + value;
    Range r = findSection(section);
    if (r.header < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        m_lines.append(entry);
        return save();
    }
    const int line = findKey(r, key);
    if (line >= 0) {
        QString k, v;
        keyValue(m_lines[line], k, v);
        m_lines[line] = k + QLatin1Char('=') + value;
        return save();
    }
    // New keys go behind the last entry of the section, before any blank lines that separate it
    // from the next one.
    int insertAt = r.end;
    while (insertAt > r.header + 1 && m_lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, entry);
    return save();
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::eraseSection(const QString& section) {
    reload();
    const Range r = findSection(section);
    if (r.header < 0)
        return true;
    m_lines.erase(m_lines.begin() + r.header, m_lines.begin() + r.end);
    return save();
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
    reload();
    const int line = findKey(findSection(section), key);
    if (line < 0)
        return true;
    m_lines.removeAt(line);
    return save();
}

bool IniFile::save() {
    // A read-only file stays as it is, even though replacing it by rename would be possible.
    if (QFileInfo::exists(m_path) && FileSystem::isReadOnly(m_path))
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString text = m_lines.join(m_newline);
    if (!m_lines.isEmpty())
        text += m_newline;
    file.write(text.toUtf8());
    return file.commit();
}
