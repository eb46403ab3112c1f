#pragma once

#include "cli/BatchRun.h"
#include "shell/DialogRunner.h"
#include "texts/Language.h"

#include <optional>

class QWidget;

// How a batch run from the program ended.
struct BatchProgressResult {
    bool Cancelled = false;
    int Done = 0; // the points that ran
    QList<BatchOutcome> Outcomes;
};

// Runs the points on every core on a worker thread while a modal progress dialog (shown through
// `runDialog`) counts them; its Cancel button stops the run before the points not yet begun.
// Returns once the worker has ended.
BatchProgressResult RunBatchWithProgress(const BatchPoints& points, const DialogRunner& runDialog,
                                         Language language, QWidget* parent);
