#include "selection/RefrigerantComparison.h"

#include "platform/IniFile.h"
#include "platform/NumberFormat.h"
#include "productdata/RefrigerantGlide.h"
#include "productdata/RefrigerantGwp.h"
#include "refprops/FluidLibrary.h"
#include "refprops/RefpropsError.h"
#include "selection/RefrigerantList.h"
#include "selection/SelectionEngine.h"
#include "shell/ProgramPaths.h"
#include "texts/TextIds.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"
#include "units/UnitKinds.h"
#include "units/UnitSets.h"

#include <cmath>

namespace {

const QString kNone = QStringLiteral("-");

QString number(double v, int decimals, QChar separator) {
    return std::isnan(v) ? kNone : NumberFormat::formatFixed(v, decimals, separator);
}

// The glide at the dew pressure of t0, in K; NaN when the library cannot say.
double glideAt(const kv::refprops::FluidLibrary& fluids, const QString& refrigerant, double t0C) {
    try {
        return GlideAtDewPressure(fluids, refrigerant.toStdString(), t0C + 273.15);
    } catch (const std::exception&) {
        return NAN;
    }
}

// The inputs of a run's snapshot that describe the design point, with their units.
QList<ComparisonCondition> conditionsOf(const SelectionSnapshot& snapshot) {
    using namespace ShownInput;
    QList<ComparisonCondition> out;
    for (const int input : {Evaporating, Suction, UsefulSuperheat, SuperheatShare, Condensing,
                            Liquid, Supply, Frequency}) {
        const SnapshotInput& shown = snapshot.Shown.value(input);
        const QString caption = shown.Caption.trimmed(), text = shown.Text.trimmed();
        if (caption.isEmpty() || text.isEmpty())
            continue;
        out.push_back({caption, text, shown.Unit.trimmed()});
    }
    return out;
}

ResultRow resultRowOf(ComparedValue v) {
    switch (v) {
    case ComparedValue::Capacity:
        return ResultRow::Capacity;
    case ComparedValue::PowerInput:
        return ResultRow::PowerInput;
    case ComparedValue::Cop:
        return ResultRow::COP;
    case ComparedValue::MassFlow:
        return ResultRow::MassFlow;
    case ComparedValue::Current:
        return ResultRow::Current;
    case ComparedValue::DischargeTemperature:
        return ResultRow::DischargeTemperature;
    default:
        return ResultRow::Model;
    }
}

} // namespace

QString ComparisonCondition::shown(QChar separator) const {
    double number = 0;
    QString text = Text;
    // only a number takes the separator: a supply's name stays as it is
    if (NumberFormat::parse(Text, number, false, QLatin1Char('.')))
        text.replace(QLatin1Char('.'), separator);
    return Unit.isEmpty() ? text : text + QLatin1Char(' ') + Unit;
}

QString ComparisonRow::shownText(int v, QChar separator) const {
    QString text = Texts.value(v);
    // the texts are numbers written with a point, or "-"
    return text.replace(QLatin1Char('.'), separator);
}

bool ComparedValueLess(double a, double b, bool ascending) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) != std::isnan(b) && (std::isnan(b) == ascending);
    return a < b;
}

QString comparedValueKey(ComparedValue value) {
    switch (value) {
    case ComparedValue::Capacity:
        return QStringLiteral("capacity");
    case ComparedValue::PowerInput:
        return QStringLiteral("power_input");
    case ComparedValue::Cop:
        return QStringLiteral("cop");
    case ComparedValue::MassFlow:
        return QStringLiteral("mass_flow");
    case ComparedValue::Current:
        return QStringLiteral("current");
    case ComparedValue::DischargeTemperature:
        return QStringLiteral("discharge_temperature");
    case ComparedValue::Glide:
        return QStringLiteral("glide");
    case ComparedValue::Gwp:
        return QStringLiteral("gwp");
    case ComparedValue::Co2ePerKg:
        return QStringLiteral("co2e_per_kg");
    }
    return {};
}

