#pragma once

// How a selection window shares its width among its commands, its inputs and its result.
// The result's first room (the row labels and one whole model column) comes first; then the
// inputs get what their captions and fields need and the result takes the rest. A window too
// narrow for both keeps the first room of the result and lets the inputs scroll, down to a
// narrow strip; narrower still, the row labels are cut short before the model column is.
struct ColumnNeeds {
    int commands = 0;
    // The inputs with every caption and field in sight.
    int inputs = 0;
    // The result table's label column with every label whole, and the narrowest it is cut to.
    int labels = 0;
    int labelsMinimum = 0;
    // One model column and the margins around the table.
    int model = 0;
};

struct ColumnShare {
    int commands = 0;
    int inputs = 0;
    int result = 0;
    // The width left to the label column; below ColumnNeeds::labels its labels are cut short.
    int labels = 0;
};

// The inputs stay a column one can scroll while the labels are whole ...
constexpr int InputScrollMinimum = 90;
// ... and a strip one can scroll or widen by its splitter when the window is narrower still.
constexpr int InputStripMinimum = 40;

ColumnShare ShareColumns(int width, const ColumnNeeds& needs);
