#include "productdata/CycleCalculation.h"

#include "platform/NumberFormat.h"
#include "productdata/CondensingUnitFile.h"
#include "productdata/DischargeCalculation.h"
#include "productdata/RefrigerantGlide.h"
#include "refprops/PropertyLibrary.h"
#include "texts/Language.h"
#include "texts/Texts.h"
#include "units/TUniMes4.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace {

constexpr double kKelvin = 273.15;

// Thrown when an intermediate is no finite number (a division by zero, a property outside its
// range that came back as NaN): the evaluation ends like on any other failure.
struct NotFinite {};

double checked(double x) {
    if (!std::isfinite(x))
        throw NotFinite{};
    return x;
}

} // namespace

double CurrentFromPowerFactor(int phases, double power, double voltage, double c2, double c1,
                              double c0) {
    const double pf = c2 * power * power + c1 * power + c0;
    if (phases * pf * voltage < 0.001 || phases > 3)
        return -1.0;
    double current = power / (voltage * pf);
    if (phases >= 2)
        current /= std::sqrt(static_cast<double>(phases));
    return std::isfinite(current) ? current : -1.0;
}

bool CalculateOperatingPoint(const CompressorRecord& rec, int supplyEntryIndex,
                             const QString& refrigerant, double t0, double tc, double subcooling,
                             double superheat, double usefulSuperheat, double requiredCapacity,
                             double& frequency, bool speedAdjust,
                             const kv::refprops::PropertyLibrary& props, OperatingPoint& out) {
    out = OperatingPoint{};
    const double ratingSuperheat =
        rec.SuctionRefKind == -1 ? rec.SuctionRefItem.Value : rec.SuctionRefItem.Value - t0;
    const double ratingSubcooling =
        rec.LiquidRefKind == -1 ? rec.LiquidRefItem.Value : tc - rec.LiquidRefItem.Value;
    double fN = rec.NominalSpeedItem.Value;
    if (!(fN >= 0.0001))
        fN = 50.0;
    double fMin = rec.MinFrequencyItem.Value;
    double fMax = rec.MaxFrequencyItem.Value;
    if (!(fMin <= fN))
        fMin = fN;
    if (!(fMax >= fN))
        fMax = fN;
    if (!(ratingSuperheat >= -0.0001) || !(ratingSubcooling >= -0.0001))
        return false;

    bool success = false;
    try {
        const std::string fluid = refrigerant.toStdString();
        const double capacityRating = checked(EvaluatePolynomial(rec.CapacityPolynomial, tc, t0));
        const double power = checked(EvaluatePolynomial(rec.PowerPolynomial, tc, t0));

        double voltage = 10000.0;
        int phases = 0;
        if (supplyEntryIndex >= 0 && supplyEntryIndex < static_cast<int>(rec.Supplies.size())) {
            voltage = rec.Supplies[supplyEntryIndex].Voltage.Value;
            phases = rec.Supplies[supplyEntryIndex].Phases.Value;
        }
        const bool standardSupply = (phases == 1 && std::fabs(voltage - 230) < 11) ||
                                    (phases == 3 && std::fabs(voltage - 400) < 21);
        if (standardSupply && rec.CurrentPolynomial.Valid)
            out.Current = checked(EvaluatePolynomial(rec.CurrentPolynomial, tc, t0));

        const double pD = checked(props.P_D(fluid, t0 + kKelvin));
        const double suctionRating = t0 + kKelvin + ratingSuperheat;
        const double hLRating = checked(props.H_L(fluid, tc + kKelvin - ratingSubcooling));
        const double vRating = checked(props.V_TP(fluid, suctionRating, pD));
        const double hRating = checked(props.H_TV(fluid, suctionRating, vRating));
        const double massFlowRating = checked(capacityRating / (hRating - hLRating));

        const double suction = t0 + kKelvin + superheat;
        const double hL = checked(props.H_L(fluid, tc + kKelvin - subcooling));
        const double v = checked(props.V_TP(fluid, suction, pD));
        const double h = checked(props.H_TV(fluid, suction, v));
        // The swept volume flow stays; only the suction density changes.
        const double massFlow = checked(massFlowRating * vRating / v);
        const double capacity = checked(massFlow * (h - hL));
        out.MassFlow = massFlow;
        out.Capacity = capacity;
        out.SuctionEnthalpy = h;

        const double hE = checked(props.H_TP(fluid, t0 + kKelvin + usefulSuperheat, pD));
        out.EvaporatorCapacity = checked(massFlow * (hE - hL));

        const double cop = checked(capacity / power);
        const double condenser = checked(capacity + power - std::fabs(rec.AmbientHeatLoss));
        out.COP = cop;
        out.PowerInput = power;
        out.CondenserCapacity = condenser;
        success = true;

        if (out.Current < 0)
            out.Current = CurrentFromPowerFactor(phases, power, voltage, rec.PowerFactorC2,
                                                 rec.PowerFactorC1, rec.PowerFactorC0);
        if (out.EvaporatorCapacity < 0.001)
            speedAdjust = false;
        double f = speedAdjust ? fN * requiredCapacity / capacity : frequency;
        if (std::isnan(f))
            f = fN;
        f = std::clamp(f, fMin, fMax);
        frequency = f;

        double r = f / fN;
        if (std::fabs(r - 1) < 0.001)
            return true;
        const double scaledPower = checked(power * r);
        if (rec.FrequencyCharacteristic == 1)
            r = 0.0184 * f + 0.0774;
        const OperatingPoint scaled{checked(out.Capacity * r),
                                    checked(out.EvaporatorCapacity * r),
                                    scaledPower,
                                    checked(out.CondenserCapacity * r),
                                    out.Current,
                                    checked(out.MassFlow * r),
                                    out.COP,
                                    out.SuctionEnthalpy};
        out = scaled;
    } catch (const NotFinite&) {
    } catch (const std::exception&) {
    }
    return success;
}

