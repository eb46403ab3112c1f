#pragma once

#include "cli/CommandOptions.h"
#include "selection/SelectionRun.h"

#include <QString>
#include <QStringList>

// The options that name a selection: folder, language, units, family, refrigerant, supply,
// design conditions, model or capacity, or a project file; and select's output format. Every
// subcommand that works on a selection reads them alike.
struct SelectOptions {
    SelectionRequest request;
    QString format = QStringLiteral("table");
    QString projectFile; // --project: the request comes from it, the options given replace
    SelectionProject project;
    QString projectOut;
};

// Parses the select options of `args` (nothing else may be left in them). With --project the
// project is read first. Returns the exit code: 0 parsed, 1 the project cannot be read, 2 wrong
// options; the reason in `error`.
int ParseSelectOptions(const QStringList& args, const QString& programFolder,
                       SelectOptions& options, QString& error);

// The select options: name, value and check. The batch command's columns are named after them.
const QList<CommandOption>& SelectOptionTable();

// Sets family, medium, economiser, inputs and model of `r` from the select options in `given`
// (folder, language, units, format and project are the caller's). With `everyInput` the design
// inputs must all be given, as select without a project takes them; otherwise what is given
// replaces the request's value. Returns 0, or 2 with the reason in `error`.
int ApplySelectionOptions(const GivenOptions& given, bool everyInput, SelectionRequest& r,
                          QString& error);

// The family an option value names ("tc", "sc", "cu"; any other value the separating hood
// compressors, as the windows start).
ProductFamily FamilyOfOption(const QString& value);

// The options that may go with --project when a command takes the rest from the project.
bool OnlyProjectOptions(const QStringList& args, QString& error);
