#include "selection/ModelEvaluation.h"

#include "productdata/CondensingUnitFile.h"
#include "productdata/CycleCalculation.h"
#include "productdata/DischargeCalculation.h"
#include "units/TUserParams.h"

#include <cmath>

namespace {

void set(RowValues& values, ResultRow row, double value) {
    values[static_cast<size_t>(row)] = value;
}

double discharge(const QString& refrigerant, const DesignPoint& d, double tc,
                 const OperatingPoint& p, const kv::refprops::PropertyLibrary& properties) {
    return d.Discharge ? d.Discharge->temperature(tc, p)
                       : DischargeTemperature(refrigerant, tc, p, properties);
}

} // namespace

void EvaluateCompressor(const CompressorRecord& record, int entry, const QString& refrigerant,
                        const DesignPoint& d, const kv::refprops::PropertyLibrary& properties,
                        RowValues& values, CompressorRows rows) {
    OperatingPoint p;
    double f = d.Frequency;
    CalculateOperatingPoint(record, entry, refrigerant, d.T0, d.Tc, d.Subcooling, d.Superheat,
                            d.Useful, d.RequiredW, f, d.SpeedAdjust, properties, p);
    set(values, ResultRow::Capacity, p.Capacity);
    set(values, ResultRow::EvaporatorCapacity, p.EvaporatorCapacity);
    set(values, ResultRow::PowerInput, p.PowerInput);
    set(values, ResultRow::CondenserCapacity, p.CondenserCapacity);
    set(values, ResultRow::Frequency, f);
    set(values, ResultRow::Current, p.Current);
    set(values, ResultRow::MassFlow, p.MassFlow);
    set(values, ResultRow::COP, p.COP);
    if (rows.Discharge)
        set(values, ResultRow::DischargeTemperature,
            discharge(refrigerant, d, d.Tc, p, properties));
    if (!rows.Capacity20)
        return;

    // Capacity at 20 °C suction gas temperature without subcooling, at the frequency the first
    // evaluation settled on.
    double q20 = -1;
    if (20 - d.T0 >= 0 && p.PowerInput > 0 && p.Capacity > 0) {
        OperatingPoint p20;
        double f20 = f;
        CalculateOperatingPoint(record, entry, refrigerant, d.T0, d.Tc, 0, 20 - d.T0, 20 - d.T0,
                                p.Capacity, f20, false, properties, p20);
        q20 = p20.Capacity;
    }
    set(values, ResultRow::Capacity20, q20);
}

void EvaluateCondensingUnit(TVC1& bundle, const QString& refrigerant, const DesignPoint& d,
                            const SelectionContext& context, RowValues& values) {
    OperatingPoint p;
    double tc = 0;
    double f = d.Frequency;
    const int status = CondensingUnitBalance(bundle, refrigerant, d.SpeedAdjust, d.Tc, d.T0, 0,
                                             d.Superheat, d.Useful, f, context.Properties,
                                             context.Units, context.Lang, p, tc, d.RequiredW);
    // Only a balance that was found is an operating point, and only above t0 + 5 K: otherwise
    // every row shows "-".
    const bool found =
        (status == BalanceFound || status == BalanceAboveMaxCondensing) && tc > d.T0 + 5;
    if (!found)
        p = OperatingPoint{};
    set(values, ResultRow::Capacity, p.Capacity);
    set(values, ResultRow::EvaporatorCapacity, p.EvaporatorCapacity);
    set(values, ResultRow::PowerInput, p.PowerInput);
    set(values, ResultRow::Frequency, found ? f : -1.0);
    set(values, ResultRow::Current, p.Current);
    set(values, ResultRow::MassFlow, p.MassFlow);
    set(values, ResultRow::COP, p.COP);
    set(values, ResultRow::CondensingTemperature, p.COP > 0 ? tc : NAN);
    set(values, ResultRow::DischargeTemperature,
        p.COP > 0 ? discharge(refrigerant, d, tc, p, context.Properties) : NAN);
}
