#include "cli/SelectCommand.h"

#include "cli/CommandText.h"
#include "cli/PrintOptions.h"
#include "cli/SelectOptions.h"

#include "platform/NumberFormat.h"
#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "refprops/FluidLibrary.h"
#include "selection/ProjectMapping.h"
#include "selection/SelectionEngine.h"
#include "selection/SelectionSnapshot.h"
#include "selection/SupplyList.h"
#include "texts/Language.h"
#include "units/UnitSets.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// "de", "en" or "fr"; anything else is German, as the option parser reports it.
Language languageOption(const QString& option) {
    const QStringList languages{"de", "en", "fr"};
    return Language(std::max(1, static_cast<int>(languages.indexOf(option.toLower())) + 1));
}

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
    QList<QStringList> columns;
    QStringList labels = t.labels();
    columns << labels;
    for (int c = 1; c <= t.lastColumn(); ++c) {
        QStringList col;
        for (int r = 0; r < t.rowCount(); ++r)
            col << (r == 0 && c == view.MarkedColumn ? QStringLiteral("*") + t.text(c, 0)
                                                     : t.text(c, r));
        columns << col;
    }
    QList<int> widths;
    for (const auto& col : columns) {
        int w = 0;
        for (const auto& s : col)
            w = std::max(w, static_cast<int>(s.size()));
        widths << w;
    }
    for (int r = 0; r < t.rowCount(); ++r) {
        QString line;
        for (int c = 0; c < columns.size(); ++c) {
            const QString& s = columns[c].value(r);
            line += c == 0 ? s.leftJustified(widths[c])
                           : QStringLiteral("  ") + s.rightJustified(widths[c]);
        }
        out << line.trimmed().toStdString() << "\n";
    }
    out << "\n";
    for (const auto& l : lines)
        out << l.toStdString() << "\n";
}

// The value of an option as given on the command line, empty when it is not.
// The supply list entry of a project's supply text, in whichever language it was saved.
int supplyIndexOf(ProductFamily family, const QString& supply, Language preferred) {
    for (const Language l :
         {preferred, Language::German(), Language::English(), Language::French()}) {
        const int index = static_cast<int>(SupplyList(family, l).indexOf(supply));
        if (index >= 0)
            return index;
    }
    return -1;
}

// The arguments a project stands for, followed by those given (which win: for an input given
// both ways the project's pair of options is left out).
bool projectArguments(const QStringList& args, const QString& folder, QStringList& result,
                      QString& error) {
    const QString file = optionValue(args, QStringLiteral("--project"));
    std::unique_ptr<TUserParams> units;
    const QString unitsFile = folder + QStringLiteral("UNITS31.xxx");
    if (optionValue(args, QStringLiteral("--units")).toLower() == QLatin1String("imperial"))
        SetImperialUnits(units, unitsFile);
    else
        SetSIUnits(units, unitsFile);
    const Language language = languageOption(optionValue(args, QStringLiteral("--language")));
    TCustomerSettings project(units.get(), language);
    QString readError;
    if (!ReadProjectFile(file, project, &readError)) {
        error = readError.isEmpty() ? QStringLiteral("cannot read ") + file : readError;
        return false;
    }
    const int family = project.Record().ProductFamily;
    if (family < 1 || family > 3) {
        error = file + QStringLiteral(": no product family of this program");
        return false;
    }
    const ProjectSelection s = RestoreSelection(project, SelectionInputs(), kCommandSeparator);
    const SelectionInputs& in = s.Inputs;
    const auto dot = [](const QString& text) { return text; };
    const int supply = supplyIndexOf(s.Family, s.Supply, language);
    const bool cu = s.Family == ProductFamily::CondensingUnit;
    struct Pair {
        QString option;
        QString value;
        QString partner;
    };
    const QList<Pair> pairs = {
        {"--family", QStringList{"tc", "sc", "cu"}[family - 1], {}},
        {"--refrigerant", in.Refrigerant, {}},
        {"--supply", QString::number(std::max(0, supply)), {}},
        {"--t0", dot(in.EvaporatingTemperature), {}},
        {"--tc", dot(in.CondensingTemperature), {}},
        {in.SuctionMode == 1 ? "--superheat" : "--suction-temp", dot(in.Suction),
         in.SuctionMode == 1 ? "--suction-temp" : "--superheat"},
        {"--useful-superheat", dot(in.UsefulSuperheat), {}},
        {cu ? QString() : (in.LiquidMode == 1 ? "--subcooling" : "--liquid-temp"), dot(in.Liquid),
         in.LiquidMode == 1 ? "--liquid-temp" : "--subcooling"},
        {"--frequency", dot(in.Frequency), {}},
        {"--capacity", dot(in.RequiredCapacity), "--model"},
    };
    result.clear();
    for (const Pair& p : pairs) {
        if (p.option.isEmpty() || args.contains(p.option) ||
            (!p.partner.isEmpty() && args.contains(p.partner)))
            continue;
        result << p.option << p.value;
    }
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--project")) {
            ++i;
            continue;
        }
        result << args[i];
    }
    return true;
}

