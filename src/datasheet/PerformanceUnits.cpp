#include "datasheet/PerformanceUnits.h"

#include "units/TUserParams.h"
#include "units/UnitKinds.h"

PerformanceUnits::PerformanceUnits(TUserParams& units)
    : m_units(units), m_temperature(units.ParamUnit(TUserParams::TemperatureIndex)),
      m_differenceKind(units.ParamKind(TUserParams::TempDifferenceIndex)),
      m_difference(units.ParamUnit(TUserParams::TempDifferenceIndex)) {}

double PerformanceUnits::celsius(double t) const {
    return m_units.Convert(UnitKind::Temperature, m_temperature, KindUnit::Celsius, t);
}

double PerformanceUnits::kelvin(double t) const {
    return m_units.Convert(UnitKind::Temperature, m_temperature, KindUnit::Kelvin, t);
}

double PerformanceUnits::fromCelsius(double c) const {
    return m_units.Convert(UnitKind::Temperature, KindUnit::Celsius, m_temperature, c);
}

double PerformanceUnits::fromKelvin(double k) const {
    return m_units.Convert(UnitKind::Temperature, KindUnit::Kelvin, m_temperature, k);
}

double PerformanceUnits::difference(double a, double b) const {
    return m_units.Convert(m_differenceKind, KindUnit::Kelvin, m_difference, kelvin(a) - kelvin(b));
}

double PerformanceUnits::plus(double t, double d) const {
    return fromKelvin(kelvin(t) + differenceToKelvin(d));
}

double PerformanceUnits::differenceToKelvin(double d) const {
    return m_units.Convert(m_differenceKind, m_difference, KindUnit::Kelvin, d);
}

double PerformanceUnits::differenceFromKelvin(double k) const {
    return m_units.Convert(m_differenceKind, KindUnit::Kelvin, m_difference, k);
}

double PerformanceUnits::frequencyFromHz(double hz) const {
    const int p = TUserParams::FrequencyIndex;
    return m_units.Convert(m_units.ParamKind(p), KindUnit::Hertz, m_units.ParamUnit(p), hz);
}

double PerformanceUnits::toUser(int parameter, int baseUnit, double value) const {
    return m_units.Convert(m_units.ParamKind(parameter), baseUnit, m_units.ParamUnit(parameter),
                           value);
}
