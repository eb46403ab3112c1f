#pragma once

#include "refprops/VapourStart.h"

#include <QString>

#include <cmath>
#include <string>

namespace kv::refprops {
class PropertyLibrary;
}
struct OperatingPoint;

// The discharge gas temperatures of one calculation, model after model (see DischargeTemperature
// in CycleCalculation.h for what they are). The models of one calculation share the condensing
// temperature and lie close together, so the dew pressure is formed once per condensing
// temperature and each inversion starts from the previous model's discharge state.
class DischargeCalculation {
public:
    DischargeCalculation(const QString& refrigerant,
                         const kv::refprops::PropertyLibrary& properties);

    // Discharge gas temperature in °C at condensing temperature tc (°C); NaN where it cannot be
    // formed.
    double temperature(double tc, const OperatingPoint& point);

private:
    std::string m_fluid;
    const kv::refprops::PropertyLibrary& m_properties;
    double m_tc = NAN;       // condensing temperature of m_pressure, °C
    double m_pressure = NAN; // its dew pressure, Pa; NaN when it could not be formed
    kv::refprops::VapourStart m_start;
};
