#pragma once

#include "productdata/ProductItems.h"

class TUserParams;

// Converts an item's value from its current unit into the unit the user chose for `parameter`;
// the item then remembers that unit and shows its name.
void ConvertParameterItem(ParameterItem& item, TUserParams& units, int parameter);

// For items whose unit the file names only as text: finds that unit among all units (without
// regard to case) and records its kind and index, the value staying as it is. "" and "-" mean
// no unit; an unknown name leaves the item as stored.
void IdentifyItemUnit(ParameterItem& item, TUserParams& units);
