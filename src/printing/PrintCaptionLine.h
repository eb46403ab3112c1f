#pragma once

#include <QString>

class TSimpleTabPrint;

// One body line of three cells: the caption without "&" and ":", then ":", then the value
// followed directly by its unit. Returns the line.
int PrintCaptionLine(TSimpleTabPrint& print, const QString& caption, const QString& value,
                     const QString& unit);
