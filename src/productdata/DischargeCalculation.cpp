/*
 * Computes discharge temperatures by adding the compressor's work per kilogram to the suction
 * enthalpy and inverting at the condensing pressure, reusing pressure and start state between
 * calls.
 */
#include "productdata/DischargeCalculation.h"

#include "productdata/CycleCalculation.h"
#include "refprops/PropertyLibrary.h"

#include <cmath>
#include <exception>

namespace {

constexpr double kCelsiusZero = 273.15;

} // namespace

DischargeCalculation::DischargeCalculation(const QString& refrigerant,
                                           const kv::refprops::PropertyLibrary& properties)
    : m_fluid(refrigerant.toStdString()), m_properties(properties) {}

double DischargeCalculation::temperature(double tc, const OperatingPoint& point) {
    const double work = point.PowerInput / point.MassFlow; // J/kg
    // The comparisons are negated so that NaN fails them as well.
    if (!(point.PowerInput > 0) || !(point.MassFlow > 0) || !std::isfinite(work) ||
        !std::isfinite(point.SuctionEnthalpy) || point.SuctionEnthalpy == -1)
        return NAN;
    try {
        // Also true on the first call, because the initial NaN equals nothing.
        if (!(tc == m_tc)) {
            m_tc = tc;
            // If P_D throws, NaN stays stored and later calls at this tc return without another
            // attempt.
            m_pressure = NAN;
            m_pressure = m_properties.P_D(m_fluid, tc + kCelsiusZero);
        }
        if (!std::isfinite(m_pressure))
            return NAN;
        const double t2 =
            m_properties.T_PH(m_fluid, m_pressure, point.SuctionEnthalpy + work, m_start);
        return std::isfinite(t2) ? t2 - kCelsiusZero : NAN;
    } catch (const std::exception&) {
    }
    return NAN;
}
