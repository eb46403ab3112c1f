#include "cli/BatchPoints.h"

#include "cli/CommandOptions.h"
#include "cli/SelectOptions.h"
#include "platform/BoundedRead.h"
#include "platform/CsvReader.h"
#include "platform/IniFile.h"
#include "selection/RefrigerantList.h"
#include "shell/ProgramPaths.h"

#include <QSet>

namespace {

const QString kEconomiser = QStringLiteral("economiser");

// The select option a column stands for: "suction_temp" is --suction-temp.
QString optionOf(const QString& column) {
    return QStringLiteral("--") + QString(column).replace(QLatin1Char('_'), QLatin1Char('-'));
}

// The economiser column holds a switch, which select gives as a flag.
bool readSwitch(const QString& value, bool& on) {
    const QString v = value.toLower();
    if (QStringList{"1", "yes", "true"}.contains(v)) {
        on = true;
        return true;
    }
    on = false;
    return QStringList{"0", "no", "false"}.contains(v);
}

// The request of one row: the options the fields give, read and checked as select reads them.
void readPoint(BatchPoint& point, const QStringList& columns, const SelectionRequest& base) {
    point.Request = base;
    QStringList args;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const QString& value = point.Values[c];
        if (value.isEmpty())
            continue;
        if (columns[c] == kEconomiser) {
            bool on = false;
            if (!readSwitch(value, on)) {
                point.Error = QStringLiteral("economiser must be 1, yes, true, 0, no or false");
                return;
            }
            if (on)
                args << QStringLiteral("--economiser");
            continue;
        }
        args << optionOf(columns[c]) << value;
    }
    GivenOptions given;
    QString error;
    if (!TakeOptions(args, SelectOptionTable(), given, error) || !NoArgumentsLeft(args, error)) {
        point.Error = error;
        return;
    }
    SelectionRequest& r = point.Request;
    if (given.has(QStringLiteral("--language")))
        ParseLanguageOption(given.value(QStringLiteral("--language")), r.Lang, error);
    if (given.has(QStringLiteral("--units")))
        ParseUnitsOption(given.value(QStringLiteral("--units")), r.Imperial, error);
    if (ApplySelectionOptions(given, false, r, error) != 0)
        point.Error = error;
}

} // namespace

const QStringList& BatchColumns() {
    static const QStringList columns = {
        "family",    "refrigerant",      "supply",      "t0",         "tc",       "suction_temp",
        "superheat", "useful_superheat", "liquid_temp", "subcooling", "capacity", "model",
        "frequency", "medium",           "economiser",  "units",      "language"};
    return columns;
}

SelectionRequest BatchBaseRequest(const QString& folder, Language language, bool imperial) {
    SelectionRequest r;
    r.Folder = folder;
    r.Lang = language;
    r.Imperial = imperial;
    const QStringList refrigerants =
        RefrigerantList(IniFile(ProgramPaths::inFolder(folder).settingsFile));
    r.Inputs.Refrigerant = refrigerants.value(DefaultRefrigerantIndex(refrigerants));
    return r;
}

BatchPoints ReadBatchPoints(const QByteArray& text, const SelectionRequest& base) {
    BatchPoints result;
    // The header row and the points.
    const CsvContent csv = ReadCsv(text, kMaxBatchPoints + 1);
    if (!csv.ok) {
        result.Error = csv.error;
        return result;
    }
    if (csv.records.isEmpty()) {
        result.Error = QStringLiteral("no header row naming the columns");
        return result;
    }
    QSet<QString> seen;
    for (const QString& field : csv.records.constFirst()) {
        const QString column = field.trimmed().toLower();
        if (!BatchColumns().contains(column)) {
            result.Error = QStringLiteral("line %1: unknown column \"%2\" (the columns are %3)")
                               .arg(csv.lines.constFirst())
                               .arg(field.trimmed(), BatchColumns().join(QStringLiteral(", ")));
            return result;
        }
        if (seen.contains(column)) {
            result.Error = QStringLiteral("line %1: column \"%2\" named twice")
                               .arg(csv.lines.constFirst())
                               .arg(column);
            return result;
        }
        seen.insert(column);
        result.Columns << column;
    }
    for (qsizetype i = 1; i < csv.records.size(); ++i) {
        const QStringList& record = csv.records[i];
        BatchPoint point;
        point.Line = csv.lines[i];
        for (qsizetype c = 0; c < result.Columns.size(); ++c)
            point.Values << record.value(c).trimmed();
        if (record.size() > result.Columns.size()) {
            point.Request = base;
            point.Error = QStringLiteral("line %1 has %2 fields, the header names %3 columns")
                              .arg(point.Line)
                              .arg(record.size())
                              .arg(result.Columns.size());
        } else {
            readPoint(point, result.Columns, base);
        }
        result.Points << point;
    }
    result.Ok = true;
    return result;
}

BatchPoints ReadBatchFile(const QString& path, const SelectionRequest& base) {
    const BoundedRead::Content content = BoundedRead::readAll(path, kMaxBatchFileBytes);
    if (!content.ok) {
        BatchPoints result;
        result.Error = path + QStringLiteral(": ") + content.reason;
        return result;
    }
    BatchPoints result = ReadBatchPoints(content.bytes, base);
    if (!result.Ok)
        result.Error = path + QStringLiteral(": ") + result.Error;
    return result;
}
