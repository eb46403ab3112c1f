// The performance curves as numbers: series, axes and the design point, drawn by
// CurvePainter on screen, on paper and into files.
#include "datasheet/PerformanceCurves.h"

#include "datasheet/PerformancePage.h"
#include "platform/NumberFormat.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Rows of a table block the curves read (see PerformanceCalculation.cpp).
constexpr int kRowCapacity = 2;
constexpr int kRowCop = 7;

// The number of a design line as the selection window shows it.
double designValue(const TextValueItem& line, QChar separator) {
    // NaN stands for an absent line and for unreadable text alike, so the caller needs only one
    // std::isfinite test.
    double v = NAN;
    if (!line.Present || !NumberFormat::parse(line.ValueText, v, false, separator))
        return NAN;
    return v;
}

// Starts inverted, low at +infinity and high at -infinity, so the first finite value sets both
// ends and valid() stays false until then. NaN and infinities are skipped.
struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void add(double v) {
        if (std::isfinite(v)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    bool valid() const { return low <= high; }
};

// Walks the grid's points once, building one series per block and collecting the data range for
// the axes on the way; the axes can only be made after the last point and the design point are in.
CurveChart makeChart(const PerformancePage& page, const QString& title, const QString& yTitle,
                     double PerformancePoint::*value, double designY, QChar separator) {
    const DataSheetRequest& request = page.request();
    const QString degree = page.unitOf(TUserParams::TemperatureIndex);
    CurveChart chart;
    chart.Title = title;
    chart.Y.Title = yTitle;
    Range x, y;
    int block = -1;
    for (const PerformancePoint& p : page.grid().points()) {
        // A change of block number starts a new series, so the points of one block must follow
        // each other in the grid.
        if (chart.Series.isEmpty() || p.Block != block) {
            block = p.Block;
            CurveSeries series;
            series.T0 = p.T0;
            series.Label =
                QStringLiteral("t0 = ") + page.format(p.T0, 10) + QLatin1Char(' ') + degree;
            chart.Series << series;
        }
        CurveSeries& series = chart.Series.last();
        const double v = p.*value;
        const bool has = std::isfinite(p.Tc) && std::isfinite(v);
        const bool within = p.WithinLimits;
        // A segment needs a value at both ends. With values at 30, 40 and 60 and none at 50, only
        // the piece from 30 to 40 is drawn.
        if (has && !series.Points.isEmpty() && std::isfinite(series.Points.last().y()))
            series.Segments << CurveSegment{series.Points.last(), QPointF(p.Tc, v),
                                            !within || !series.Within.last()};
        // A missing value is still appended, as NaN: it breaks the line for the next point and
        // keeps Points and Within at the same length, index for index.
        series.Points << QPointF(p.Tc, has ? v : NAN);
        series.Within << within;
        if (has) {
            x.add(p.Tc);
            y.add(v);
        }
    }
    // Blocks without any value draw nothing.
    chart.Series.removeIf([](const CurveSeries& s) {
        return std::none_of(s.Points.begin(), s.Points.end(),
                            [](const QPointF& p) { return std::isfinite(p.y()); });
    });
    // The fourth design line gives the x position of the marker, while its y value comes from the
    // caller.
    const double designX = designValue(request.DesignLines[3], separator);
    if (std::isfinite(designX) && std::isfinite(designY) && designY > 0) {
        chart.Design = QPointF(designX, designY);
        // The design point widens the ranges too, so that its marker lies inside the axes even
        // when it is off the table.
        x.add(designX);
        y.add(designY);
    }
    // Values enter x and y in pairs, so testing x covers both. Without any, the axes keep their
    // defaults.
    if (!x.valid())
        return chart;
    chart.X = NiceAxis(x.low, x.high, 9, separator);
    chart.Y = NiceAxis(y.low, y.high, 8, separator);
    QString xTitle = page.view().CondensingCaption;
    if (xTitle.endsWith(QLatin1Char(':')))
        xTitle.chop(1);
    chart.X.Title = WithUnit(xTitle, degree);
    // NiceAxis returned a new axis with an empty title, so the title set at the start has to be
    // set again.
    chart.Y.Title = yTitle;
    return chart;
}

} // namespace

