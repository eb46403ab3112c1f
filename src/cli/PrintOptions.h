#pragma once

#include "printing/LetterheadData.h"
#include "printing/PrintDialogData.h"
#include "project/CustomerRecord.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct SelectionSnapshot;

// The printout options every subcommand that prints shares:
//   --pdf FILE  --print-name TEXT  --print-company TEXT  --print-comment TEXT
//   --customer N  --date YYYY-MM-DD
// They stand for the print selection dialog: the sender lines, a customer of the program
// folder's customer register (entry N, counted from 1) and the printed date.
struct PrintOptions {
    QString pdfFile; // empty: nothing is printed
    PrintHeaderData sender;
    int customer = 0; // 0: no customer block
    QDate date;       // invalid: today

    bool wanted() const { return !pdfFile.isEmpty(); }
};

extern const char* const kPrintOptionsUsage;

// Takes the printout options out of `args`, leaving the subcommand's own arguments. False, with
// the reason in `error` (exit code 2), when an option has no value, --customer is no whole
// number from 1, --date no valid date, or a sender option comes without --pdf.
bool TakePrintOptions(QStringList& args, PrintOptions& options, QString& error);

// The dialog data of the options: sender lines and, with --customer, that register entry with
// the captions in `language`. False (exit code 2) when the register has no entry N.
bool ResolvePrintData(const PrintOptions& options, const QString& programFolder, Language language,
                      PrintDialogData& data, QString& error);

// Entry `number` (counted from 1) of the program folder's customer register; false with the
// reason in `error` (exit code 2) when the register has no such entry.
bool CustomerEntry(const QString& programFolder, int number, CustomerRecord& customer,
                   QString& error);

// The letterhead as the program prints it: the maker's data of the settings file, the logo,
// the version, the date of the options.
LetterheadData CliLetterhead(const QString& programFolder, Language language,
                             const PrintOptions& options);

// Writes the selection printout into the options' PDF file. Returns the exit code: 0 written,
// 1 the file could not be written, 2 no such customer; the reason in `error`.
int WriteSelectionPdf(const SelectionSnapshot& snapshot, const PrintOptions& options,
                      const QString& programFolder, QString& error);
