#include "UnitsSource.h"

#include "platform/Cp1252.h"
#include "units/UnitsFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

bool UnitsSource::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    if (parse(QString::fromUtf8(file.readAll())))
        return true;
    m_error = path + QLatin1Char(':') + m_error;
    return false;
}

bool UnitsSource::parse(const QString& text) {
    m_records.clear();
    m_current = nullptr;
    m_error.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        QString content = lines[i];
        const qsizetype hash = content.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            content.truncate(hash);
        content = content.trimmed();
        if (content.isEmpty())
            continue;
        const bool ok = content.startsWith(QLatin1String("kind "))
                            ? parseKind(line, content.mid(5).trimmed())
                            : parseUnit(line, content);
        if (!ok)
            return false;
    }
    const int end = static_cast<int>(lines.size());
    if (m_records.empty())
        return fail(end, QStringLiteral("no kinds defined"));
    std::sort(m_records.begin(), m_records.end(),
              [](const auto& a, const auto& b) { return a.kindNumber < b.kindNumber; });
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i].kindNumber != i + 1)
            return fail(end, QStringLiteral("kind numbers must run from 1 without gaps; %1 is "
                                            "missing")
                                 .arg(i + 1));
        if (m_records[i].unitCount == 0)
            return fail(end, QStringLiteral("kind %1 has no units").arg(i + 1));
    }
    return true;
}

bool UnitsSource::fail(int line, const QString& message) {
    m_error = QStringLiteral("%1: %2").arg(line).arg(message);
    return false;
}

bool UnitsSource::parseKind(int line, const QString& text) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    bool ok = false;
    const int number = text.left(blank).toInt(&ok);
    const QString name = blank < 0 ? QString() : text.mid(blank + 1).trimmed();
    if (!ok || number < 1 || number > UnitsFile::MaxRecords)
        return fail(line, QStringLiteral("kind number must be 1 to %1").arg(UnitsFile::MaxRecords));
    if (name.isEmpty() || name.size() > UnitDefinitionRecord::KindNameCapacity || !fitsCp1252(name))
        return fail(line, QStringLiteral("kind name must have 1 to %1 characters of Windows-1252")
                              .arg(UnitDefinitionRecord::KindNameCapacity));
    for (const UnitDefinitionRecord& record : m_records) {
        if (record.kindNumber == number)
            return fail(line, QStringLiteral("kind %1 defined twice").arg(number));
    }
    if (static_cast<int>(m_records.size()) == UnitsFile::MaxRecords)
        return fail(line, QStringLiteral("more than %1 kinds").arg(UnitsFile::MaxRecords));
    m_records.emplace_back();
    m_current = &m_records.back();
    m_current->kindNumber = static_cast<uint16_t>(number);
    m_current->kindName = name;
    return true;
}

bool UnitsSource::parseUnit(int line, const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)\\s+(.+?)\\s*=\\s*(.+)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return fail(line, QStringLiteral("expected \"kind <number> <name>\" or "
                                         "\"<index> <name> = <factor>\""));
    if (!m_current)
        return fail(line, QStringLiteral("unit before the first kind"));
    const int index = match.captured(1).toInt();
    const int count = m_current->unitCount;
    if (index != count)
        return fail(line, QStringLiteral("unit index %1 where %2 is next").arg(index).arg(count));
    if (count == UnitDefinitionRecord::MaxUnits)
        return fail(line, QStringLiteral("more than %1 units").arg(UnitDefinitionRecord::MaxUnits));
    const QString name = match.captured(2);
    if (name.size() > UnitDefinitionRecord::UnitNameCapacity || !fitsCp1252(name))
        return fail(line, QStringLiteral("unit name must have 1 to %1 characters of Windows-1252")
                              .arg(UnitDefinitionRecord::UnitNameCapacity));
    for (int j = 0; j < count; ++j) {
        // FindUnit ignores case, so a second spelling could never be found.
        if (QString::compare(m_current->unitNames[j], name, Qt::CaseInsensitive) == 0)
            return fail(line, QStringLiteral("unit %1 named twice in this kind").arg(name));
    }
    double factor = 0.0;
    if (!parseFactor(match.captured(3), factor))
        return fail(line, QStringLiteral("factor must be a positive number or a product or "
                                         "quotient of numbers"));
    if (index == 0 && factor != 1.0)
        return fail(line, QStringLiteral("unit 0 is the base unit and must have factor 1"));
    m_current->unitNames[count] = name;
    m_current->factors[count] = factor;
    m_current->unitCount = static_cast<uint16_t>(count + 1);
    return true;
}

bool UnitsSource::fitsCp1252(const QString& text) {
    return Cp1252::decode(Cp1252::encode(text)) == text;
}

bool UnitsSource::parseFactor(const QString& text, double& factor) {
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d+)?([eE][-+]?\\d+)?$"));
    static const QRegularExpression operators(QStringLiteral("\\s*([*/])\\s*"));
    // "a * b / c": numbers and operators alternate, evaluated from left to right.
    QStringList parts;
    QList<QChar> ops;
    qsizetype start = 0;
    auto it = operators.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        parts << text.mid(start, m.capturedStart() - start);
        ops << m.captured(1).at(0);
        start = m.capturedEnd();
    }
    parts << text.mid(start);
    double result = 0.0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!number.match(parts[i]).hasMatch())
            return false;
        const double value = parts[i].toDouble();
        if (i == 0)
            result = value;
        else if (ops[i - 1] == QLatin1Char('*'))
            result *= value;
        else
            result /= value;
    }
    if (!std::isfinite(result) || result <= 0.0)
        return false;
    factor = result;
    return true;
}
