#pragma once

#include <functional>

class QDialog;
class QWidget;

// Shows a modal dialog and returns its result. Windows hand a runner down so that tests can
// answer the dialogs they open; without one the dialog runs its own event loop.
using DialogRunner = std::function<int(QDialog&)>;

// Puts the focus in the dialog's first input field, then shows it.
int RunDialog(const DialogRunner& runner, QDialog& dialog);

// The first input field (text field, list, combo, spin, check or radio box) that Tab reaches
// in the window, visible and enabled; null when it has none.
QWidget* FirstInputField(QWidget& window);
// Focuses the first input field unless the focus already is in an input field.
void FocusFirstInput(QWidget& window);
