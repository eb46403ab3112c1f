#include "selection/SelectionEngine.h"

#include "platform/NumberFormat.h"
#include "productdata/CompressorFile.h"
#include "productdata/CycleCalculation.h"
#include "productdata/RecordFile.h"
#include "texts/Messages.h"
#include "texts/Texts.h"
#include "units/UnitSets.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kTemperatureKind = 1;
constexpr int kCelsius = 1;
constexpr int kPowerKind = 12;
constexpr int kWatt = 0;
constexpr int kMassFlowKind = 11;
constexpr int kKgPerSecond = 0;

} // namespace

QString LoadOutcome::failureLine(Language language) const {
    return QStringLiteral("IO-") + BuildMessage(language, 0, {QStringLiteral(" "), FailedPath});
}

SelectionEngine::SelectionEngine(ProductFamily family, SelectionContext context)
    : m_family(family), m_context(std::move(context)) {
    m_table.setSeparator(m_context.Separator);
    m_table.reset(rowLabels(), {});
}

QString SelectionEngine::caption(int text) const {
    return RemoveChars(m_context.Lang.text(text), QStringLiteral("&:"));
}

double SelectionEngine::toUser(int parameter, int baseUnit, double value) const {
    TUserParams& u = m_context.Units;
    return u.Convert(u.ParamKind(parameter), baseUnit, u.ParamUnit(parameter), value);
}

double SelectionEngine::fromUser(int parameter, int baseUnit, double value) const {
    TUserParams& u = m_context.Units;
    return u.Convert(u.ParamKind(parameter), u.ParamUnit(parameter), baseUnit, value);
}

QString SelectionEngine::formatSignificant(double value, int digits) const {
    if (!(value > 0) || !std::isfinite(value))
        return QStringLiteral("-");
    return NumberFormat::FormatGeneral(value, digits, 1, m_context.Separator);
}

QString SelectionEngine::formatFixed(double value, int decimals) const {
    if (!(value > 0) || !std::isfinite(value))
        return QStringLiteral("-");
    return NumberFormat::formatFixed(value, decimals, m_context.Separator);
}

int SelectionEngine::capacityDigits(int parameter) const {
    // Capacities in kW read well with 4 significant digits; in a small unit such as Btu/h they
    // need 6, or the table shows exponents ("4.907E+4").
    return m_context.Units.ParamUnit(parameter) == 1 ? 4 : 6;
}

QStringList SelectionEngine::rowLabels() const {
    TUserParams& u = m_context.Units;
    const auto unit = [&](int parameter) {
        return QStringLiteral(" [") + ParamUnitName(&u, parameter) + QStringLiteral("]");
    };
    const QString capacity = StripAmpersands(m_context.Lang.text(201));
    const QString capacityUnit = unit(TUserParams::CapacityIndex);
    const QString frequency = caption(113) + unit(TUserParams::FrequencyIndex);
    const QString power =
        StripAmpersands(m_context.Lang.text(200)) + unit(TUserParams::PowerInputIndex);
    const QString current = StripAmpersands(m_context.Lang.text(157)) + QStringLiteral(" [A]");
    const QString massFlow =
        StripAmpersands(m_context.Lang.text(202)) + unit(TUserParams::MassFlowIndex);
    const QString cop = StripAmpersands(m_context.Lang.text(158)) + QStringLiteral(" [-]");
    const QString evaporator = StripAmpersands(m_context.Lang.text(156)) + capacityUnit;
    if (m_family == ProductFamily::CondensingUnit) {
        return {StripAmpersands(m_context.Lang.text(12)),
                capacity + capacityUnit,
                evaporator,
                power,
                frequency,
                current,
                massFlow,
                cop,
                caption(117) + unit(TUserParams::TemperatureIndex)};
    }
    return {StripAmpersands(m_context.Lang.text(151)),
            capacity + capacityUnit,
            capacity + QStringLiteral("*") + capacityUnit,
            evaporator,
            power,
            StripAmpersands(m_context.Lang.text(159)) + capacityUnit,
            frequency,
            current,
            massFlow,
            cop};
}

namespace {

// Screw compressors choose their supply entry by its text, or else by its frequency.
int matchScrewSupply(const CompressorRecord& record, const QString& supplyText, double frequency) {
    const auto normal = [](QString s) { return s.remove(QLatin1Char(' ')).toUpper(); };
    const QString wanted = normal(supplyText);
    for (int e = 0; e < static_cast<int>(record.Supplies.size()); ++e) {
        if (normal(record.Supplies[e].SupplyText.Text) == wanted)
            return e;
    }
    for (int e = 0; e < static_cast<int>(record.Supplies.size()); ++e) {
        if (std::fabs(record.Supplies[e].SupplyFrequency.Value - frequency) < 1)
            return e;
    }
    return -1;
}

} // namespace

