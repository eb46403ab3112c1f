#pragma once

#include "productdata/CompressorRecord.h"

#include <QChar>

// Which electrical supply of a model fits the window's supply selection.
struct SupplyMatch {
    QChar SupplyLetter = QLatin1Char('Z');
    int32_t SupplyListIndex = -1;  // position in the window's supply list (or of the letter)
    int32_t SupplyEntryIndex = -1; // 0..4: the matching SupplyEntry; -1: the model does not fit
};

// A model as a selection window holds it: its own copy of the record, converted into the user's
// units, with the supply it was chosen for.
struct LoadedModel {
    CompressorRecord Record;
    SupplyMatch Match;
    bool LimitsOk = true;
};
