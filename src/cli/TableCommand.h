#pragma once

#include "cli/CliCommand.h"

// The performance table of one model as the data sheet calculates it, as a table, CSV or JSON.
int runTableCommand(const QStringList& args, CliContext& context);