LoadOutcome SelectionEngine::loadModels(const QString& refrigerant, int supplyIndex,
                                        const QStringList& supplyList, int coolingMedium,
                                        bool economiser, double frequencyHz) {
    LoadOutcome outcome;
    m_refrigerant = refrigerant;
    m_supplyList = supplyList;
    m_coolingMedium = coolingMedium;
    m_models.clear();
    m_units.clear();
    QStringList names;
    switch (m_family) {
    case ProductFamily::SeparatingHood: {
        const QString path =
            CompressorFileName(m_context.DataFolder, SeparatingHoodPrefix, refrigerant);
        auto result = LoadCompressorFile(path, supplyIndex, supplyList, &m_context.Units);
        outcome.ReadFailed = result.ReadFailed;
        outcome.FailedPath = result.Path;
        m_models = std::move(result.Models);
        break;
    }
    case ProductFamily::Screw: {
        const QString path = CompressorFileName(
            m_context.DataFolder, economiser ? QStringLiteral("SCE") : ScrewPrefix, refrigerant);
        if (!std::isfinite(frequencyHz))
            break;
        const double f = std::round(frequencyHz);
        QList<CompressorRecord> records;
        if (!path.isEmpty() && QFile::exists(path) && !ReadCompressorRecords(path, records)) {
            outcome.ReadFailed = true;
            outcome.FailedPath = path;
        }
        const QString supplyText = supplyList.value(supplyIndex);
        for (auto& r : records) {
            const int entry = matchScrewSupply(r, supplyText, f);
            if (entry >= 0)
                m_models.append(LoadedModel{std::move(r), {QLatin1Char(' '), 0, entry}, true});
        }
        RecordFile::stableSortBy(
            m_models, [](const LoadedModel& m) { return m.Record.Displacement50Item.Value; });
        for (auto& m : m_models)
            ConvertModelUnits(m.Record, m_context.Units);
        break;
    }
    case ProductFamily::CondensingUnit: {
        auto result = LoadUnitFile(m_context.DataFolder, refrigerant, coolingMedium, supplyIndex,
                                   supplyList, &m_context.Units);
        outcome.ReadFailed = result.ReadFailed;
        outcome.FailedPath = result.FailedPath;
        m_units = std::move(result.Units);
        break;
    }
    }
    for (int i = 0; i < modelCount(); ++i)
        names << modelName(i);
    m_table.reset(rowLabels(), names);
    if (modelCount() == 0)
        m_messages = {m_context.Lang.text(813)};
    return outcome;
}

int SelectionEngine::modelCount() const {
    return static_cast<int>(m_family == ProductFamily::CondensingUnit ? m_units.size()
                                                                      : m_models.size());
}

QString SelectionEngine::modelName(int i) const {
    if (i < 0 || i >= modelCount())
        return {};
    return m_family == ProductFamily::CondensingUnit ? m_units[i].Name
                                                     : m_models[i].Record.ModelName;
}

const CompressorRecord& SelectionEngine::compressor(int i) const {
    return m_family == ProductFamily::CondensingUnit ? m_units[i].Compressor : m_models[i].Record;
}

int SelectionEngine::supplyListIndex(int i) const {
    if (i < 0 || i >= modelCount())
        return -1;
    return m_family == ProductFamily::CondensingUnit ? m_units[i].SupplyListIndex
                                                     : m_models[i].Match.SupplyListIndex;
}

int SelectionEngine::supplyEntryIndex(int i) const {
    if (i < 0 || i >= modelCount())
        return -1;
    return m_family == ProductFamily::CondensingUnit ? m_units[i].SupplyEntryIndex
                                                     : m_models[i].Match.SupplyEntryIndex;
}

bool SelectionEngine::limitsOk(int i) const {
    if (i < 0 || i >= modelCount())
        return false;
    return m_family == ProductFamily::CondensingUnit ? m_units[i].LimitsOk : m_models[i].LimitsOk;
}

double SelectionEngine::calculatedFrequency(int index) const {
    const int row = m_family == ProductFamily::CondensingUnit ? 4 : 6;
    return m_table.value(index + 1, row);
}