// A design point alone does not count as data.
bool CurveChart::hasData() const {
    return !Series.isEmpty();
}

// For 30 to 55 with 9 ticks the raw step is 25 / 8 = 3.125. Steps 1 and 2 would need 26 and 14
// ticks, step 5 needs 6, so the axis runs 30, 35 ... 55.
CurveAxis NiceAxis(double low, double high, int maxTicks, QChar separator) {
    CurveAxis axis;
    maxTicks = std::max(maxTicks, 2);
    if (!std::isfinite(low) || !std::isfinite(high))
        low = high = 0;
    if (low > high)
        std::swap(low, high);
    // A range without width would give a step of zero and no logarithm. A single 50 becomes 45 to
    // 55, and 0 becomes -1 to 1.
    if (high - low < 1e-9 * std::max(1.0, std::abs(high))) {
        const double pad = low == 0 ? 1 : std::abs(low) * 0.1;
        low -= pad;
        high += pad;
    }
    // The smallest 1-2-5 step that spans the range with at most maxTicks ticks.
    const double raw = (high - low) / (maxTicks - 1);
    // Counts the ticks after both ends are rounded outward to the grid. The 1e-9 keeps an end that
    // already lies on the grid from slipping a whole step: 0.3 / 0.1 gives slightly less than 3 in
    // floating point.
    const auto fits = [&](double step) {
        const double first = std::floor(low / step + 1e-9) * step;
        const double last = std::ceil(high / step - 1e-9) * step;
        return std::lround((last - first) / step) + 1 <= maxTicks;
    };
    // Zero means that no step has been found yet. Candidates are tried in rising order, from the
    // power of ten at or below the raw step, so the first that fits is the smallest.
    double step = 0;
    for (double magnitude = std::pow(10.0, std::floor(std::log10(raw))); step == 0;
         magnitude *= 10) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            if (fits(factor * magnitude)) {
                step = factor * magnitude;
                break;
            }
        }
    }
    axis.Step = step;
    // Must round exactly as fits() does, or the number of ticks could differ from the one checked
    // there.
    axis.Min = std::floor(low / step + 1e-9) * step;
    axis.Max = std::ceil(high / step - 1e-9) * step;
    // Step 0.5 gives one decimal, 0.02 gives two, and 1 or more gives none.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    const long count = std::lround((axis.Max - axis.Min) / step);
    // Each tick is computed from its index instead of adding up steps, so rounding errors do not
    // accumulate.
    for (long i = 0; i <= count; ++i) {
        double tick = axis.Min + static_cast<double>(i) * step;
        if (std::abs(tick) < step * 1e-9)
            tick = 0; // no "-0"
        axis.Ticks << tick;
        axis.TickLabels << NumberFormat::formatFixed(tick, decimals, separator);
    }
    return axis;
}

PerformanceCurves MakePerformanceCurves(const PerformancePage& page) {
    const Language l = page.language();
    const SelectionSnapshot& s = page.request().Selection;
    const QChar separator = s.Separator;
    const auto plain = [l](int text) { return RemoveChars(l.text(text), QStringLiteral("&:")); };
    const PerformanceGrid& grid = page.grid();
    PerformanceCurves curves;
    curves.Caption = plain(TextId::PerformanceCurves);
    curves.DesignLabel = plain(TextId::OperatingPoint);
    curves.OutsideLabel = plain(TextId::OutsideOperatingLimits);
    const auto selected = [&s](ResultRow row) { return s.Selected.value(s.row(row)); };
    // The y title is the row caption in column 0 of the first block, and the marker's height is
    // the selection's own result for the same quantity.
    curves.Capacity =
        makeChart(page, plain(TextId::RefrigeratingCapacity), grid.cell(0, kRowCapacity),
                  &PerformancePoint::Capacity, selected(ResultRow::Capacity), separator);
    curves.Cop = makeChart(page, plain(TextId::Cop), grid.cell(0, kRowCop), &PerformancePoint::COP,
                           selected(ResultRow::COP), separator);
    return curves;
}
