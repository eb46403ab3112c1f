#include "cli/ModelDataSheet.h"

#include "cli/CommandText.h"
#include "cli/SelectOptions.h"
#include "datasheet/DataSheetRequest.h"
#include "platform/NumberFormat.h"
#include "refprops/FluidLibrary.h"
#include "selection/SupplyList.h"
#include "units/UnitKinds.h"
#include "units/UnitSets.h"

#include <QFileInfo>

const char* const kTableOptionsUsage =
    "    (--t0-range START:END:STEP --tc-range START:END:STEP | --rating-conditions)\n"
    "--t0-range and --tc-range (condensing units: the ambient temperature) default to the\n"
    "model's range in steps of 5 K; --rating-conditions calculates at the standard rating\n"
    "conditions of EN 12900 (20 °C suction gas, no subcooling, all superheat useful). --t0 and\n"
    "--tc name the design point of the selection (default -10 °C and 40 °C, condensing units\n"
    "32 °C).\n";

namespace {

bool takeRange(const QString& option, const QString& text, QStringList& range, QString& error) {
    range = text.split(QLatin1Char(':'));
    if (range.size() != 3) {
        error = option + QStringLiteral(" needs START:END:STEP");
        return false;
    }
    return true;
}

} // namespace

bool TakeTableOptions(QStringList& args, TableOptions& options, QString& error) {
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--rating-conditions")) {
            options.ratingConditions = true;
        } else if (a == QLatin1String("--t0-range") || a == QLatin1String("--tc-range")) {
            if (i + 1 >= args.size()) {
                error = a + QStringLiteral(" needs START:END:STEP");
                return false;
            }
            QStringList& range =
                a == QLatin1String("--t0-range") ? options.t0Range : options.tcRange;
            if (!takeRange(a, args[++i], range, error))
                return false;
        } else {
            rest << a;
        }
    }
    args = rest;
    return true;
}

ModelDataSheet::ModelDataSheet() = default;
ModelDataSheet::~ModelDataSheet() = default;

