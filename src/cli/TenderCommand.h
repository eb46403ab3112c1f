#pragma once

#include "cli/CliCommand.h"

// The tender text of a selected model, as the tender editor generates it, written as RTF, as
// plain text or printed into a PDF file.
int runTenderCommand(const QStringList& args, CliContext& context);
