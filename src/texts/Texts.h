#pragma once

#include "texts/TextIds.h"

#include <QString>

// Texts are read as if through a 256-byte buffer with a limit of 255, which leaves room for at
// most 254 characters; longer texts are cut.
inline constexpr int kMaxLoadedTextLength = 254;

// The text with identifier number + offset (German 1..999, English 1001..1999, French
// 2001..2999), or an empty string when there is none. Callers pass the offset of their language
// (Language::textOffset).
QString LoadText(int number, int offset);

// Cuts a text to what the text buffer holds (kMaxLoadedTextLength characters).
QString cutToTextBuffer(const QString& text);

// Removes every "&" (a doubled "&&" disappears as well): a menu caption becomes a plain label.
QString StripAmpersands(const QString& text);

// Removes every occurrence of each character of `characters`, one character after the other,
// stopping early once the text is empty. Called with "&:" to turn a caption into a plain label.
QString RemoveChars(const QString& text, const QString& characters);

// A label with its unit as tables and axes show it: "caption [unit]".
QString WithUnit(const QString& caption, const QString& unit);
