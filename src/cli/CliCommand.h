#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

// The folders a command works with, all derived from the folder of the executable.
struct CliContext {
    QString programFolder; // with trailing "/"
    std::ostream& out;
    std::ostream& err;
};

// One subcommand of kryonvel-cli. `run` gets the arguments after the subcommand's name and
// returns the exit code: 0 success, 1 failure, 2 wrong usage.
struct CliCommand {
    const char* name;
    const char* usage;
    const char* summary;
    std::function<int(const QStringList& args, CliContext& context)> run;
};
