#pragma once

#include "cli/CliCommand.h"

// Lists the models of a data file as the selection windows load them.
int runModelsCommand(const QStringList& args, CliContext& context);
