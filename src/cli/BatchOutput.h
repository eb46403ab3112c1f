#pragma once

#include "cli/BatchRun.h"

#include <QByteArray>
#include <QStringList>

// The results of a batch, one per point in the order of the file: the point's line and inputs,
// the status ("selected", "refused", "failed"), the selected model, the deviation, the selected
// model's result rows and the messages.

// The word of a point's status.
QString BatchStatusWord(int status);

// The result rows any selected model has, each key once, in the order they first come.
QStringList BatchResultKeys(const QList<BatchOutcome>& outcomes);

// As CSV (RFC 4180, CR LF): a header row of the columns, then a row per point; the result rows
// ("result_" and the key)
// as the table shows them in the point's unit set, the messages one per line of their field.
QByteArray BatchResultsCsv(const BatchPoints& points, const QList<BatchOutcome>& outcomes);

// As JSON: an array with an object per point; "values" holds the numbers select's JSON gives
// (null for "-"), "cells" the texts.
QByteArray BatchResultsJson(const BatchPoints& points, const QList<BatchOutcome>& outcomes);
