#pragma once

#include "platform/NumberFormat.h"

#include <QString>

class QWidget;
class TUniMes4;

// ConvertControlValue on real controls: the value control is a label, line edit or combo box
// (any other widget, or none, leaves everything unchanged); the unit control, when it is a label
// or line edit, shows the new unit's name.
void ConvertControlValue(TUniMes4* converter, int targetParam, int sourceParam, QString& unitName,
                         double& value, int precision, QWidget* unitControl, QWidget* valueControl,
                         QChar separator = NumberFormat::decimalSeparator());
