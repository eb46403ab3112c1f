#pragma once

#include "selection/SelectionInputs.h"

#include <optional>

class QWidget;
class SelectionEngine;
struct ProgramContext;
struct SelectionSnapshot;

// The data sheet of a selection window's chosen model, shown modally over `parent`. When the
// user changed the operating conditions there and left no error, the result is the window's
// inputs with those conditions taken over: the window shows them and recalculates. Nothing is
// shown without a chosen model.
std::optional<SelectionInputs> OpenDataSheet(QWidget* parent, ProgramContext& context,
                                             const SelectionEngine& engine,
                                             const SelectionSnapshot& snapshot);
