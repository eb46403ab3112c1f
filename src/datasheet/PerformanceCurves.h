#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PerformancePage;

// One axis of a curve diagram: its title with the unit, and ticks on a 1-2-5 grid that span
// the data; the axis runs from the first tick to the last.
struct CurveAxis {
    QString Title;
    double Min = 0;
    double Max = 1;
    double Step = 1;
    QList<double> Ticks;
    QStringList TickLabels;
};

// A straight piece of a curve between two calculated points; dashed where either end lies
// outside the operating limits.
struct CurveSegment {
    QPointF From;
    QPointF To;
    bool Dashed = false;
};

// The line of one evaporating temperature: its points in table order, and the segments
// between neighbouring points (a cell without a value breaks the line).
struct CurveSeries {
    QString Label; // "t0 = -10 °C"
    double T0 = 0;
    QList<QPointF> Points;
    QList<bool> Within; // per point: inside the operating limits
    QList<CurveSegment> Segments;
};

// One diagram: a value over the condensing (condensing units: ambient) temperature.
struct CurveChart {
    QString Title;
    CurveAxis X;
    CurveAxis Y;
    QList<CurveSeries> Series;
    std::optional<QPointF> Design; // the selection's design point, where it has a value
    bool hasData() const;
};

// The two diagrams of the performance curves and the texts of their legend.
struct PerformanceCurves {
    QString Caption;      // the page's caption
    CurveChart Capacity;  // refrigerating capacity
    CurveChart Cop;       // coefficient of performance
    QString DesignLabel;  // legend: the marked point
    QString OutsideLabel; // legend: the dashed lines
    bool hasData() const { return Capacity.hasData() || Cop.hasData(); }
};

// Ticks on a 1-2-5 grid for data from `low` to `high`, with at most `maxTicks` ticks (at least
// 2); labels with as many decimals as the step needs, with `separator`. An empty or single-value
// range is widened around its value.
CurveAxis NiceAxis(double low, double high, int maxTicks, QChar separator);

// The diagrams of the page's calculated table in the user's units: one series per block of
// the table, the design point of the selection, and the points the table marks outside the
// operating limits.
PerformanceCurves MakePerformanceCurves(const PerformancePage& page);