bool SelectionEngine::calculate(const SelectionInputs& in) {
    m_table.clearValues();
    m_messages.clear();
    const ValidationResult v = validate(in);
    if (!v.valid() || modelCount() == 0)
        return false;
    double f = 0;
    if (!NumberFormat::parse(in.Frequency, f, false, m_context.Separator))
        return false;
    bool speedAdjust = m_family != ProductFamily::Screw && isSpeedControlled(in.SupplyIndex) &&
                       in.FrequencyCheckVisible && !in.FrequencyFixed;
    double required = 0;
    if (NumberFormat::parse(in.RequiredCapacity, required, false, m_context.Separator))
        required = fromUser(TUserParams::CapacityIndex, kWatt, required);
    else
        speedAdjust = false;
    for (int k = 0; k < modelCount(); ++k) {
        // Every model starts from the frequency the user asked for, so a column never depends
        // on the range of its neighbour.
        if (m_family == ProductFamily::CondensingUnit)
            calculateUnit(k + 1, in, v, required, f, speedAdjust);
        else
            calculateModel(k + 1, in, v, required, f, speedAdjust);
    }
    return true;
}

void SelectionEngine::calculateModel(int column, const SelectionInputs& in,
                                     const ValidationResult& v, double requiredW, double f,
                                     bool speedAdjust) {
    const int k = column - 1;
    if (!checkLimits(k, in)) {
        m_models[k].LimitsOk = false;
        for (int row = 1; row < m_table.rowCount(); ++row)
            m_table.setCell(column, row, QStringLiteral("-"));
        return;
    }
    m_models[k].LimitsOk = true;
    TUserParams& u = m_context.Units;
    const int tempKind = kTemperatureKind;
    const int tempUnit = u.ParamUnit(TUserParams::TemperatureIndex);
    const double t0 = u.Convert(tempKind, tempUnit, kCelsius, v.EvaporatingTemperature);
    const double tc = u.Convert(tempKind, tempUnit, kCelsius, v.CondensingTemperature);
    const int diffKind = u.ParamKind(TUserParams::TempDifferenceIndex);
    const int diffUnit = u.ParamUnit(TUserParams::TempDifferenceIndex);
    const double superheat = u.Convert(diffKind, diffUnit, 0, v.SuctionSuperheat);
    const double useful = u.Convert(diffKind, diffUnit, 0, v.UsefulSuperheat);
    const double subcooling = u.Convert(diffKind, diffUnit, 0, v.Subcooling);

    const CompressorRecord& record = m_models[k].Record;
    const int entry = m_models[k].Match.SupplyEntryIndex;
    OperatingPoint p;
    CalculateOperatingPoint(record, entry, m_refrigerant, t0, tc, subcooling, superheat, useful,
                            requiredW, f, speedAdjust, m_context.Properties, p);
    const auto capacity = [&](double w) {
        return w > 0 ? toUser(TUserParams::CapacityIndex, kWatt, w) : w;
    };
    const double q = capacity(p.Capacity);
    const double evaporator = capacity(p.EvaporatorCapacity);
    const double power =
        p.PowerInput > 0 ? toUser(TUserParams::PowerInputIndex, kWatt, p.PowerInput) : p.PowerInput;
    const double massFlow =
        p.MassFlow > 0 ? toUser(TUserParams::MassFlowIndex, kKgPerSecond, p.MassFlow) : p.MassFlow;
    const double condenser = m_family == ProductFamily::Screw
                                 ? (q > 0 && power > 0 ? q + power : -1.0)
                                 : capacity(p.CondenserCapacity);
    const auto cell = [&](int row, double value, int digits) {
        m_table.setCell(column, row, formatSignificant(value, digits), value > 0 ? value : NAN);
    };
    const int qDigits = capacityDigits(TUserParams::CapacityIndex);
    cell(1, q, qDigits);
    cell(3, evaporator, qDigits);
    cell(4, power, capacityDigits(TUserParams::PowerInputIndex));
    cell(5, condenser, qDigits);
    m_table.setCell(column, 6, formatFixed(f, 0), f > 0 ? f : NAN);
    cell(7, p.Current, 3);
    cell(8, massFlow, 4);
    cell(9, p.COP, 3);

    // Capacity at 20 °C suction gas temperature without subcooling, at the frequency the first
    // evaluation settled on.
    double q20 = -1;
    if (20 - t0 >= 0 && power > 0 && q > 0) {
        OperatingPoint p20;
        double f20 = f;
        CalculateOperatingPoint(record, entry, m_refrigerant, t0, tc, 0, 20 - t0, 20 - t0, q, f20,
                                false, m_context.Properties, p20);
        q20 = capacity(p20.Capacity);
    }
    cell(2, q20, qDigits);
}

