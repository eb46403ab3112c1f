#pragma once

#include <QChar>
#include <QString>

// Number formatting and parsing with the decimal separator of the system locale.
namespace NumberFormat {

// The decimal separator of the system locale ("," in German, "." in English). Every function
// below takes the separator to use; windows pass the one of the program context, the
// command-line tool always ".".
QChar decimalSeparator();

// General format: fixed notation while the number of integer digits does not exceed
// `precision` and the magnitude is at least 0.00001, otherwise scientific ("1,5E+10") with at
// least `digits` exponent digits. `precision` significant digits, trailing zeros dropped.
QString FormatGeneral(double value, int precision, int digits,
                      QChar separator = decimalSeparator());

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
