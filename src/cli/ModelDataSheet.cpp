#include "cli/ModelDataSheet.h"

#include "cli/CommandOptions.h"
#include "cli/CommandText.h"
#include "cli/SelectOptions.h"
#include "datasheet/DataSheetRequest.h"
#include "datasheet/PerformanceUnits.h"
#include "platform/NumberFormat.h"
#include "refprops/FluidLibrary.h"
#include "selection/FamilyTraitsOf.h"
#include "shell/ProgramPaths.h"
#include "units/TUserParams.h"
#include "units/UnitKinds.h"

const char* const kTableOptionsUsage =
    "    (--t0-range START:END:STEP --tc-range START:END:STEP | --rating-conditions)\n"
    "--t0-range and --tc-range (condensing units: the ambient temperature) default to the\n"
    "model's range in steps of 5 K, or of the smallest multiple of 5 K that keeps the table\n"
    "within 100 values; --rating-conditions calculates at the standard rating\n"
    "conditions of EN 12900 (20 °C suction gas, no subcooling, all superheat useful). --t0 and\n"
    "--tc name the design point of the selection (default -10 °C and 40 °C, condensing units\n"
    "32 °C).\n";

namespace {

bool checkRange(const QString& option, const QString& value, QString& error) {
    if (value.split(QLatin1Char(':')).size() == 3)
        return true;
    error = option + QStringLiteral(" needs START:END:STEP");
    return false;
}

// Where the model's own ranges at the starting step of 5 K give more cells than the table shows,
// both take the smallest multiple of 5 K that fits.
// Returns the note for standard error, empty when the starting step fits.
QString fitDefaultSteps(PerformancePage& page, const TableOptions& table, TUserParams& units) {
    PerformanceInputs& p = page.inputs();
    constexpr long long MaxCells = 100;
    const auto cells = [&p]() {
        const PerformanceRange t0 =
            PerformanceRange::read(p.T0Start, p.T0End, p.T0Step, kCommandSeparator);
        const PerformanceRange tc =
            PerformanceRange::read(p.TcStart, p.TcEnd, p.TcStep, kCommandSeparator);
        return static_cast<long long>(t0.Count) * tc.Count;
    };
    // A range of the user's own is kept as given, with its message when it is too long.
    if (!table.t0Range.isEmpty() || !table.tcRange.isEmpty() || cells() <= MaxCells)
        return {};
    const PerformanceUnits convert(units);
    for (int multiple = 2; multiple <= 40; ++multiple) {
        const QString step = page.format(convert.differenceFromKelvin(5.0 * multiple), 4);
        p.T0Step = step;
        p.TcStep = step;
        if (cells() <= MaxCells)
            return QStringLiteral("the model's range gives more than %1 cells at steps of 5 K: "
                                  "the table takes steps of %2 K")
                .arg(MaxCells)
                .arg(multiple * 5);
    }
    return {};
}

} // namespace

bool TakeTableOptions(QStringList& args, TableOptions& options, QString& error) {
    const QString range = QStringLiteral("START:END:STEP");
    const QList<CommandOption> table = {
        {"--rating-conditions", false},
        {"--t0-range", true,
         [](const QString& v, QString& e) {
             return checkRange(QStringLiteral("--t0-range"), v, e);
         },
         range},
        {"--tc-range", true,
         [](const QString& v, QString& e) {
             return checkRange(QStringLiteral("--tc-range"), v, e);
         },
         range},
    };
    GivenOptions given;
    if (!TakeOptions(args, table, given, error))
        return false;
    options.ratingConditions = given.has(QStringLiteral("--rating-conditions"));
    if (given.has(QStringLiteral("--t0-range")))
        options.t0Range = given.value(QStringLiteral("--t0-range")).split(QLatin1Char(':'));
    if (given.has(QStringLiteral("--tc-range")))
        options.tcRange = given.value(QStringLiteral("--tc-range")).split(QLatin1Char(':'));
    return true;
}

ModelDataSheet::ModelDataSheet() = default;
ModelDataSheet::~ModelDataSheet() = default;

int PrepareModelDataSheet(const QStringList& given, const TableOptions& table,
                          const QString& programFolder, ModelDataSheet& sheet, QString& error) {
    // The folder, unit set and family the defaults of the design point are written in.
    QStringList scan = given;
    GivenOptions named;
    if (!TakeOptions(scan,
                     {{"--folder"}, {"--units", true, CheckWith(&ParseUnitsOption)}, {"--family"}},
                     named, error))
        return 2;
    bool imperial = false;
    if (named.has(QStringLiteral("--units")))
        ParseUnitsOption(named.value(QStringLiteral("--units")), imperial, error);
    const std::unique_ptr<TUserParams> units =
        RequestUnits(ProgramFolderOption(named.value(QStringLiteral("--folder")), programFolder),
                     imperial, error);
    if (!units)
        return 1;
    TUserParams& u = *units;

    // The design point and, with rating conditions, the conditions the options may leave out.
    QStringList args = given;
    const bool unit = traitsOf(FamilyOfOption(named.value(QStringLiteral("--family")))).IsUnit;
    const auto temperature = [&](double celsius) {
        const int t = u.ParamUnit(TUserParams::TemperatureIndex);
        return NumberFormat::formatGeneral(
            u.Convert(UnitKind::Temperature, KindUnit::Celsius, t, celsius), 6, kCommandSeparator);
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
    if (const int code = ParseSelectOptions(args, programFolder, o, error); code != 0)
        return code;
    sheet.folder = o.request.Folder;
    sheet.language = o.request.Lang;
    sheet.format = o.format;
    sheet.run = std::make_unique<SelectionRun>(o.request, sheet.sharedFluids);
    if (const int code = sheet.run->run(); code != 0) {
        error = (sheet.run->warnings() + sheet.run->errors()).join(QLatin1Char('\n'));
        return code;
    }
    sheet.snapshot = sheet.run->snapshot();
    DataSheetRequest request = MakeDataSheetRequest(sheet.snapshot, sheet.run->engine());
    request.loadEnvelope(ProgramPaths::inFolder(sheet.folder).imageFolder);
    if (!request.EnvelopeError.isEmpty())
        sheet.notes << QStringLiteral("operating envelope not used: ") + request.EnvelopeError;
    sheet.page = std::make_unique<PerformancePage>(
        std::move(request), PerformanceContext{sheet.run->units(), sheet.run->fluids(),
                                               sheet.language, kCommandSeparator, table.calculate});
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
    if (const QString note = fitDefaultSteps(page, table, sheet.run->units()); !note.isEmpty())
        sheet.notes << note;
    if (table.ratingConditions) {
        p.StandardRating = true;
        page.standardRatingClicked();
    } else {
        page.conditionChanged();
    }
    if (table.calculate && (page.view().hasError() || !page.tableFilled())) {
        error = page.view().Error;
        return 2;
    }
    return 0;
}

int PrepareCommandDataSheet(const QStringList& args, const TableOptions& table, CliContext& ctx,
                            const std::string& usage, ModelDataSheet& sheet) {
    QString error;
    const int code = PrepareModelDataSheet(args, table, ctx.programFolder, sheet, error);
    if (code != 0) {
        ctx.err << error.toStdString() << "\n";
        if (code == 2 && error.startsWith(QLatin1String("--")))
            ctx.err << usage;
    }
    return code;
}
