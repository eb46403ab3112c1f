#pragma once

#include <QString>

class QTextBlock;

// The marker a list item shows before its text: "•", "◦" or "▪" for bullets, the item's
// number with its prefix and suffix (such as "1." or "b)") for numbered lists, empty for a
// paragraph outside a list. The RTF writer and the plain text use the same marker.
QString ListMarkerText(const QTextBlock& block);
