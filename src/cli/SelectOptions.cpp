#include "cli/SelectOptions.h"

#include "platform/NumberFormat.h"

#include <QMap>

namespace {

// Value options and the flags that take none.
const QStringList kValueOptions = {"--folder",
                                   "--language",
                                   "--units",
                                   "--family",
                                   "--refrigerant",
                                   "--supply",
                                   "--t0",
                                   "--tc",
                                   "--suction-temp",
                                   "--superheat",
                                   "--useful-superheat",
                                   "--liquid-temp",
                                   "--subcooling",
                                   "--frequency",
                                   "--capacity",
                                   "--model",
                                   "--format",
                                   "--medium",
                                   "--compound-count",
                                   "--project",
                                   "--project-out"};
const QStringList kFlags = {"--fixed-frequency", "--economiser", "--no-compound"};

} // namespace

bool ParseSelectOptions(const QStringList& args, SelectOptions& o, QString& error) {
    QMap<QString, QString> values;
    QStringList flags;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        if (kFlags.contains(a)) {
            flags << a;
        } else if (kValueOptions.contains(a)) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            values[a] = args[++i];
        } else {
            error = "unknown argument " + a;
            return false;
        }
    }
    const auto has = [&](const char* k) { return values.contains(QLatin1String(k)); };
    const auto get = [&](const char* k) { return values.value(QLatin1String(k)); };

    o.folder = get("--folder");
    o.projectOut = get("--project-out");
    const QString language = get("--language");
    if (!language.isEmpty()) {
        const QStringList languages{"de", "en", "fr"};
        o.language = static_cast<int>(languages.indexOf(language.toLower())) + 1;
        if (o.language == 0) {
            error = "--language must be de, en or fr";
            return false;
        }
    }
    const QString units = get("--units").toLower();
    if (!units.isEmpty() && units != "si" && units != "imperial") {
        error = "--units must be si or imperial";
        return false;
    }
    o.imperial = units == "imperial";
    const QString family = get("--family").toLower();
    if (family.isEmpty() || family == "tc")
        o.family = ProductFamily::SeparatingHood;
    else if (family == "sc")
        o.family = ProductFamily::Screw;
    else if (family == "cu")
        o.family = ProductFamily::CondensingUnit;
    else {
        error = "--family must be tc, sc or cu";
        return false;
    }
    o.format = has("--format") ? get("--format").toLower() : QStringLiteral("table");
    if (o.format != "table" && o.format != "csv" && o.format != "json") {
        error = "--format must be table, csv or json";
        return false;
    }
    const QString medium = get("--medium").toLower();
    if (!medium.isEmpty() && medium != "air" && medium != "water") {
        error = "--medium must be air or water";
        return false;
    }
    o.medium = medium == "water" ? 1 : 0;
    o.economiser = flags.contains("--economiser");

    SelectionInputs& in = o.inputs;
    if (!has("--refrigerant")) {
        error = "--refrigerant is required";
        return false;
    }
    in.Refrigerant = get("--refrigerant");
    in.SupplyIndex = 0;
    if (has("--supply") && !NumberFormat::parseInt(get("--supply"), in.SupplyIndex)) {
        error = "--supply needs the index of the supply list";
        return false;
    }
    if (has("--suction-temp") == has("--superheat") ||
        (o.family != ProductFamily::CondensingUnit &&
         has("--liquid-temp") == has("--subcooling")) ||
        has("--capacity") == has("--model")) {
        error = "give exactly one of --suction-temp/--superheat, of --liquid-temp/--subcooling "
                "and of --capacity/--model";
        return false;
    }
    for (const char* required : {"--t0", "--tc", "--useful-superheat"}) {
        if (!has(required)) {
            error = QString::fromLatin1(required) + " is required";
            return false;
        }
    }
    in.EvaporatingTemperature = get("--t0");
    in.CondensingTemperature = get("--tc");
    in.SuctionMode = has("--superheat") ? 1 : 0;
    in.Suction = in.SuctionMode == 1 ? get("--superheat") : get("--suction-temp");
    in.UsefulSuperheat = get("--useful-superheat");
    in.LiquidMode = has("--liquid-temp") ? 0 : 1;
    in.Liquid = in.LiquidMode == 0 ? get("--liquid-temp")
                                   : (has("--subcooling") ? get("--subcooling") : "0");
    in.SelectionMode = has("--capacity") ? 0 : 1;
    in.RequiredCapacity = has("--capacity") ? get("--capacity") : QString();
    o.model = get("--model");
    o.frequencyGiven = has("--frequency");
    in.Frequency = get("--frequency");
    in.FrequencyFixed = flags.contains("--fixed-frequency");
    in.Compound = !flags.contains("--no-compound");
    if (has("--compound-count") &&
        !NumberFormat::parseInt(get("--compound-count"), in.CompoundCount)) {
        error = "--compound-count needs a number";
        return false;
    }
    return true;
}
