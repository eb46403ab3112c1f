#pragma once

#include "selection/SelectionTypes.h"

#include <QStringList>

// The entries of a selection window's supply list in `language`: "50Hz (all types)",
// "60Hz (all types)", speed controlled, a separator, and for the separating hood compressor and
// condensing unit windows one entry per supply letter. Screw compressors have their own two
// supplies, the same in every language.
QStringList SupplyList(ProductFamily family, Language language);

// The frequency in Hz that choosing a supply list entry writes into the frequency field; NaN
// where the field is emptied (special voltage), 0 where it keeps its value unless empty (speed
// controlled).
double SupplyFrequency(ProductFamily family, int supplyIndex);

class TUserParams;

// The text the frequency input takes when a supply list entry is chosen: the entry's frequency
// in the user's unit, empty for a special voltage, and for a speed-controlled entry the
// `current` text (50 Hz when that is empty).
QString SupplyFrequencyText(ProductFamily family, int supplyIndex, const QString& current,
                            TUserParams& units, QChar separator);
