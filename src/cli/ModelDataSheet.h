#pragma once

#include "cli/CliCommand.h"
#include "datasheet/PerformancePage.h"
#include "selection/SelectionRun.h"
#include "selection/SelectionSnapshot.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>

// The options of the table and datasheet commands besides those of select:
//   --t0-range START:END:STEP  --tc-range START:END:STEP  --rating-conditions
struct TableOptions {
    QStringList t0Range; // start, end, step as given; empty: the product's range
    QStringList tcRange;
    bool ratingConditions = false;
    // False when the performance table is not printed: the page is set up but not calculated,
    // and what it would say about its ranges does not stop the sheet.
    bool calculate = true;
};

extern const char* const kTableOptionsUsage;

// Takes the table options out of `args`. False with the reason in `error` (exit code 2).
bool TakeTableOptions(QStringList& args, TableOptions& options, QString& error);

// A model chosen by the select options and its data sheet, set up as the dialog sets it up:
// the same engine and numbers as `select --model`, the performance page with the ranges and
// conditions of the options.
struct ModelDataSheet {
    ModelDataSheet();
    ~ModelDataSheet();
    ModelDataSheet(const ModelDataSheet&) = delete;
    ModelDataSheet& operator=(const ModelDataSheet&) = delete;

    // Set before the sheet is prepared: a refrigerant library of the program folder to share
    // between many sheets; without it the sheet's selection reads its own.
    const kv::refprops::FluidLibrary* sharedFluids = nullptr;
    QString folder; // the program folder, with "/"
    Language language;
    QString format;
    std::unique_ptr<SelectionRun> run;
    SelectionSnapshot snapshot;
    std::unique_ptr<PerformancePage> page;
    QStringList notes; // for standard error: what the command chose on its own
};

// Runs the selection of `--model` with the select options of `args` (the design point defaults
// to -10 °C and 40 °C, condensing units 32 °C; with rating conditions the suction, useful
// superheat and liquid default too) and sets up the model's performance page with the table
// options. Returns the exit code: 0 ready, 1 files missing, 2 wrong options or inputs the
// data sheet refuses (its message in `error`).
int PrepareModelDataSheet(const QStringList& args, const TableOptions& table,
                          const QString& programFolder, ModelDataSheet& sheet, QString& error);

// PrepareModelDataSheet for a command: when it fails, the reason goes to the error output,
// followed by `usage` where an option is wrong (an input the data sheet refuses gets none).
// Returns the exit code.
int PrepareCommandDataSheet(const QStringList& args, const TableOptions& table, CliContext& ctx,
                            const std::string& usage, ModelDataSheet& sheet);