Comparison CompareRefrigerants(const SelectionRequest& request, const QStringList& refrigerants,
                               const kv::refprops::FluidLibrary& fluids,
                               const TUserParams* shownUnits) {
    Comparison result;
    const Language l = request.Lang;
    QString error;
    const std::unique_ptr<TUserParams> units =
        RequestUnits(request.Folder, request.Imperial, error);
    if (!units) {
        result.Errors << error;
        result.Status = 1;
        return result;
    }
    // a copy: the runs write through their unit set
    CopyUserParams(units.get(), shownUnits, 0);
    const bool chosen = !refrigerants.isEmpty();
    const QStringList names =
        chosen ? refrigerants
               : RefrigerantList(IniFile(ProgramPaths::inFolder(request.Folder).settingsFile));
    const GwpTable gwp = ReadGwpTable(request.Folder);
    // as the selection run writes its numbers
    const QChar sep = QLatin1Char('.');
    const int diffKind = units->ParamKind(TUserParams::TempDifferenceIndex);
    const int diffUnit = units->ParamUnit(TUserParams::TempDifferenceIndex);
    const int tempUnit = units->ParamUnit(TUserParams::TemperatureIndex);

    QStringList labels;
    for (const QString& name : names) {
        SelectionRequest r = request;
        r.Inputs.Refrigerant = name;
        r.Inputs.SelectionMode = 1;
        r.Inputs.RequiredCapacity.clear();
        SelectionRun run(r, &fluids, units.get());
        const int status = run.run();
        if (status == 1) {
            result.Errors << run.errors();
            result.Status = 1;
            return result;
        }
        const SelectionEngine& engine = run.engine();
        const bool hasModel = engine.findModel(request.Model) >= 0;
        if (!hasModel && !chosen)
            continue;
        ComparisonRow row;
        row.Refrigerant = name;
        row.Selected = status == 0;
        if (!row.Selected)
            row.Messages << run.errors();
        const int column = run.view().Column;
        const ResultTable& t = engine.table();
        if (labels.isEmpty() && hasModel) {
            result.Conditions = conditionsOf(run.snapshot());
            labels << RemoveChars(l.text(TextId::Refrigerant), QStringLiteral("&:"));
            for (int v = 0; v < kComparedValueCount; ++v) {
                const auto kind = static_cast<ComparedValue>(v);
                const ResultRow rowKind = resultRowOf(kind);
                if (rowKind != ResultRow::Model && engine.row(rowKind) > 0)
                    labels << t.label(engine.row(rowKind));
                else if (kind == ComparedValue::DischargeTemperature)
                    labels << WithUnit(l.text(TextId::DischargeGasTemperature),
                                       ParamUnitName(units.get(), TUserParams::TemperatureIndex));
                else if (kind == ComparedValue::Glide)
                    labels << WithUnit(
                        l.text(TextId::TemperatureGlide),
                        ParamUnitName(units.get(), TUserParams::TempDifferenceIndex));
                else if (kind == ComparedValue::Gwp)
                    labels << l.text(TextId::Gwp);
                else
                    labels << WithUnit(l.text(TextId::Co2eChargeKg), QStringLiteral("t CO₂e/kg"));
            }
        }
        const GwpResult g = RefrigerantGwp(gwp, fluids, name);
        for (int v = 0; v < kComparedValueCount; ++v) {
            const auto kind = static_cast<ComparedValue>(v);
            double value = NAN;
            QString text = kNone;
            const ResultRow rowKind = resultRowOf(kind);
            const int tableRow = rowKind == ResultRow::Model ? -1 : engine.row(rowKind);
            if (row.Selected && tableRow > 0 && column > 0) {
                value = t.value(column, tableRow);
                text = t.text(column, tableRow);
            } else if (kind == ComparedValue::Glide && row.Selected) {
                double t0 = NAN;
                if (NumberFormat::parse(run.inputs().EvaporatingTemperature, t0, false, sep)) {
                    const double t0C =
                        units->Convert(UnitKind::Temperature, tempUnit, KindUnit::Celsius, t0);
                    const double k = glideAt(fluids, name, t0C);
                    if (!std::isnan(k))
                        value = units->Convert(diffKind, KindUnit::Kelvin, diffUnit, k);
                }
                text = number(value, 1, sep);
            } else if (kind == ComparedValue::Gwp || kind == ComparedValue::Co2ePerKg) {
                if (!g.known()) {
                    if (kind == ComparedValue::Gwp)
                        row.Messages << g.Problem;
                } else {
                    value = kind == ComparedValue::Gwp ? g.Value : g.Value / 1000.0;
                    // the equivalent shown as the GWP shown, so that the two texts agree
                    text = kind == ComparedValue::Gwp
                               ? number(value, 0, sep)
                               : number(std::round(g.Value) / 1000.0, 3, sep);
                }
            }
            row.Values << value;
            row.Texts << text;
        }
        if (!row.Selected)
            result.Status = 2;
        result.Rows << row;
    }
    result.Labels = labels;
    if (result.Rows.isEmpty()) {
        result.Errors << QStringLiteral("no refrigerant has the model %1").arg(request.Model);
        result.Status = 2;
    }
    return result;
}
