#pragma once

#include <functional>

class QDialog;

// Shows a modal dialog and returns its result. Windows hand a runner down so that tests can
// answer the dialogs they open; without one the dialog runs its own event loop.
using DialogRunner = std::function<int(QDialog&)>;

int RunDialog(const DialogRunner& runner, QDialog& dialog);
