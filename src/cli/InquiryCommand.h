#pragma once

#include "cli/CliCommand.h"

// The inquiry of a selection (the select options) or of a project file, as the inquiry window
// would send, print or store it: the mail body, the mail program's argument list, or the
// letter or fax printout.
int runInquiryCommand(const QStringList& args, CliContext& context);
