#pragma once

#include "cli/CliCommand.h"

// kryonvel-cli batch: a selection for every design point of a CSV file.
int runBatchCommand(const QStringList& args, CliContext& context);
