#pragma once

#include <functional>

class QLineEdit;

// The Up and Down keys and the mouse wheel on a numeric edit do what its spin button does:
// `step` gets +1 or -1 per key press or wheel notch. The wheel steps only the edit that has
// the focus, so that scrolling a column of inputs past it changes nothing.
void StepWithKeysAndWheel(QLineEdit* edit, std::function<void(int direction)> step);

// Return (and Enter) in the edit runs `action` and goes no further: in a dialog it does not
// press the default button, which would close the dialog while the user is still entering.
void TakeReturn(QLineEdit* edit, std::function<void()> action);
