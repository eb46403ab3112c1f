#pragma once

#include "productdata/ProductItems.h"

#include <QString>

// Small makers of present record items; labels and texts come from the catalogue's text lists,
// the English text standing in the item's own strings for a program without those lists.
namespace RecordItems {

// Units of the catalogue's numeric items: quantity kind and unit index of the units file.
struct Unit {
    int kind;
    int index;
    const char* symbol;
};
inline constexpr Unit Kilogram{10, 0, "kg"};
inline constexpr Unit Litre{15, 3, "L"};
inline constexpr Unit Millimetre{9, 1, "mm"};
inline constexpr Unit CubicMetresPerHourFlow{16, 3, "m³/h"};
inline constexpr Unit CubicMetresPerHour{15, 2, "m³/h"};
inline constexpr Unit Bar{13, 3, "bar"};
inline constexpr Unit Hertz{8, 0, "Hz"};
inline constexpr Unit Celsius{1, 1, "°C"};
inline constexpr Unit Kelvin{2, 0, "K"};
inline constexpr Unit PerMinute{5, 1, "1/min"};
inline constexpr Unit PerHour{5, 3, "1/h"};
inline constexpr Unit Ampere{4, 0, "A"};
inline constexpr Unit Kilowatt{12, 1, "kW"};
inline constexpr Unit Watt{12, 0, "W"};
inline constexpr Unit Volt{3, 0, "V"};
inline constexpr Unit KilogramPerHour{11, 1, "kg/h"};
inline constexpr Unit WattPerKelvin{0, 0, "W/K"};
inline constexpr Unit DecibelA{0, 0, "dB(A)"};

ParameterItem parameter(int desc, double value, Unit unit);
// A parameter labelled from the comment list (the data sheet's rule for some component values).
ParameterItem commentParameter(int comment, double value, Unit unit);
TextItem text(int desc, int comment);
// A text item whose text is not translated (a designation, a thread, a brand).
TextItem plainText(int desc, const QString& text);
TextValueItem textValue(int desc, const QString& value, const QString& unit);
IntegerItem integer(int desc, int value);
// Rounds to a number of significant digits, so that stored values look like catalogue values.
double significant(double value, int digits);

} // namespace RecordItems
