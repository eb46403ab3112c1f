#pragma once

#include "platform/NumberFormat.h"

#include <QString>

class TUniMes4;

// Re-expresses a value shown in a control after the user changed units: the control's text (a
// number written with `separator`) is converted from the source parameter's unit to the target
// parameter's unit and written back in general format with `precision` significant digits.
//
// `valueText` is the text of the value control, null when there is no control that holds a value
// (label, edit box or combo box); `unitText` receives the target unit's name, null when there is
// no unit control that shows text. When the text is not a number the control keeps it and the
// conversion starts from `value`. Returns false when nothing was done: no converter, no value
// control, or both parameters in the same unit.
bool ConvertControlValue(TUniMes4* converter, int targetParam, int sourceParam, QString& unitName,
                         double& value, int precision, QString* valueText, QString* unitText,
                         QChar separator = NumberFormat::decimalSeparator());
