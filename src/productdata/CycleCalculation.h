#pragma once

#include "productdata/CompressorRecord.h"
#include "texts/Language.h"

#include <QString>

namespace kv::refprops {
class PropertyLibrary;
}
class TUniMes4;
struct TVC1;

// The results of one evaluation, in base units (W, A, kg/s); -1 where it could not be computed.
struct OperatingPoint {
    double Capacity = -1;
    double EvaporatorCapacity = -1;
    double PowerInput = -1;
    double CondenserCapacity = -1;
    double Current = -1;
    double MassFlow = -1;
    double COP = -1;
    // enthalpy of the suction gas at the user's conditions, J/kg (for the discharge temperature)
    double SuctionEnthalpy = -1;
};

// The operating point of a compressor at the user's conditions: t0, tc in °C, subcooling,
// suction superheat and useful superheat in K. `frequency` is read as the operating frequency
// and written back as the one used (clamped to the model's range; with `speedAdjust`, the one
// that gives `requiredCapacity` in W). True when capacity, power input, COP and condenser
// capacity were computed. A failure of the property library or of the arithmetic ends the
// evaluation with what was reached so far; no NaN or infinity is ever returned.
bool CalculateOperatingPoint(const CompressorRecord& record, int supplyEntryIndex,
                             const QString& refrigerant, double t0, double tc, double subcooling,
                             double superheat, double usefulSuperheat, double requiredCapacity,
                             double& frequency, bool speedAdjust,
                             const kv::refprops::PropertyLibrary& properties,
                             OperatingPoint& result);

// Discharge gas temperature in °C of a compressor that puts all its power input into the gas
// (adiabatic): h2 = h1 + PowerInput / MassFlow, with h1 the point's SuctionEnthalpy (the gas at
// the dew pressure of t0 and the suction gas temperature), t2 the vapour temperature at h2 and
// the dew pressure of tc (°C). NaN where it cannot be formed: no power or mass flow, a failing
// property call.
double DischargeTemperature(const QString& refrigerant, double tc, const OperatingPoint& point,
                            const kv::refprops::PropertyLibrary& properties);

// Current from the power factor polynomial c2·P² + c1·P + c0 for `phases` conductors at voltage
// U; -1 when it cannot be formed.
double CurrentFromPowerFactor(int phases, double power, double voltage, double c2, double c1,
                              double c0);

// Outcome of the condenser balance of a condensing unit.
enum BalanceStatus {
    BalanceFound = 0,
    BalanceNoCondenserData = 1,
    BalanceCondenserCapacityTooSmall = 2,
    BalanceNotConverged = 3,
    BalanceBelowEvaporating = 4,
    BalanceAboveMaxCondensing = 5,
};

// Finds the condensing temperature `tc` (°C) at which the unit's condenser rejects the heat of
// its compressors to the cooling medium entering at `inletTemperature` (°C). `result` is scaled
// to the unit's number of compressors (the COP is that of one). `units` converts the unit's
// flow items and limits to base units. The status 5 warning goes into the bundle, in `language`.
// `requiredCapacity` (W, whole unit) is only read with `speedAdjust`.
int CondensingUnitBalance(TVC1& bundle, const QString& refrigerant, bool speedAdjust,
                          double inletTemperature, double t0, double subcooling, double superheat,
                          double usefulSuperheat, double& frequency,
                          const kv::refprops::PropertyLibrary& properties, TUniMes4& units,
                          Language language, OperatingPoint& result, double& tc,
                          double requiredCapacity = 0.0);
