#pragma once

#include <QStringList>
#include <utility>
#include <vector>

class TUniMes4;

// The unit choice of the options dialog without its controls.
namespace UnitSetChoice {

// Parameters of the user's unit set that have a unit control in the options dialog (the current,
// parameter 11, has none). 9, 10, 13 and 14 exist but are not shown.
inline constexpr int ChoiceParams[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14};
bool isVisibleParam(int param);
// Parameters whose unit the dialog stores on OK: the speed and frequency keep theirs.
bool isStoredParam(int param);

// Which set a choice of (parameter, unit index) equals: 0 the SI set, 1 the imperial set, 2
// neither (user-defined). SI wins when a choice equals both.
int MatchingUnitSet(const std::vector<std::pair<int, int>>& choice, const TUniMes4& si,
                    const TUniMes4& imperial);

// The unit names of a quantity kind in unit order; empty for a kind the units file lacks.
QStringList unitNames(const TUniMes4& units, int kind);

} // namespace UnitSetChoice
