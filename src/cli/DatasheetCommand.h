#pragma once

#include "cli/CliCommand.h"

// The data sheet of one model printed into a PDF file, the sections chosen as in the print
// dialog.
int runDatasheetCommand(const QStringList& args, CliContext& context);
