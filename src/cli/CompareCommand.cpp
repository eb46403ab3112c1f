#include "cli/CompareCommand.h"

#include "cli/CommandText.h"
#include "cli/SelectOptions.h"

#include "refprops/FluidLibrary.h"
#include "selection/RefrigerantComparison.h"
#include "shell/ProgramPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

const char* const kCompareUsage =
    "usage: kryonvel-cli compare [--folder DIR] [--language de|en|fr] [--units si|imperial]\n"
    "    --family tc|cu --model NAME [--refrigerants A,B,C] --supply N\n"
    "    --t0 X --tc X (--suction-temp X | --superheat X) --useful-superheat X\n"
    "    (--liquid-temp X | --subcooling X) [--frequency X] [--fixed-frequency]\n"
    "    [--medium air|water] [--format table|csv|json]\n"
    "Without --refrigerants every refrigerant whose data file holds the model is compared.\n"
    "Values are those of select --model NAME --refrigerant X, in the chosen unit set; the\n"
    "glide is taken at the evaporating pressure, the GWP (100 years, IPCC AR4) from GWP.txt.\n"
    "Exit status 2 when a refrigerant's selection was refused (its messages on standard\n"
    "error), after writing every row.\n";

void printTable(const Comparison& c, std::ostream& out) {
    QList<QStringList> lines{c.Labels};
    for (const ComparisonRow& row : c.Rows)
        lines << (QStringList{row.Refrigerant} + row.Texts);
    WriteAlignedRows(lines, out);
}

} // namespace

int runCompareCommand(const QStringList& args, CliContext& ctx) {
    if (args.contains(QLatin1String("--help"))) {
        ctx.out << kCompareUsage;
        return 0;
    }
    QStringList arguments = args;
    QStringList refrigerants;
    const qsizetype at = arguments.indexOf(QLatin1String("--refrigerants"));
    if (at >= 0) {
        if (at + 1 >= arguments.size()) {
            ctx.err << "--refrigerants needs a list such as R404A,R448A\n" << kCompareUsage;
            return 2;
        }
        for (const QString& name : arguments[at + 1].split(QLatin1Char(',')))
            if (!name.trimmed().isEmpty())
                refrigerants << name.trimmed();
        arguments.remove(at, 2);
        if (refrigerants.isEmpty()) {
            ctx.err << "--refrigerants needs a list such as R404A,R448A\n" << kCompareUsage;
            return 2;
        }
    }
    if (arguments.contains(QLatin1String("--refrigerant")) ||
        arguments.contains(QLatin1String("--capacity")) ||
        arguments.contains(QLatin1String("--project"))) {
        ctx.err << "compare takes --model and --refrigerants, not --refrigerant, --capacity or "
                   "--project\n"
                << kCompareUsage;
        return 2;
    }
    if (!arguments.contains(QLatin1String("--model"))) {
        ctx.err << "--model is required\n" << kCompareUsage;
        return 2;
    }
    // The select options name one refrigerant; each row sets its own.
    arguments << QStringLiteral("--refrigerant") << QStringLiteral("-");
    SelectOptions o;
    QString error;
    if (const int code = ParseSelectOptions(arguments, ctx.programFolder, o, error); code != 0) {
        ctx.err << error.toStdString() << "\n";
        if (code == 2)
            ctx.err << kCompareUsage;
        return code;
    }
    const kv::refprops::FluidLibrary fluids(
        ProgramPaths::reflibsIn(o.request.Folder).toStdString());
    const Comparison c = CompareRefrigerants(o.request, refrigerants, fluids);
    for (const QString& e : c.Errors)
        ctx.err << e.toStdString() << "\n";
    for (const ComparisonRow& row : c.Rows)
        for (const QString& m : row.Messages)
            ctx.err << row.Refrigerant.toStdString() << ": " << m.toStdString() << "\n";
    if (c.Rows.isEmpty())
        return c.Status;

    if (o.format == QLatin1String("json")) {
        QJsonArray rows;
        for (const ComparisonRow& row : c.Rows) {
            QJsonObject r;
            r["refrigerant"] = row.Refrigerant;
            for (int v = 0; v < kComparedValueCount; ++v) {
                const double value = row.Values.value(v, NAN);
                r[comparedValueKey(static_cast<ComparedValue>(v))] =
                    std::isnan(value) ? QJsonValue() : QJsonValue(value);
            }
            r["messages"] = QJsonArray::fromStringList(row.Messages);
            rows.append(r);
        }
        QJsonObject root;
        root["model"] = o.request.Model;
        root["labels"] = QJsonArray::fromStringList(c.Labels);
        root["refrigerants"] = rows;
        ctx.out << QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
    } else if (o.format == QLatin1String("csv")) {
        QStringList header;
        for (const QString& label : c.Labels)
            header << csvField(label);
        ctx.out << header.join(QLatin1Char(',')).toStdString() << "\n";
        for (const ComparisonRow& row : c.Rows) {
            QStringList fields{csvField(row.Refrigerant)};
            for (const QString& t : row.Texts)
                fields << csvField(t);
            ctx.out << fields.join(QLatin1Char(',')).toStdString() << "\n";
        }
    } else {
        printTable(c, ctx.out);
    }
    return c.Status;
}
