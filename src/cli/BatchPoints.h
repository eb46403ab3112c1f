#pragma once

#include "selection/SelectionRun.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The design points of a batch selection, read from a CSV file: a header row names the columns
// after the select options (family, refrigerant, supply, t0, tc, suction_temp or superheat,
// useful_superheat, liquid_temp or subcooling, capacity or model, frequency, medium,
// economiser, units, language), each further row is one point. A column that is missing, or a
// field left empty, takes the value a new selection window starts with.

// The largest points file read, and the most points in it.
inline constexpr qint64 kMaxBatchFileBytes = 8 * 1024 * 1024;
inline constexpr qsizetype kMaxBatchPoints = 50000;

// The columns a points file may have, in the order results list them.
const QStringList& BatchColumns();

struct BatchPoint {
    int Line = 0;       // the line of the file the row starts on
    QStringList Values; // one per column of the header, as read without surrounding blanks
    SelectionRequest Request;
    QString Error; // why the row's values are refused (the message select gives); empty: none
};

struct BatchPoints {
    bool Ok = false;
    QString Error; // why the file is refused; empty when Ok
    QStringList Columns;
    QList<BatchPoint> Points;
};

// The request a point starts from: a new window's inputs (its refrigerant is the list's default
// entry) in the folder, language and unit set given.
SelectionRequest BatchBaseRequest(const QString& folder, Language language, bool imperial);

// Reads the points of `text`, each starting from `base`.
BatchPoints ReadBatchPoints(const QByteArray& text, const SelectionRequest& base);
// Reads the points file `path` (a regular file of at most kMaxBatchFileBytes).
BatchPoints ReadBatchFile(const QString& path, const SelectionRequest& base);
