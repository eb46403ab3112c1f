#include "selection/CompressorFamily.h"

#include "platform/NumberFormat.h"
#include "productdata/CompressorFile.h"
#include "selection/ModelEvaluation.h"

#include <cmath>

const QList<ResultRow>& CompressorFamily::rows() const {
    static const QList<ResultRow> rows{ResultRow::Model,      ResultRow::Capacity,
                                       ResultRow::Capacity20, ResultRow::EvaporatorCapacity,
                                       ResultRow::PowerInput, ResultRow::CondenserCapacity,
                                       ResultRow::Frequency,  ResultRow::Current,
                                       ResultRow::MassFlow,   ResultRow::COP};
    static const QList<ResultRow> withDischarge = rows + QList{ResultRow::DischargeTemperature};
    return traits().HasDischargeTemperature ? withDischarge : rows;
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
    EvaluateCompressor(m_models[index].Record, m_models[index].Match.SupplyEntryIndex,
                       m_refrigerant, d, context.Properties, values,
                       {.Discharge = traits().HasDischargeTemperature});
}
