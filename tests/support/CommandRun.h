#pragma once

#include "cli/CliCommand.h"
#include "support/DemoCatalogue.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Runs a kryonvel-cli command function as the tool would, keeping what it said and returned.
namespace kvtest {

// A subcommand's function: the arguments after its name, the folders and streams it works with.
using CliCommandFunction = int (*)(const QStringList& args, CliContext& context);

// One run of a command: its exit status and what it wrote to standard output and error.
struct CommandRun {
    int code = -1;
    std::string out;
    std::string err;

    QString outText() const { return QString::fromStdString(out); }
    QJsonObject json() const {
        return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
    }
    QJsonArray jsonArray() const {
        return QJsonDocument::fromJson(QByteArray::fromStdString(out)).array();
    }
};

// Runs `command` with `args` on `programFolder` (with its trailing "/"), the demonstration
// program folder unless told otherwise.
inline CommandRun runCommand(CliCommandFunction command, const QStringList& args,
                             const QString& programFolder = demoProgramFolder()) {
    std::ostringstream out, err;
    CliContext context{programFolder, out, err};
    CommandRun run;
    run.code = command(args, context);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The standard output of a run that has to succeed; a failure is reported with the arguments and
// what the command said.
inline std::string outputOf(CliCommandFunction command, const QStringList& args,
                            const QString& programFolder = demoProgramFolder()) {
    const CommandRun run = runCommand(command, args, programFolder);
    EXPECT_EQ(run.code, 0) << args.join(' ').toStdString() << "\n" << run.err;
    return run.out;
}

} // namespace kvtest
