#pragma once

class TUserParams;

// The unit conversions of the performance tables, written as the selection writes them, so that
// the same typed values give the same numbers to the last digit.
class PerformanceUnits {
public:
    explicit PerformanceUnits(TUserParams& units);

    double celsius(double temperature) const;
    double kelvin(double temperature) const;
    double fromCelsius(double celsius) const;
    double fromKelvin(double kelvin) const;
    // a − b, two temperatures, as a temperature difference in the user's unit.
    double difference(double a, double b) const;
    // A temperature plus a difference, in the user's temperature unit.
    double plus(double temperature, double difference) const;
    double differenceToKelvin(double difference) const;
    double differenceFromKelvin(double kelvin) const;
    double frequencyFromHz(double hz) const;
    // A result in its base unit (W, kg/s) in the unit the user chose for `parameter`.
    double toUser(int parameter, int baseUnit, double value) const;

private:
    TUserParams& m_units;
    int m_temperature;
    int m_differenceKind;
    int m_difference;
};
