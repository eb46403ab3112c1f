#include "app/UnitSetChoice.h"

#include "units/TUniMes4.h"

#include <algorithm>

namespace UnitSetChoice {

bool isVisibleParam(int param) {
    return (param >= 1 && param <= 8) || param == 12;
}

bool isStoredParam(int param) {
    return param != 9 && param != 10 && param != 11 && param >= 1 && param <= 14;
}

namespace {
bool equalsSet(const std::vector<std::pair<int, int>>& choice, const TUniMes4& set) {
    return std::all_of(choice.begin(), choice.end(), [&](const std::pair<int, int>& c) {
        return set.IsParamIndex(c.first) && set.ParamUnit(c.first) == c.second;
    });
}
} // namespace

int MatchingUnitSet(const std::vector<std::pair<int, int>>& choice, const TUniMes4& si,
                    const TUniMes4& imperial) {
    if (equalsSet(choice, si))
        return 0;
    if (equalsSet(choice, imperial))
        return 1;
    return 2;
}

QStringList unitNames(const TUniMes4& units, int kind) {
    QStringList names;
    if (kind < 0 || kind >= units.KindCount())
        return names;
    const pParamItems& items = units.Kinds()[static_cast<size_t>(kind)];
    const size_t count =
        std::min(static_cast<size_t>(std::max(items.count, 0)), items.Units.size());
    for (size_t i = 0; i < count; ++i)
        names.append(items.Units[i].name);
    return names;
}

} // namespace UnitSetChoice