int PrepareModelDataSheet(const QStringList& given, const TableOptions& table,
                          const QString& programFolder, ModelDataSheet& sheet, QString& error) {
    QString folder = optionValue(given, QStringLiteral("--folder"));
    if (folder.isEmpty())
        folder = programFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString unitsFile = folder + QStringLiteral("UNITS31.xxx");
    if (!QFileInfo::exists(unitsFile)) {
        error = QStringLiteral("units definition file not found: ") + unitsFile;
        return 1;
    }
    const bool imperial =
        optionValue(given, QStringLiteral("--units")).toLower() == QLatin1String("imperial");
    if (imperial)
        SetImperialUnits(sheet.units, unitsFile);
    else
        SetSIUnits(sheet.units, unitsFile);
    TUserParams& u = *sheet.units;

    // The design point and, with rating conditions, the conditions the options may leave out.
    QStringList args = given;
    const bool unit = optionValue(given, QStringLiteral("--family")).toLower() == "cu";
    const auto temperature = [&](double celsius) {
        const int t = u.ParamUnit(TUserParams::TemperatureIndex);
        return NumberFormat::FormatGeneral(
            u.Convert(UnitKind::Temperature, KindUnit::Celsius, t, celsius), 6, 1,
            kCommandSeparator);
    };
    const auto missing = [&](std::initializer_list<const char*> options) {
        for (const char* o : options)
            if (args.contains(QLatin1String(o)))
                return false;
        return true;
    };
    if (missing({"--t0"}))
        args << QStringLiteral("--t0") << temperature(-10);
    if (missing({"--tc"}))
        args << QStringLiteral("--tc") << temperature(unit ? 32 : 40);
    if (table.ratingConditions) {
        if (missing({"--suction-temp", "--superheat"}))
            args << QStringLiteral("--suction-temp") << temperature(20);
        if (missing({"--useful-superheat"}))
            args << QStringLiteral("--useful-superheat") << QStringLiteral("0");
        if (!unit && missing({"--liquid-temp", "--subcooling"}))
            args << QStringLiteral("--subcooling") << QStringLiteral("0");
    }
    if (args.contains(QLatin1String("--capacity")) || !args.contains(QLatin1String("--model"))) {
        error = QStringLiteral("name the model with --model NAME");
        return 2;
    }
    SelectOptions o;
    if (!ParseSelectOptions(args, o, error))
        return 2;

    sheet.folder = folder;
    sheet.language = Language(o.language);
    sheet.format = o.format;
    sheet.fluids = std::make_unique<kv::refprops::FluidLibrary>(
        (folder + QStringLiteral("Reflibs")).toStdString());
    sheet.engine = std::make_unique<SelectionEngine>(
        o.family, SelectionContext{u, *sheet.fluids, folder + QStringLiteral("kvn"), sheet.language,
                                   kCommandSeparator});
    SelectionEngine& engine = *sheet.engine;
    const QStringList supplies = SupplyList(o.family, sheet.language);
    SelectionInputs& in = o.inputs;
    if (in.SupplyIndex < 0 || in.SupplyIndex >= supplies.size() ||
        supplies[in.SupplyIndex] == QLatin1String("-")) {
        error = QStringLiteral("--supply must be one of:");
        for (int i = 0; i < supplies.size(); ++i)
            if (supplies[i] != QLatin1String("-"))
                error += QStringLiteral("\n  %1  %2").arg(i).arg(supplies[i]);
        return 2;
    }
    if (!o.frequencyGiven)
        in.Frequency =
            SupplyFrequencyText(o.family, in.SupplyIndex, QString(), u, kCommandSeparator);
    in.FrequencyCheckVisible = isSpeedControlled(in.SupplyIndex);
    double frequencyHz = 50;
    NumberFormat::parse(in.Frequency, frequencyHz, false, kCommandSeparator);
    const LoadOutcome loaded = engine.loadModels(in.Refrigerant, in.SupplyIndex, supplies, o.medium,
                                                 o.economiser, frequencyHz);
    in.ModelIndex = engine.findModel(o.model);
    if (in.ModelIndex < 0) {
        error = QStringLiteral("no model %1 for %2 and this supply").arg(o.model, in.Refrigerant);
        if (loaded.ReadFailed)
            error += QLatin1Char('\n') + loaded.failureLine(sheet.language);
        return 2;
    }
    if (!engine.calculate(in)) {
        error = engine.messageLines().join(QLatin1Char('\n'));
        return 2;
    }
    const SelectionView view = engine.showSelection(in);
    const CompoundView compound = engine.compound(in, view);
    sheet.snapshot =
        MakeSnapshot(engine, in, view, compound, engine.notes(in, view, compound.Visible), true);

    sheet.page = std::make_unique<PerformancePage>(
        MakeDataSheetRequest(sheet.snapshot, engine),
        PerformanceContext{u, *sheet.fluids, sheet.language, kCommandSeparator, true});
    PerformancePage& page = *sheet.page;
    page.setUp();
    if (!page.refrigerantKnown()) {
        error = page.view().Error;
        return 2;
    }
    PerformanceInputs& p = page.inputs();
    if (!table.t0Range.isEmpty()) {
        p.T0Start = table.t0Range[0];
        p.T0End = table.t0Range[1];
        p.T0Step = table.t0Range[2];
    }
    if (!table.tcRange.isEmpty()) {
        p.TcStart = table.tcRange[0];
        p.TcEnd = table.tcRange[1];
        p.TcStep = table.tcRange[2];
    }
    if (table.ratingConditions) {
        p.StandardRating = true;
        page.standardRatingClicked();
    } else {
        page.conditionChanged();
    }
    if (page.view().hasError() || !page.tableFilled()) {
        error = page.view().Error;
        return 2;
    }
    return 0;
}
