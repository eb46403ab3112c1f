#include "units/ControlValue.h"

#include "platform/NumberFormat.h"
#include "units/TUniMes4.h"

bool ConvertControlValue(TUniMes4* converter, int targetParam, int sourceParam, QString& unitName,
                         double& value, int precision, QString* valueText, QString* unitText,
                         QChar separator) {
    if (!converter || converter->ParamUnit(sourceParam) == converter->ParamUnit(targetParam))
        return false;
    if (!valueText)
        return false;
    const bool isNumber = NumberFormat::parse(*valueText, value, false, separator);
    value = converter->Convert(converter->ParamKind(sourceParam), converter->ParamUnit(sourceParam),
                               converter->ParamUnit(targetParam), value);
    if (isNumber)
        *valueText = NumberFormat::formatGeneral(value, precision, separator);
    unitName = converter->UnitName();
    if (unitText)
        *unitText = unitName;
    return true;
}