// Writes the selection as the project record the window's Save writes.
bool writeProject(const QString& file, const SelectionEngine& engine, const SelectionInputs& in,
                  const SelectionView& view, QString& error) {
    TCustomerSettings project(&engine.units(), engine.language());
    StoreSelection(project, SelectionForProject(engine, in, view), engine.language(),
                   kCommandSeparator);
    return WriteProjectFile(file, project.Record(), &error);
}

} // namespace

int runSelectCommand(const QStringList& args, CliContext& ctx) {
    if (args.contains(QLatin1String("--help"))) {
        ctx.out << kSelectUsage << kPrintOptionsUsage;
        return 0;
    }
    SelectOptions o;
    QString error;
    QStringList arguments = args;
    if (args.contains(QLatin1String("--project"))) {
        QString folder = optionValue(args, QStringLiteral("--folder"));
        if (folder.isEmpty())
            folder = ctx.programFolder;
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        if (!projectArguments(args, folder, arguments, error)) {
            ctx.err << error.toStdString() << "\n";
            return 1;
        }
    }
    PrintOptions print;
    if (!TakePrintOptions(arguments, print, error) || !ParseSelectOptions(arguments, o, error)) {
        ctx.err << error.toStdString() << "\n" << kSelectUsage;
        return 2;
    }
    QString folder = o.folder.isEmpty() ? ctx.programFolder : o.folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString unitsFile = folder + QStringLiteral("UNITS31.xxx");
    if (!QFileInfo::exists(unitsFile)) {
        ctx.err << "units definition file not found: " << unitsFile.toStdString() << "\n";
        return 1;
    }
    std::unique_ptr<TUserParams> units;
    if (o.imperial)
        SetImperialUnits(units, unitsFile);
    else
        SetSIUnits(units, unitsFile);
    const kv::refprops::FluidLibrary fluids((folder + QStringLiteral("Reflibs")).toStdString());

    SelectionEngine engine(o.family,
                           SelectionContext{*units, fluids, folder + QStringLiteral("kvn"),
                                            Language(o.language), kCommandSeparator});
    const QStringList supplies = SupplyList(o.family, Language(o.language));
    SelectionInputs& in = o.inputs;
    if (in.SupplyIndex < 0 || in.SupplyIndex >= supplies.size() ||
        supplies[in.SupplyIndex] == "-") {
        ctx.err << "--supply must be one of:\n";
        for (int i = 0; i < supplies.size(); ++i)
            if (supplies[i] != "-")
                ctx.err << "  " << i << "  " << supplies[i].toStdString() << "\n";
        return 2;
    }
    if (!o.frequencyGiven)
        in.Frequency =
            SupplyFrequencyText(o.family, in.SupplyIndex, QString(), *units, kCommandSeparator);
    in.FrequencyCheckVisible = isSpeedControlled(in.SupplyIndex);
    double frequencyHz = 50;
    NumberFormat::parse(in.Frequency, frequencyHz, false, kCommandSeparator);

    const LoadOutcome loaded = engine.loadModels(in.Refrigerant, in.SupplyIndex, supplies, o.medium,
                                                 o.economiser, frequencyHz);
    if (loaded.ReadFailed)
        ctx.err << loaded.failureLine(Language(o.language)).toStdString() << "\n";
    in.ModelIndex = engine.modelCount() > 0 ? 0 : -1;
    if (!o.model.isEmpty()) {
        in.ModelIndex = engine.findModel(o.model);
        if (in.ModelIndex < 0 && engine.modelCount() > 0) {
            ctx.err << "no model " << o.model.toStdString() << " for "
                    << in.Refrigerant.toStdString() << " and this supply\n";
            return 2;
        }
    }
    if (!engine.calculate(in)) {
        for (const auto& line : engine.messageLines())
            ctx.err << line.toStdString() << "\n";
        return 2;
    }
    const SelectionView view = engine.showSelection(in);
    const CompoundView compound = engine.compound(in, view);
    const QStringList lines = engine.notes(in, view, compound.Visible);
    const ResultTable& t = engine.table();
    if (!o.projectOut.isEmpty() && !writeProject(o.projectOut, engine, in, view, error)) {
        ctx.err << error.toStdString() << "\n";
        return 1;
    }

    if (print.wanted()) {
        const SelectionSnapshot snapshot =
            MakeSnapshot(engine, in, view, compound, lines, !lines.isEmpty());
        const int code = WriteSelectionPdf(snapshot, print, folder, error);
        if (code != 0) {
            ctx.err << error.toStdString() << "\n";
            return code;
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
