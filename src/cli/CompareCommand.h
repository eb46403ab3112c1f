#pragma once

#include "cli/CliCommand.h"

// One model at the select options' conditions for several refrigerants, with their glide and
// GWP, as the selection windows' comparison shows it.
int runCompareCommand(const QStringList& args, CliContext& context);
