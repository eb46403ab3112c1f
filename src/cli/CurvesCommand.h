#pragma once

#include "cli/CliCommand.h"

// The performance curves of one model, as the data sheet draws them, into PNG and SVG files.
int runCurvesCommand(const QStringList& args, CliContext& context);
