#include "selection/ColumnShare.h"

#include <algorithm>

ColumnShare ShareColumns(int width, int commands, int inputsNeed, int resultFirstRoom) {
    ColumnShare share;
    width = std::max(width, 0);
    share.commands = std::clamp(commands, 0, width);
    const int rest = width - share.commands;
    const int inputsMinimum = std::min(InputScrollMinimum, inputsNeed);
    share.result =
        std::clamp(rest - inputsNeed, std::min(resultFirstRoom, rest - inputsMinimum), rest);
    share.result = std::max(share.result, 0);
    share.inputs = rest - share.result;
    return share;
}
