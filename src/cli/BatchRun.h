#pragma once

#include "cli/BatchPoints.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cmath>
#include <functional>

// What one point of a batch gave: what select gives for the same options.
struct BatchOutcome {
    int Status = 0;       // select's exit status: 0 a result, 1 failed, 2 the selection refused it
    QString Model;        // the selected model; empty when none
    QStringList Keys;     // the result rows of the selected model (select's JSON keys) ...
    QStringList Labels;   // ... their labels,
    QStringList Cells;    // texts as the table shows them
    QList<double> Values; // and numbers (NaN where the table shows "-")
    bool ShowDeviation = false;
    double Deviation = NAN;
    QString DeviationText;
    // The lines select writes for it: what went wrong but did not stop it, then the notes of a
    // result or why the point was refused.
    QStringList Messages;
};

// Runs the points of a batch on `threads` threads (0: one per core), each point as select runs
// it. The property library is loaded and every data file read once and shared; every thread has
// its own unit sets.
// `progress(done, total)` is called after each point, from the thread that ran it, one call at
// a time. `cancel`, when set, stops the run before the points not yet begun (their outcomes
// stay empty with status 1).
QList<BatchOutcome> RunBatch(const BatchPoints& points, int threads,
                             const std::function<void(int done, int total)>& progress = {},
                             const std::atomic<bool>* cancel = nullptr);

// The exit status of a batch: 1 when a point failed, else 2 when one was refused, else 0.
int BatchStatus(const QList<BatchOutcome>& outcomes);
