#pragma once

// The quantity kinds of the units definition file, by their number in it, and the units the
// calculations work in (index within the kind; unit 0 is each kind's base unit).
namespace UnitKind {
inline constexpr int Temperature = 1;
inline constexpr int TempDifference = 2;
inline constexpr int Voltage = 3;
inline constexpr int Current = 4;
inline constexpr int Speed = 5;
inline constexpr int Time = 6;
inline constexpr int Area = 7;
inline constexpr int Frequency = 8;
inline constexpr int Length = 9;
inline constexpr int Mass = 10;
inline constexpr int MassFlow = 11;
inline constexpr int Power = 12;
inline constexpr int Pressure = 13;
inline constexpr int Energy = 14;
inline constexpr int Volume = 15;
inline constexpr int VolumeFlow = 16;
} // namespace UnitKind

namespace KindUnit {
inline constexpr int Kelvin = 0;      // Temperature, TempDifference
inline constexpr int Celsius = 1;     // Temperature
inline constexpr int Watt = 0;        // Power
inline constexpr int KgPerSecond = 0; // MassFlow
inline constexpr int Hertz = 0;       // Frequency
} // namespace KindUnit
