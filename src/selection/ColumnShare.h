#pragma once

// How a selection window shares its width among its commands, its inputs and its result.
// The result's first room (the row labels and one whole model column) comes first; then the
// inputs get what their captions and fields need and the result takes the rest. A window too
// narrow for both keeps the first room of the result and lets the inputs scroll.
struct ColumnShare {
    int commands = 0;
    int inputs = 0;
    int result = 0;
};

// The inputs never drop below this, so that they stay a column one can scroll.
constexpr int InputScrollMinimum = 90;

ColumnShare ShareColumns(int width, int commands, int inputsNeed, int resultFirstRoom);
