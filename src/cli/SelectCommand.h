#pragma once

#include "cli/CliCommand.h"

// The selection of a selection window without the window: the same engine, the same numbers,
// printed as a table, CSV or JSON.
int runSelectCommand(const QStringList& args, CliContext& context);
