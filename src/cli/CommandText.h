#pragma once

#include "platform/MessageService.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <ostream>

class SelectionRun;

// What the subcommands share in reading their options and writing their output.

// The command line writes "." as decimal separator in every language: scripts get the same
// text whatever the machine's locale.
inline constexpr QChar kCommandSeparator = QLatin1Char('.');

// Runs the selection and writes what it reports to the error output, one line each: what went
// wrong but did not stop it, then why it stopped. Returns the run's exit status.
int RunSelection(SelectionRun& run, std::ostream& err);

// Writes `rows` as a text table: the first column left-aligned, the others right-aligned, each
// as wide as its widest cell and two spaces apart; a line ends at its last cell, without
// blanks at either end.
void WriteAlignedRows(const QList<QStringList>& rows, std::ostream& out);

// One field of a CSV line (RFC 4180), quoted when it holds a comma, a quote or a line break.
QString csvField(QString s);

// Messages of the loaders (text lists and the like) go to the error output, one line each; the
// command goes on with what loaded.
class ErrorOutput : public MessageService {
public:
    explicit ErrorOutput(std::ostream& err) : m_err(err) {}
    Answer show(Kind, const QString& text) override;

private:
    std::ostream& m_err;
};
