#include "selection/CompressorFamily.h"

#include "platform/NumberFormat.h"
#include "productdata/CompressorFile.h"
#include "productdata/CycleCalculation.h"

#include <cmath>

const QList<ResultRow>& CompressorFamily::rows() const {
    static const QList<ResultRow> rows{ResultRow::Model,      ResultRow::Capacity,
                                       ResultRow::Capacity20, ResultRow::EvaporatorCapacity,
                                       ResultRow::PowerInput, ResultRow::CondenserCapacity,
                                       ResultRow::Frequency,  ResultRow::Current,
                                       ResultRow::MassFlow,   ResultRow::COP};
    return rows;
}

QString CompressorFamily::modelName(int index) const {
    return valid(index) ? m_models[index].Record.ModelName : QString();
}

const CompressorRecord& CompressorFamily::compressor(int index) const {
    return m_models[index].Record;
}

int CompressorFamily::supplyListIndex(int index) const {
    return valid(index) ? m_models[index].Match.SupplyListIndex : -1;
}

int CompressorFamily::supplyEntryIndex(int index) const {
    return valid(index) ? m_models[index].Match.SupplyEntryIndex : -1;
}

bool CompressorFamily::limitsOk(int index) const {
    return valid(index) && m_models[index].LimitsOk;
}

bool CompressorFamily::checkLimits(int index, double t0, double tc) {
    if (!valid(index))
        return false;
    CompressorRecord& r = m_models[index].Record;
    const bool within = r.EvapTempMinItem.Value - 0.1 < t0 && t0 < r.EvapTempMaxItem.Value + 0.1 &&
                        r.CondTempMinItem.Value - 0.1 < tc && tc < r.CondTempMaxItem.Value + 0.1;
    r.WithinLimits = within;
    m_models[index].LimitsOk = within;
    return within;
}

void CompressorFamily::resetLimits() {
    for (LoadedModel& m : m_models)
        m.LimitsOk = true;
}

LimitTexts CompressorFamily::limitTexts(int index, const QString& unit, const QString& t0Caption,
                                        const QString& tcCaption, QChar separator) const {
    const CompressorRecord& r = m_models[index].Record;
    const auto range = [&](double low, double high) {
        return NumberFormat::formatFixed(low, 0, separator) + unit + QStringLiteral(" ... ") +
               NumberFormat::formatFixed(high, 0, separator) + unit;
    };
    return {
        t0Caption + QStringLiteral(":  ") + range(r.EvapTempMinItem.Value, r.EvapTempMaxItem.Value),
        tcCaption + QStringLiteral(": ") + range(r.CondTempMinItem.Value, r.CondTempMaxItem.Value)};
}

void CompressorFamily::convertUnits(TUserParams& units) {
    for (LoadedModel& m : m_models)
        ConvertModelUnits(m.Record, units);
}

void CompressorFamily::evaluate(int index, const DesignPoint& d, const SelectionContext& context,
                                RowValues& values) {
    const CompressorRecord& record = m_models[index].Record;
    const int entry = m_models[index].Match.SupplyEntryIndex;
    OperatingPoint p;
    double f = d.Frequency;
    CalculateOperatingPoint(record, entry, m_refrigerant, d.T0, d.Tc, d.Subcooling, d.Superheat,
                            d.Useful, d.RequiredW, f, d.SpeedAdjust, context.Properties, p);
    const auto set = [&values](ResultRow row, double value) {
        values[static_cast<size_t>(row)] = value;
    };
    set(ResultRow::Capacity, p.Capacity);
    set(ResultRow::EvaporatorCapacity, p.EvaporatorCapacity);
    set(ResultRow::PowerInput, p.PowerInput);
    set(ResultRow::CondenserCapacity, p.CondenserCapacity);
    set(ResultRow::Frequency, f);
    set(ResultRow::Current, p.Current);
    set(ResultRow::MassFlow, p.MassFlow);
    set(ResultRow::COP, p.COP);

    // Capacity at 20 °C suction gas temperature without subcooling, at the frequency the first
    // evaluation settled on.
    double q20 = -1;
    if (20 - d.T0 >= 0 && p.PowerInput > 0 && p.Capacity > 0) {
        OperatingPoint p20;
        double f20 = f;
        CalculateOperatingPoint(record, entry, m_refrigerant, d.T0, d.Tc, 0, 20 - d.T0, 20 - d.T0,
                                p.Capacity, f20, false, context.Properties, p20);
        q20 = p20.Capacity;
    }
    set(ResultRow::Capacity20, q20);
}
