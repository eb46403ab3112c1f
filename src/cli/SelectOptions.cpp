#include "cli/SelectOptions.h"

#include "cli/CommandOptions.h"
#include "project/ProjectFileName.h"
#include "selection/FamilyTraitsOf.h"

namespace {

// The last entry of the compressor window's supply list; the other windows end at the
// separator, 3, which is no supply.
constexpr int kLastSupply = 12;
constexpr int kSupplySeparator = 3;
constexpr int kMaxCompoundCount = 8;

bool checkSupply(const QString& value, QString& error) {
    int index = 0;
    if (ParsePlainWholeNumber(value, index) && index >= 0 && index <= kLastSupply &&
        index != kSupplySeparator)
        return true;
    error = QStringLiteral("--supply needs the index of the supply list: 0 to 12, not 3");
    return false;
}

bool checkFamily(const QString& value, QString& error) {
    if (QStringList{"tc", "sc", "cu"}.contains(value.toLower()))
        return true;
    error = QStringLiteral("--family must be tc, sc or cu");
    return false;
}

bool checkFormat(const QString& value, QString& error) {
    if (QStringList{"table", "csv", "json"}.contains(value.toLower()))
        return true;
    error = QStringLiteral("--format must be table, csv or json");
    return false;
}

bool checkMedium(const QString& value, QString& error) {
    if (QStringList{"air", "water"}.contains(value.toLower()))
        return true;
    error = QStringLiteral("--medium must be air or water");
    return false;
}

} // namespace

const QList<CommandOption>& SelectOptionTable() {
    static const QList<CommandOption> table = {
        {"--folder"},
        {"--language", true, CheckWith(&ParseLanguageOption)},
        {"--units", true, CheckWith(&ParseUnitsOption)},
        {"--family", true, checkFamily},
        {"--refrigerant"},
        {"--supply", true, checkSupply},
        {"--t0", true, DecimalNumber("--t0")},
        {"--tc", true, DecimalNumber("--tc")},
        {"--suction-temp", true, DecimalNumber("--suction-temp")},
        {"--superheat", true, DecimalNumber("--superheat")},
        {"--useful-superheat", true, DecimalNumber("--useful-superheat")},
        {"--liquid-temp", true, DecimalNumber("--liquid-temp")},
        {"--subcooling", true, DecimalNumber("--subcooling")},
        {"--frequency", true, DecimalNumber("--frequency", 0, 1e9, true)},
        {"--fixed-frequency", false},
        {"--capacity", true, DecimalNumber("--capacity", 0, 1e9, true)},
        {"--model"},
        {"--format", true, checkFormat},
        {"--medium", true, checkMedium},
        {"--economiser", false},
        {"--no-compound", false},
        {"--compound-count", true, WholeNumber("--compound-count", 1, kMaxCompoundCount)},
        {"--project"},
        {"--project-out"},
    };
    return table;
}

ProductFamily FamilyOfOption(const QString& value) {
    const QString f = value.toLower();
    return f == QLatin1String("sc")   ? ProductFamily::Screw
           : f == QLatin1String("cu") ? ProductFamily::CondensingUnit
                                      : ProductFamily::SeparatingHood;
}

int ParseSelectOptions(const QStringList& args, const QString& programFolder, SelectOptions& o,
                       QString& error) {
    QStringList rest = args;
    GivenOptions g;
    if (!TakeOptions(rest, SelectOptionTable(), g, error) || !NoArgumentsLeft(rest, error))
        return 2;
    const auto has = [&g](const char* k) { return g.has(QLatin1String(k)); };
    const auto get = [&g](const char* k) { return g.value(QLatin1String(k)); };

    SelectionRequest& r = o.request;
    r.Folder = ProgramFolderOption(get("--folder"), programFolder);
    if (has("--language"))
        ParseLanguageOption(get("--language"), r.Lang, error);
    if (has("--units"))
        ParseUnitsOption(get("--units"), r.Imperial, error);
    // Named as Save as names a project: ".pfr" unless the name has it.
    o.projectOut = has("--project-out") ? WithProjectExtension(get("--project-out")) : QString();
    o.projectFile = get("--project");
    const bool fromProject = has("--project");
    if (fromProject) {
        if (const int code = ReadSelectionProject(o.projectFile, r, o.project, error); code != 0)
            return code;
        r = o.project.Request;
    }
    if (has("--format"))
        o.format = get("--format").toLower();
    return ApplySelectionOptions(g, !fromProject, r, error);
}