void SelectionEngine::calculateUnit(int column, const SelectionInputs& in,
                                    const ValidationResult& v, double requiredW, double f,
                                    bool speedAdjust) {
    const int k = column - 1;
    if (!checkLimits(k, in)) {
        m_units[k].LimitsOk = false;
        for (int row = 1; row < m_table.rowCount(); ++row)
            m_table.setCell(column, row, QStringLiteral("-"));
        return;
    }
    m_units[k].LimitsOk = true;
    TUserParams& u = m_context.Units;
    const int tempUnit = u.ParamUnit(TUserParams::TemperatureIndex);
    const double t0 = u.Convert(kTemperatureKind, tempUnit, kCelsius, v.EvaporatingTemperature);
    const double ta = u.Convert(kTemperatureKind, tempUnit, kCelsius, v.CondensingTemperature);
    const int diffKind = u.ParamKind(TUserParams::TempDifferenceIndex);
    const int diffUnit = u.ParamUnit(TUserParams::TempDifferenceIndex);
    const double superheat = u.Convert(diffKind, diffUnit, 0, v.SuctionSuperheat);
    const double useful = u.Convert(diffKind, diffUnit, 0, v.UsefulSuperheat);

    OperatingPoint p;
    double tc = 0;
    CondensingUnitBalance(m_units[k], m_refrigerant, speedAdjust, ta, t0, 0, superheat, useful, f,
                          m_context.Properties, u, m_context.Lang, p, tc, requiredW);
    if (!(tc > t0 + 5))
        p = OperatingPoint{};
    const auto capacity = [&](double w) {
        return w > 0 ? toUser(TUserParams::CapacityIndex, kWatt, w) : w;
    };
    const double power =
        p.PowerInput > 0 ? toUser(TUserParams::PowerInputIndex, kWatt, p.PowerInput) : p.PowerInput;
    const double massFlow =
        p.MassFlow > 0 ? toUser(TUserParams::MassFlowIndex, kKgPerSecond, p.MassFlow) : p.MassFlow;
    const auto cell = [&](int row, double value, int digits) {
        m_table.setCell(column, row, formatSignificant(value, digits), value > 0 ? value : NAN);
    };
    const int qDigits = capacityDigits(TUserParams::CapacityIndex);
    cell(1, capacity(p.Capacity), qDigits);
    cell(2, capacity(p.EvaporatorCapacity), qDigits);
    cell(3, power, capacityDigits(TUserParams::PowerInputIndex));
    m_table.setCell(column, 4, formatFixed(f, 0), f > 0 ? f : NAN);
    cell(5, p.Current, 3);
    cell(6, massFlow, 4);
    cell(7, p.COP, 3);
    if (p.COP > 0) {
        const double tcUser = u.Convert(kTemperatureKind, kCelsius, tempUnit, tc);
        m_table.setCell(column, 8, NumberFormat::formatFixed(tcUser, 1, m_context.Separator),
                        tcUser);
    } else {
        m_table.setCell(column, 8, QStringLiteral("-"));
    }
}

void SelectionEngine::convertUnits(TUserParams& oldUnits) {
    TUserParams& u = m_context.Units;
    for (auto& m : m_models)
        ConvertModelUnits(m.Record, u);
    for (auto& b : m_units)
        ConvertUnitUnits(b, u);
    // Result cells keep their numbers: convert them from the old units to the new ones.
    struct RowUnit {
        int row;
        int parameter;
    };
    QList<RowUnit> rows;
    if (m_family == ProductFamily::CondensingUnit) {
        rows = {{1, TUserParams::CapacityIndex},   {2, TUserParams::CapacityIndex},
                {3, TUserParams::PowerInputIndex}, {4, TUserParams::FrequencyIndex},
                {6, TUserParams::MassFlowIndex},   {8, TUserParams::TemperatureIndex}};
    } else {
        rows = {{1, TUserParams::CapacityIndex}, {2, TUserParams::CapacityIndex},
                {3, TUserParams::CapacityIndex}, {4, TUserParams::PowerInputIndex},
                {5, TUserParams::CapacityIndex}, {6, TUserParams::FrequencyIndex},
                {8, TUserParams::MassFlowIndex}};
    }
    for (int column = 1; column <= m_table.lastColumn(); ++column) {
        for (const RowUnit& r : rows) {
            const double old = m_table.value(column, r.row);
            if (std::isnan(old))
                continue;
            const int kind = oldUnits.ParamKind(r.parameter);
            const double value =
                u.Convert(kind, oldUnits.ParamUnit(r.parameter), u.ParamUnit(r.parameter), old);
            QString text;
            if (r.parameter == TUserParams::FrequencyIndex)
                text = formatFixed(value, 0);
            else if (r.parameter == TUserParams::TemperatureIndex)
                text = NumberFormat::formatFixed(value, 1, m_context.Separator);
            else if (r.parameter == TUserParams::MassFlowIndex)
                text = formatSignificant(value, 4);
            else
                text = formatSignificant(value, capacityDigits(r.parameter));
            m_table.setCell(column, r.row, text, value);
        }
    }
    m_table.setLabels(rowLabels());
}