double DischargeTemperature(const QString& refrigerant, double tc, const OperatingPoint& point,
                            const kv::refprops::PropertyLibrary& props) {
    return DischargeCalculation(refrigerant, props).temperature(tc, point);
}

namespace {

// Air flow as a volume per second. The displacement quantity counts the volume swept in one
// hour (m³/h, cfm); a plain volume flow quantity has m³/s as its base.
double volumePerSecond(const ParameterItem& flow, int kind, TUniMes4& units) {
    const double base = units.Convert(kind, flow.UnitIndex, 0, flow.Value);
    return kind == 16 ? base : base / 3600.0;
}

bool allFinite(const OperatingPoint& p) {
    for (double v : {p.Capacity, p.EvaporatorCapacity, p.PowerInput, p.CondenserCapacity, p.Current,
                     p.MassFlow, p.COP}) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

void scale(OperatingPoint& p, int n) {
    for (double* v : {&p.Capacity, &p.EvaporatorCapacity, &p.PowerInput, &p.CondenserCapacity,
                      &p.Current, &p.MassFlow}) {
        if (*v != -1.0)
            *v *= n;
    }
}

} // namespace

namespace {

int balance(TVC1& bundle, const QString& refrigerant, bool speedAdjust, double tIn, double t0,
            double subcooling, double superheat, double usefulSuperheat, double& frequency,
            const kv::refprops::PropertyLibrary& props, TUniMes4& units, Language language,
            OperatingPoint& result, double& tc, double requiredCapacity) {
    result = OperatingPoint{};
    bundle.Warning.clear();
    const CondensingUnitRecord& unit = bundle.Unit;
    const int n = std::max(1, unit.CompressorCount);
    tc = std::max(tIn, t0);
    double delta = 5.0;

    const bool water = unit.CoolingMedium == 1;
    double ua = 0;
    double heatCapacityRate = 0;
    if (water) {
        if (!unit.WaterCondenserPresent || !unit.WaterFlowItem.Present)
            return BalanceNoCondenserData;
        ua = unit.WaterCondenserUAItem.Value;
        heatCapacityRate =
            units.Convert(11, unit.WaterFlowItem.UnitIndex, 0, unit.WaterFlowItem.Value) * 4180;
    } else {
        if (!unit.AirCondenserPresent || !unit.AirFlowItem.Present)
            return BalanceNoCondenserData;
        ua = unit.AirCondenserUAItem.Value;
        const int kind = unit.AirFlowItem.QuantityIndex == 16 ? 16 : 15;
        heatCapacityRate =
            volumePerSecond(unit.AirFlowItem, kind, units) * 1007 * (1.275 - 0.0038 * tIn);
    }
    if (!(ua >= 10) || !(heatCapacityRate >= 10) || !std::isfinite(ua) ||
        !std::isfinite(heatCapacityRate))
        return BalanceNoCondenserData;

    const bool zeotropic = refrigerant.size() > 1 && refrigerant.at(1) == QLatin1Char('4');
    const std::string fluid = refrigerant.toStdString();
    const double requiredPerCompressor = requiredCapacity / n;
    double e = 1000;
    int pass = 0;
    int status = BalanceNoCondenserData;
    // Bounds the search for a state where the medium leaves colder than the refrigerant: no
    // data, however odd, may keep it going for ever.
    int evaluations = 0;
    constexpr int kMaxEvaluations = 500;
    try {
        do {
            const double ePrev = e;
            const double tcPrev = tc;
            double dMin = 0;
            double dMax = 0;
            double qc = 0;
            for (;;) {
                if (++evaluations > kMaxEvaluations)
                    return BalanceNotConverged;
                tc += delta;
                CalculateOperatingPoint(bundle.Compressor, bundle.SupplyEntryIndex, refrigerant, t0,
                                        tc, subcooling, superheat, usefulSuperheat,
                                        requiredPerCompressor, frequency, speedAdjust, props,
                                        result);
                scale(result, n);
                status = BalanceCondenserCapacityTooSmall;
                qc = result.CondenserCapacity;
                if (!(qc >= 10))
                    return status;
                const double tOut = tIn + qc / heatCapacityRate;
                if (tOut > tc) {
                    tc = tOut;
                    delta = 1;
                    continue;
                }
                const double tL =
                    zeotropic
                        ? checked(BubbleTemperatureAtDewPressure(props, fluid, tc + kKelvin)) -
                              kKelvin
                        : tc;
                const double d1 = tc - tOut;
                const double d2 = tL - tIn;
                dMin = std::min(d1, d2);
                dMax = std::max(d1, d2);
                if (dMin < 0) {
                    tc = tc + std::fabs(dMin) + 1;
                    continue;
                }
                break;
            }
            const double mean =
                std::fabs(dMin - dMax) < 0.1 ? dMin : (dMax - dMin) / std::log(dMax / dMin);
            e = (qc - ua * mean) / qc;
            if (!std::isfinite(e))
                return BalanceNotConverged;
            if (pass > 0 && std::fabs(e) > 0.01) {
                delta = -(tcPrev - tc) / (ePrev / e - 1);
                if (!std::isfinite(delta))
                    return BalanceNotConverged;
            }
            ++pass;
        } while (std::fabs(e) > 0.01 && pass <= 20);
    } catch (const std::exception&) {
        return BalanceNotConverged;
    } catch (const NotFinite&) {
        return BalanceNotConverged;
    }
    status = pass > 20 ? BalanceNotConverged : BalanceFound;

    if (tc < t0 + 2) {
        const double condenser = result.CondenserCapacity;
        result = OperatingPoint{};
        result.CondenserCapacity = condenser;
        return BalanceBelowEvaporating;
    }
    const ParameterItem& maxItem = bundle.Compressor.CondTempMaxItem;
    const double maxCelsius = units.Convert(1, maxItem.UnitIndex, 1, maxItem.Value);
    if (tc > maxCelsius + 1) {
        QString limits = language.text(TextId::OperationLimitsExceeded);
        limits.remove(QLatin1Char('!'));
        bundle.Warning = language.text(TextId::Warning) + QStringLiteral("! ") + limits +
                         QStringLiteral(": tc > ") + NumberFormat::formatFixed(maxItem.Value, 0) +
                         maxItem.UnitText;
        return BalanceAboveMaxCondensing;
    }
    return status;
}

} // namespace

int CondensingUnitBalance(TVC1& bundle, const QString& refrigerant, bool speedAdjust, double tIn,
                          double t0, double subcooling, double superheat, double usefulSuperheat,
                          double& frequency, const kv::refprops::PropertyLibrary& props,
                          TUniMes4& units, Language language, OperatingPoint& result, double& tc,
                          double requiredCapacity) {
    int status =
        balance(bundle, refrigerant, speedAdjust, tIn, t0, subcooling, superheat, usefulSuperheat,
                frequency, props, units, language, result, tc, requiredCapacity);
    const bool finite = std::isfinite(tc) && allFinite(result);
    if (!finite && (status == BalanceFound || status == BalanceAboveMaxCondensing))
        status = BalanceNotConverged;
    // A search that ends early leaves the last trial point behind, which may hold values that
    // overflowed when scaled to the unit's compressors: none of it is a result.
    if (!finite || (status != BalanceFound && status != BalanceAboveMaxCondensing &&
                    status != BalanceBelowEvaporating))
        result = OperatingPoint{};
    if (!std::isfinite(tc))
        tc = std::max(tIn, t0);
    return status;
}
