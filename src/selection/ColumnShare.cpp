#include "selection/ColumnShare.h"

#include <algorithm>

ColumnShare ShareColumns(int width, const ColumnNeeds& needs) {
    ColumnShare share;
    width = std::max(width, 0);
    share.commands = std::clamp(needs.commands, 0, width);
    const int rest = width - share.commands;
    const int inputsMinimum = std::min(InputScrollMinimum, needs.inputs);
    const int stripMinimum = std::min(InputStripMinimum, needs.inputs);
    const int firstRoom = needs.labels + needs.model;
    share.labels = needs.labels;
    if (rest - inputsMinimum >= firstRoom) {
        // Wide enough for whole labels beside a scrollable input column.
        share.inputs = std::min(rest - firstRoom, needs.inputs);
    } else if (rest - stripMinimum >= firstRoom) {
        share.inputs = rest - firstRoom;
    } else {
        // The model column stays whole; the labels give up what the window lacks.
        share.inputs = std::min(stripMinimum, rest);
        const int labelsMinimum = std::min(needs.labelsMinimum, needs.labels);
        share.labels = std::max(labelsMinimum, rest - share.inputs - needs.model);
    }
    share.result = rest - share.inputs;
    return share;
}
