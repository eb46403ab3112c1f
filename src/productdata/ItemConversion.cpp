#include "productdata/ItemConversion.h"

#include "units/TUserParams.h"

void ConvertParameterItem(ParameterItem& item, TUserParams& units, int parameter) {
    const int kind = units.ParamKind(parameter);
    const int target = units.ParamUnit(parameter);
    item.Value = units.Convert(kind, item.UnitIndex, target, item.Value);
    item.UnitIndex = target;
    units.SetKind(kind);
    units.SetUnit(target);
    item.UnitText = units.UnitName();
}

void IdentifyItemUnit(ParameterItem& item, TUserParams& units) {
    int kind = 0;
    int unit = 0;
    if (!units.FindUnit(item.UnitText.trimmed(), kind, unit))
        return;
    item.QuantityIndex = kind;
    item.UnitIndex = unit;
    units.SetKind(kind);
    units.SetUnit(unit);
    item.UnitText = units.UnitName();
}
