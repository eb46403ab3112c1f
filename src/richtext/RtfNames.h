#pragma once

#include <QString>

// Texts the RTF tables hold, cleaned the same way by reader and writer so that they read
// back as written: no controls, line and paragraph marks or ";" (which ends a table entry);
// a lone surrogate becomes U+FFFD.

// A font name, without surrounding blanks.
QString RtfFontName(const QString& name);

// The text before or after a list item's number, such as "(" and ")": at most 20 characters.
QString RtfListLabel(const QString& text);
