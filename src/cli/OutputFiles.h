#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A file an output option of a command names.
struct OutputFile {
    QString option; // "--pdf"
    QString file;   // as given; empty when the option was not given
};

// Checks the outputs of one command before anything is written. False, with the reason in
// `error` (exit status 2), when an output would overwrite a file of the program (an existing
// file inside one of `programFolders`, outside their Projects folder), or when two outputs name
// the same file: the second would overwrite the first. Devices and pipes (/dev/null,
// /dev/stdout) may be named more than once.
bool CheckOutputFiles(const QList<OutputFile>& outputs, const QStringList& programFolders,
                      QString& error);
