#include "selection/SelectionEngine.h"

#include "platform/NumberFormat.h"
#include "productdata/DischargeCalculation.h"
#include "selection/CondensingUnitFamily.h"
#include "selection/ScrewFamily.h"
#include "selection/SeparatingHoodFamily.h"
#include "texts/Messages.h"
#include "texts/Texts.h"
#include "units/UnitKinds.h"
#include "units/UnitSets.h"

#include <cmath>
#include <utility>

namespace {

std::unique_ptr<SelectionFamily> makeFamily(ProductFamily family) {
    switch (family) {
    case ProductFamily::Screw:
        return std::make_unique<ScrewFamily>();
    case ProductFamily::CondensingUnit:
        return std::make_unique<CondensingUnitFamily>();
    case ProductFamily::SeparatingHood:
        break;
    }
    return std::make_unique<SeparatingHoodFamily>();
}

// The parameter of the user's unit set a row is shown in, and the unit of its kind the
// calculation delivers it in; -1 for rows without a unit of the set.
struct RowUnit {
    int parameter;
    int baseUnit;
};

RowUnit rowUnit(ResultRow row) {
    switch (row) {
    case ResultRow::Capacity:
    case ResultRow::Capacity20:
    case ResultRow::EvaporatorCapacity:
    case ResultRow::CondenserCapacity:
        return {TUserParams::CapacityIndex, KindUnit::Watt};
    case ResultRow::PowerInput:
        return {TUserParams::PowerInputIndex, KindUnit::Watt};
    case ResultRow::MassFlow:
        return {TUserParams::MassFlowIndex, KindUnit::KgPerSecond};
    case ResultRow::CondensingTemperature:
    case ResultRow::DischargeTemperature:
        return {TUserParams::TemperatureIndex, KindUnit::Celsius};
    case ResultRow::Frequency: // calculated in the user's unit already
    case ResultRow::Model:
    case ResultRow::Current:
    case ResultRow::COP:
        break;
    }
    return {-1, 0};
}

} // namespace

QString LoadOutcome::failureLine(Language language) const {
    return QStringLiteral("IO-") + BuildMessage(language, 0, {QStringLiteral(" "), FailedPath});
}

SelectionEngine::SelectionEngine(ProductFamily family, SelectionContext context)
    : m_family(makeFamily(family)), m_context(std::move(context)) {
    m_table.setSeparator(m_context.Separator);
    m_table.reset(rowLabels(), {});
}

SelectionEngine::~SelectionEngine() = default;

QString SelectionEngine::caption(int text) const {
    return RemoveChars(m_context.Lang.text(text), QStringLiteral("&:"));
}

QString SelectionEngine::formatSignificant(double value, int digits) const {
    if (!(value > 0) || !std::isfinite(value))
        return QStringLiteral("-");
    return NumberFormat::formatGeneral(value, digits, m_context.Separator);
}

QString SelectionEngine::formatFixed(double value, int decimals) const {
    if (!(value > 0) || !std::isfinite(value))
        return QStringLiteral("-");
    return NumberFormat::formatFixed(value, decimals, m_context.Separator);
}

int SelectionEngine::capacityDigits(int parameter, bool converted) const {
    // A calculation writes capacities and power with 4 significant digits. Cells converted in
    // place after a change of the unit set keep 6 in a unit other than the quantity's first
    // (Btu/h), where 4 would lose what the kW figure said.
    return converted && m_context.Units.ParamUnit(parameter) != 1 ? 6 : 4;
}

QString SelectionEngine::cellText(ResultRow row, double value, bool converted) const {
    switch (row) {
    case ResultRow::Capacity:
    case ResultRow::Capacity20:
    case ResultRow::EvaporatorCapacity:
    case ResultRow::CondenserCapacity:
        return formatSignificant(value, capacityDigits(TUserParams::CapacityIndex, converted));
    case ResultRow::PowerInput:
        return formatSignificant(value, capacityDigits(TUserParams::PowerInputIndex, converted));
    case ResultRow::Frequency:
        return formatFixed(value, 0);
    case ResultRow::Current:
    case ResultRow::COP:
        return formatSignificant(value, 3);
    case ResultRow::MassFlow:
        return formatSignificant(value, 4);
    case ResultRow::CondensingTemperature:
    case ResultRow::DischargeTemperature:
        return std::isfinite(value) ? NumberFormat::formatFixed(value, 1, m_context.Separator)
                                    : QStringLiteral("-");
    case ResultRow::Model:
        break;
    }
    return {};
}

