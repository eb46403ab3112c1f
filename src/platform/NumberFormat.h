#pragma once

#include <QChar>
#include <QString>

// Number formatting and parsing with the decimal separator of the system locale.
namespace NumberFormat {

// The decimal separator of the system locale ("," in German, "." in English). Every function
// below takes the separator to use; windows pass the one of the program context, the
// command-line tool always ".".
QChar decimalSeparator();

// General format: the value rounded to `precision` significant digits (half away from zero),
// trailing zeros dropped, always written positionally: 88325.5 at 4 digits is "88330", 0.0000012
// is "0,0000012". Numbers are read by people; an exponent form is never written.
QString formatGeneral(double value, int precision, QChar separator = decimalSeparator());

// Fixed notation with `decimals` places.
QString formatFixed(double value, int decimals, QChar separator = decimalSeparator());

// Parses a decimal number written with `separator` (and, when acceptDot is true, with "." as
// well). Leading and trailing blanks are allowed; an exponent is allowed. Returns false for
// anything else, leaving `value` unchanged.
bool parse(const QString& text, double& value, bool acceptDot = false,
           QChar separator = decimalSeparator());

// A decimal integer with optional sign (and Delphi's "$" or "0x" hexadecimal forms).
bool parseInt(const QString& text, int& value);

} // namespace NumberFormat
