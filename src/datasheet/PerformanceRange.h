#pragma once

#include <QList>
#include <QString>

// One temperature range of the performance tables: start, end and step as the user gives them.
struct PerformanceRange {
    double Start = 0;
    double End = 0;
    double Step = 0;
    // Number of steps from the start (the end may follow as one more value, see values()); 0
    // when the range cannot be read.
    int Count = 0;

    // Reads a range from its three texts: a step that is no number or smaller than 0.1 in
    // magnitude gives the count 0.
    static PerformanceRange read(const QString& start, const QString& end, const QString& step,
                                 QChar separator);

    // The values of the range: start, start + step, ... (Count values), then the end when the
    // last of them stops short of it.
    QList<double> values() const;
};

// The number of values of a range from `start` to `end` by `step`. `end` and `step` may be
// changed in place: an end equal to the start is made exact, a step longer than the range
// becomes the range, and a step against the direction of the range is turned round.
int CountSteps(double start, double& end, double& step);