QStringList SelectionEngine::rowLabels() const {
    TUserParams& u = m_context.Units;
    const Language l = m_context.Lang;
    const auto unit = [&](int parameter) { return ParamUnitName(&u, parameter); };
    const QString capacity = StripAmpersands(l.text(TextId::QuantityRefrigeratingCapacity));
    const QString capacityUnit = unit(TUserParams::CapacityIndex);
    QStringList labels;
    for (const ResultRow row : rows()) {
        switch (row) {
        case ResultRow::Model:
            labels << StripAmpersands(l.text(m_family->modelRowText()));
            break;
        case ResultRow::Capacity:
            labels << WithUnit(capacity, capacityUnit);
            break;
        case ResultRow::Capacity20:
            labels << WithUnit(capacity + QStringLiteral("*"), capacityUnit);
            break;
        case ResultRow::EvaporatorCapacity:
            labels << WithUnit(StripAmpersands(l.text(TextId::EvaporatorCapacity)), capacityUnit);
            break;
        case ResultRow::PowerInput:
            labels << WithUnit(StripAmpersands(l.text(TextId::QuantityPowerInput)),
                               unit(TUserParams::PowerInputIndex));
            break;
        case ResultRow::CondenserCapacity:
            labels << WithUnit(StripAmpersands(l.text(TextId::CondenserCapacity)), capacityUnit);
            break;
        case ResultRow::Frequency:
            labels << WithUnit(caption(TextId::OperatingFrequency),
                               unit(TUserParams::FrequencyIndex));
            break;
        case ResultRow::Current:
            labels << WithUnit(StripAmpersands(l.text(TextId::CurrentInput)), QStringLiteral("A"));
            break;
        case ResultRow::MassFlow:
            labels << WithUnit(StripAmpersands(l.text(TextId::QuantityMassFlow)),
                               unit(TUserParams::MassFlowIndex));
            break;
        case ResultRow::COP:
            labels << WithUnit(StripAmpersands(l.text(TextId::Cop)), QStringLiteral("-"));
            break;
        case ResultRow::CondensingTemperature:
            labels << WithUnit(caption(TextId::CondensingTemperature),
                               unit(TUserParams::TemperatureIndex));
            break;
        case ResultRow::DischargeTemperature:
            labels << WithUnit(caption(TextId::DischargeGasTemperature),
                               unit(TUserParams::TemperatureIndex));
            break;
        }
    }
    return labels;
}

LoadOutcome SelectionEngine::loadModels(const QString& refrigerant, int supplyIndex,
                                        const QStringList& supplyList, int coolingMedium,
                                        bool economiser, double frequencyHz) {
    m_refrigerant = refrigerant;
    m_supplyList = supplyList;
    m_coolingMedium = coolingMedium;
    m_economiser = economiser;
    const LoadOutcome outcome = m_family->load(
        LoadRequest{refrigerant, supplyIndex, supplyList, coolingMedium, economiser, frequencyHz},
        m_context);
    QStringList names;
    for (int i = 0; i < modelCount(); ++i)
        names << modelName(i);
    m_table.reset(rowLabels(), names);
    m_messages.clear();
    if (modelCount() == 0)
        m_messages = {m_context.Lang.text(TextId::PleaseContactKryonvel)};
    return outcome;
}

