#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TSimpleTabPrint;

// Width of a text in mm, measured as the printout that shows it measures.
using TextMeasure = std::function<double(const QString&)>;

// Splits `text` into the lines it takes on a printed line `width` mm wide.
// - Line breaks in the text (LF, CR, CR LF, LF CR) always start a new line; an empty text or
//   an empty line between two breaks is one empty line.
// - A line that fits stays exactly as it is.
// - Otherwise it is cut at blanks; the blanks at a cut vanish, the blanks between the words of
//   one piece stay as written, and the leading blanks of the line indent every piece alike.
// - A word wider than the line is broken after the last character that still fits (at least
//   one character per piece, never inside a surrogate pair).
QStringList wrapText(const QString& text, double width, const TextMeasure& measure);

// Measured in the print object's current font.
QStringList wrapText(const TSimpleTabPrint& print, const QString& text, double width);

// Measured in the given font (name, height in mm, PrintFontStyle bits).
QStringList wrapText(const TSimpleTabPrint& print, const QString& text, double width,
                     const QString& fontName, double heightMm, int style);