int ApplySelectionOptions(const GivenOptions& g, bool everyInput, SelectionRequest& r,
                          QString& error) {
    const auto has = [&g](const char* k) { return g.has(QLatin1String(k)); };
    const auto get = [&g](const char* k) { return g.value(QLatin1String(k)); };
    if (has("--family"))
        r.Family = FamilyOfOption(get("--family"));
    if (has("--medium"))
        r.Medium = get("--medium").toLower() == QLatin1String("water") ? 1 : 0;
    // A given request keeps its economiser unless the option asks for one.
    if (has("--economiser") || everyInput)
        r.Economiser = has("--economiser");
    // Another list than the project's: its model is no longer expected there.
    for (const char* list :
         {"--family", "--refrigerant", "--supply", "--medium", "--economiser", "--model"})
        if (has(list))
            r.ProjectModel.clear();

    SelectionInputs& in = r.Inputs;
    const bool unit = traitsOf(r.Family).IsUnit;
    // Every input given, or what is given replaces the request's value.
    if (everyInput) {
        if (!has("--refrigerant")) {
            error = "--refrigerant is required";
            return 2;
        }
        if (has("--suction-temp") == has("--superheat") ||
            (!unit && has("--liquid-temp") == has("--subcooling")) ||
            has("--capacity") == has("--model")) {
            error = "give exactly one of --suction-temp/--superheat, of --liquid-temp/--subcooling "
                    "and of --capacity/--model";
            return 2;
        }
        for (const char* required : {"--t0", "--tc", "--useful-superheat"}) {
            if (!has(required)) {
                error = QString::fromLatin1(required) + " is required";
                return 2;
            }
        }
        in.SupplyIndex = 0;
        in.LiquidMode = 1;
        in.Liquid = QStringLiteral("0");
    } else if ((has("--suction-temp") && has("--superheat")) ||
               (has("--liquid-temp") && has("--subcooling")) ||
               (has("--capacity") && has("--model"))) {
        error = "give at most one of --suction-temp/--superheat, of --liquid-temp/--subcooling "
                "and of --capacity/--model";
        return 2;
    }
    if (has("--refrigerant"))
        in.Refrigerant = get("--refrigerant");
    if (has("--supply"))
        ParsePlainWholeNumber(get("--supply"), in.SupplyIndex);
    if (has("--t0"))
        in.EvaporatingTemperature = get("--t0");
    if (has("--tc"))
        in.CondensingTemperature = get("--tc");
    if (has("--superheat") || has("--suction-temp")) {
        in.SuctionMode = has("--superheat") ? 1 : 0;
        in.Suction = in.SuctionMode == 1 ? get("--superheat") : get("--suction-temp");
    }
    if (has("--useful-superheat"))
        in.UsefulSuperheat = get("--useful-superheat");
    if (has("--liquid-temp") || has("--subcooling")) {
        in.LiquidMode = has("--liquid-temp") ? 0 : 1;
        in.Liquid = in.LiquidMode == 0 ? get("--liquid-temp") : get("--subcooling");
    }
    if (has("--capacity")) {
        in.SelectionMode = 0;
        in.RequiredCapacity = get("--capacity");
        r.Model.clear();
    } else if (has("--model")) {
        in.SelectionMode = 1;
        in.RequiredCapacity.clear();
        r.Model = get("--model");
    }
    if (has("--frequency")) {
        r.FrequencyGiven = true;
        in.Frequency = get("--frequency");
    }
    in.FrequencyFixed = has("--fixed-frequency");
    in.Compound = !has("--no-compound");
    if (has("--compound-count"))
        ParsePlainWholeNumber(get("--compound-count"), in.CompoundCount);
    return 0;
}

bool OnlyProjectOptions(const QStringList& args, QString& error) {
    for (const QString& a : args) {
        if (a.startsWith(QLatin1String("--")) && a != QLatin1String("--project") &&
            a != QLatin1String("--folder") && a != QLatin1String("--language") &&
            a != QLatin1String("--units")) {
            error = QStringLiteral("with --project only --folder, --language and --units may be "
                                   "given, not ") +
                    a;
            return false;
        }
    }
    return true;
}