int SelectionEngine::findModel(const QString& name) const {
    for (int i = 0; i < modelCount(); ++i)
        if (modelName(i) == name)
            return i;
    for (int i = 0; i < modelCount(); ++i)
        if (modelName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

double SelectionEngine::calculatedFrequency(int index) const {
    return m_table.value(index + 1, row(ResultRow::Frequency));
}

bool SelectionEngine::checkLimits(int index, const SelectionInputs& in) {
    double t0 = 0, tc = 0;
    const QChar sep = m_context.Separator;
    if (!NumberFormat::parse(in.EvaporatingTemperature, t0, false, sep) ||
        !NumberFormat::parse(in.CondensingTemperature, tc, false, sep))
        return false;
    return m_family->checkLimits(index, t0, tc);
}

bool SelectionEngine::calculate(const SelectionInputs& in) {
    m_table.clearValues();
    m_family->resetLimits();
    const ValidationResult v = validate(in);
    m_messages = v.MessagesBuilt ? v.Messages : QStringList();
    if (!v.valid() || modelCount() == 0)
        return false;
    const QChar sep = m_context.Separator;
    double f = 0;
    if (!NumberFormat::parse(in.Frequency, f, false, sep))
        return false;
    TUserParams& u = m_context.Units;
    DesignPoint d;
    d.SpeedAdjust =
        m_family->speedControlled(in.SupplyIndex) && in.FrequencyCheckVisible && !in.FrequencyFixed;
    double required = 0;
    if (NumberFormat::parse(in.RequiredCapacity, required, false, sep))
        d.RequiredW = u.Convert(u.ParamKind(TUserParams::CapacityIndex),
                                u.ParamUnit(TUserParams::CapacityIndex), KindUnit::Watt, required);
    else
        d.SpeedAdjust = false;
    const int tempUnit = u.ParamUnit(TUserParams::TemperatureIndex);
    d.T0 = u.Convert(UnitKind::Temperature, tempUnit, KindUnit::Celsius, v.EvaporatingTemperature);
    d.Tc = u.Convert(UnitKind::Temperature, tempUnit, KindUnit::Celsius, v.CondensingTemperature);
    const int diffKind = u.ParamKind(TUserParams::TempDifferenceIndex);
    const int diffUnit = u.ParamUnit(TUserParams::TempDifferenceIndex);
    d.Superheat = u.Convert(diffKind, diffUnit, KindUnit::Kelvin, v.SuctionSuperheat);
    d.Useful = u.Convert(diffKind, diffUnit, KindUnit::Kelvin, v.UsefulSuperheat);
    d.Subcooling = u.Convert(diffKind, diffUnit, KindUnit::Kelvin, v.Subcooling);
    // Every model starts from the frequency the user asked for, so a column never depends on the
    // range of its neighbour.
    d.Frequency = f;
    DischargeCalculation discharge(m_refrigerant, m_context.Properties);
    d.Discharge = &discharge;
    for (int k = 0; k < modelCount(); ++k) {
        if (!m_family->checkLimits(k, v.EvaporatingTemperature, v.CondensingTemperature)) {
            for (int r = 1; r < m_table.rowCount(); ++r)
                m_table.setCell(k + 1, r, QStringLiteral("-"));
            continue;
        }
        RowValues values;
        values.fill(NAN);
        m_family->evaluate(k, d, m_context, values);
        writeCells(k + 1, values);
    }
    return true;
}

void SelectionEngine::writeCells(int column, const RowValues& values) {
    TUserParams& u = m_context.Units;
    const QList<ResultRow>& kinds = rows();
    for (int r = 1; r < kinds.size(); ++r) {
        const ResultRow kind = kinds[r];
        double value = values[static_cast<size_t>(kind)];
        const RowUnit unit = rowUnit(kind);
        const bool temperature = isTemperatureRow(kind);
        if (unit.parameter >= 0 && std::isfinite(value) && (temperature || value > 0))
            value = u.Convert(u.ParamKind(unit.parameter), unit.baseUnit,
                              u.ParamUnit(unit.parameter), value);
        const bool shown = temperature ? std::isfinite(value) : value > 0;
        m_table.setCell(column, r, cellText(kind, value), shown ? value : NAN);
    }
}

void SelectionEngine::convertUnits(TUserParams& oldUnits) {
    TUserParams& u = m_context.Units;
    m_family->convertUnits(u);
    // Result cells keep their numbers: convert them from the old units to the new ones.
    const QList<ResultRow>& kinds = rows();
    for (int column = 1; column <= m_table.lastColumn(); ++column) {
        for (int r = 1; r < kinds.size(); ++r) {
            const ResultRow kind = kinds[r];
            const int parameter = kind == ResultRow::Frequency ? int(TUserParams::FrequencyIndex)
                                                               : rowUnit(kind).parameter;
            const double old = m_table.value(column, r);
            if (parameter < 0 || std::isnan(old))
                continue;
            const double value =
                u.Convert(oldUnits.ParamKind(parameter), oldUnits.ParamUnit(parameter),
                          u.ParamUnit(parameter), old);
            m_table.setCell(column, r, cellText(kind, value, true), value);
        }
    }
    m_table.setLabels(rowLabels());
}
