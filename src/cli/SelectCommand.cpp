#include "cli/SelectCommand.h"

#include "cli/CommandText.h"
#include "cli/OutputFiles.h"
#include "cli/PrintOptions.h"
#include "cli/SelectOptions.h"

#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "selection/ProjectMapping.h"
#include "selection/SelectionRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

const char* const kSelectUsage =
    "usage: kryonvel-cli select [--folder DIR] [--language de|en|fr] [--units si|imperial]\n"
    "    --family tc|sc|cu --refrigerant R134a --supply N\n"
    "    --t0 X --tc X (--suction-temp X | --superheat X) --useful-superheat X\n"
    "    (--liquid-temp X | --subcooling X) [--frequency X] [--fixed-frequency]\n"
    "    (--capacity X | --model NAME) [--format table|csv|json]\n"
    "    [--medium air|water] [--economiser] [--no-compound] [--compound-count N]\n"
    "    [--project FILE] [--project-out FILE]\n"
    "Values are in the chosen unit set, written with '.' as decimal separator. For condensing\n"
    "units (--family cu) --tc is the inlet temperature of the cooling medium.\n"
    "--project takes the inputs from a project file (options given as well replace its\n"
    "values); --project-out writes the selection as the window's Save writes it.\n"
    "--pdf FILE prints the selection as the window's print command does (options below).\n";

void printTable(const SelectionEngine& e, const SelectionView& view, const QStringList& lines,
                std::ostream& out) {
    const ResultTable& t = e.table();
    QList<QStringList> rows;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList row{t.labels().value(r)};
        for (int c = 1; c <= t.lastColumn(); ++c)
            row << (r == 0 && c == view.MarkedColumn ? QStringLiteral("*") + t.text(c, 0)
                                                     : t.text(c, r));
        rows << row;
    }
    WriteAlignedRows(rows, out);
    out << "\n";
    for (const auto& l : lines)
        out << l.toStdString() << "\n";
}

// Writes the selection as the project record the window's Save writes.
bool writeProject(const QString& file, const SelectionEngine& engine, const SelectionInputs& in,
                  const SelectionView& view, QString& error) {
    TCustomerSettings project(&engine.units(), engine.language());
    StoreSelection(project, SelectionForProject(engine, in, view), engine.language(),
                   kCommandSeparator);
    return WriteProjectFile(file, project, &error);
}

} // namespace

int runSelectCommand(const QStringList& args, CliContext& ctx) {
    if (args.contains(QLatin1String("--help"))) {
        ctx.out << kSelectUsage << kPrintOptionsUsage;
        return 0;
    }
    QString error;
    QStringList arguments = args;
    PrintOptions print;
    if (!TakePrintOptions(arguments, print, error)) {
        ctx.err << error.toStdString() << "\n" << kSelectUsage;
        return 2;
    }
    SelectOptions o;
    if (const int code = ParseSelectOptions(arguments, ctx.programFolder, o, error); code != 0) {
        ctx.err << error.toStdString() << "\n";
        if (code == 2)
            ctx.err << kSelectUsage;
        return code;
    }
    if (!CheckOutputFiles({{"--pdf", print.pdfFile}, {"--project-out", o.projectOut}},
                          {ctx.programFolder, o.request.Folder}, error)) {
        ctx.err << error.toStdString() << "\n";
        return 2;
    }
    SelectionRun run(o.request);
    if (const int code = RunSelection(run, ctx.err); code != 0) {
        // Refused inputs are printed as the window prints them; the status stays the refusal.
        if (code == 2 && run.refusedWithSnapshot() && print.wanted() &&
            WriteSelectionPdf(run.snapshot(), print, o.request.Folder, error) != 0)
            ctx.err << error.toStdString() << "\n";
        return code;
    }
    const SelectionEngine& engine = run.engine();
    const SelectionView& view = run.view();
    const CompoundView& compound = run.compound();
    const QStringList& lines = run.notes();
    const ResultTable& t = engine.table();
    if (!o.projectOut.isEmpty() && !writeProject(o.projectOut, engine, run.inputs(), view, error)) {
        ctx.err << error.toStdString() << "\n";
        return 1;
    }
    if (print.wanted()) {
        const int written = WriteSelectionPdf(run.snapshot(), print, o.request.Folder, error);
        if (written != 0) {
            ctx.err << error.toStdString() << "\n";
            return written;
        }
    }

    if (o.format == "json") {
        QJsonObject root;
        root["selected"] =
            view.SelectedModelName.isEmpty() ? QJsonValue() : QJsonValue(view.SelectedModelName);
        root["deviation"] = std::isnan(view.DeviationValue) || !view.ShowDeviation
                                ? QJsonValue()
                                : QJsonValue(view.DeviationValue);
        root["messages"] = QJsonArray::fromStringList(lines);
        root["labels"] = QJsonArray::fromStringList(t.labels());
        QJsonArray models;
        for (int c = 1; c <= t.lastColumn(); ++c) {
            QJsonObject m;
            m["name"] = t.text(c, 0);
            m["limits_ok"] = engine.limitsOk(c - 1);
            m["supply_entry"] = engine.supplyEntryIndex(c - 1);
            QJsonArray cells;
            QJsonObject values;
            for (int r = 0; r < t.rowCount(); ++r) {
                cells.append(t.text(c, r));
                if (r > 0) {
                    const double v = t.value(c, r);
                    values[resultRowKey(engine.rows().value(r))] =
                        std::isnan(v) ? QJsonValue() : QJsonValue(v);
                }
            }
            m["cells"] = cells;
            m["values"] = values;
            models.append(m);
        }
        root["models"] = models;
        if (compound.Visible) {
            QJsonObject c;
            c["count"] = compound.Count;
            c["maximum"] = compound.Maximum;
            c["values"] = QJsonArray::fromStringList(compound.Values);
            root["compound"] = c;
        }
        ctx.out << QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
    } else if (o.format == "csv") {
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList fields{csvField(t.label(r))};
            for (int c = 1; c <= t.lastColumn(); ++c)
                fields << csvField(t.text(c, r));
            ctx.out << fields.join(QLatin1Char(',')).toStdString() << "\n";
        }
    } else {
        printTable(engine, view, lines, ctx.out);
        if (!view.SelectedModelName.isEmpty())
            ctx.out << "\n* " << view.SelectedModelName.toStdString()
                    << (view.ShowDeviation ? "  " + view.Deviation.toStdString() : std::string())
                    << "\n";
    }
    return 0;
}
