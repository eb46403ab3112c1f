#pragma once

#include "cli/CliCommand.h"

// Renders a JPEG picture or Windows metafile into a PNG file as the data sheet draws it.
int runPictureCommand(const QStringList& args, CliContext& context);
