#include "selection/CondensingUnitFamily.h"

#include "platform/NumberFormat.h"
#include "selection/ModelEvaluation.h"
#include "units/TUserParams.h"

#include <cmath>

const QList<ResultRow>& CondensingUnitFamily::rows() const {
    static const QList<ResultRow> rows{ResultRow::Model,
                                       ResultRow::Capacity,
                                       ResultRow::EvaporatorCapacity,
                                       ResultRow::PowerInput,
                                       ResultRow::Frequency,
                                       ResultRow::Current,
                                       ResultRow::MassFlow,
                                       ResultRow::COP,
                                       ResultRow::CondensingTemperature,
                                       ResultRow::DischargeTemperature};
    return rows;
}

LoadOutcome CondensingUnitFamily::load(const LoadRequest& request,
                                       const SelectionContext& context) {
    m_refrigerant = request.Refrigerant;
    m_coolingMedium = request.CoolingMedium;
    auto result =
        LoadUnitFile(context.DataFolder, request.Refrigerant, request.CoolingMedium,
                     request.SupplyIndex, request.SupplyList, &context.Units, context.Files);
    m_units = std::move(result.Units);
    return {result.ReadFailed, result.FailedPath};
}

QString CondensingUnitFamily::modelName(int index) const {
    return valid(index) ? m_units[index].Name : QString();
}

const CompressorRecord& CondensingUnitFamily::compressor(int index) const {
    return m_units[index].Compressor;
}

int CondensingUnitFamily::supplyListIndex(int index) const {
    return valid(index) ? m_units[index].SupplyListIndex : -1;
}

int CondensingUnitFamily::supplyEntryIndex(int index) const {
    return valid(index) ? m_units[index].SupplyEntryIndex : -1;
}

bool CondensingUnitFamily::limitsOk(int index) const {
    return valid(index) && m_units[index].LimitsOk;
}

bool CondensingUnitFamily::checkLimits(int index, double t0, double tc) {
    if (!valid(index))
        return false;
    CondensingUnitRecord& u = m_units[index].Unit;
    const bool within = u.UnitEvapTempMinItem.Value - 0.1 < t0 &&
                        t0 < u.UnitEvapTempMaxItem.Value + 0.1 &&
                        tc < u.UnitCondTempMaxItem.Value + 0.1;
    u.UnitWithinLimits = within;
    m_units[index].LimitsOk = within;
    return within;
}

void CondensingUnitFamily::resetLimits() {
    for (TVC1& u : m_units)
        u.LimitsOk = true;
}

LimitTexts CondensingUnitFamily::limitTexts(int index, const QString& unit,
                                            const QString& t0Caption, const QString&,
                                            QChar separator) const {
    const CondensingUnitRecord& u = m_units[index].Unit;
    return {t0Caption + QStringLiteral(":  ") +
                NumberFormat::formatFixed(u.UnitEvapTempMinItem.Value, 0, separator) + unit +
                QStringLiteral(" ... ") +
                NumberFormat::formatFixed(u.UnitEvapTempMaxItem.Value, 0, separator) + unit,
            QString()};
}

void CondensingUnitFamily::convertUnits(TUserParams& units) {
    for (TVC1& b : m_units)
        ConvertUnitUnits(b, units);
}

void CondensingUnitFamily::evaluate(int index, const DesignPoint& d,
                                    const SelectionContext& context, RowValues& values) {
    EvaluateCondensingUnit(m_units[index], m_refrigerant, d, context, values);
}

QStringList CondensingUnitFamily::notes(const QString& refrigerant, int chosen, bool compoundShown,
                                        Language language) const {
    QStringList lines = SelectionFamily::notes(refrigerant, chosen, compoundShown, language);
    if (valid(chosen) && !m_units[chosen].Warning.isEmpty())
        lines << QString() << m_units[chosen].Warning;
    return lines;
}
