#include "datasheet/PerformanceRange.h"

#include "platform/NumberFormat.h"

#include <cmath>

int CountSteps(double start, double& end, double& step) {
    const double diff = end - start;
    if (std::fabs(diff) < 1e-6) {
        end = start;
        return 1;
    }
    if (std::fabs(diff) < std::fabs(step))
        step = diff;
    const double k = std::trunc(diff / step);
    if (!std::isfinite(k) || std::fabs(k) > 1e6)
        return 0;
    if (k >= 0)
        return static_cast<int>(k) + 1;
    step = -step;
    return static_cast<int>(-k) + 1;
}

PerformanceRange PerformanceRange::read(const QString& start, const QString& end,
                                        const QString& step, QChar separator) {
    PerformanceRange r;
    const auto number = [separator](const QString& text, double& value) {
        return NumberFormat::parse(text, value, false, separator) && std::isfinite(value);
    };
    if (!number(start, r.Start) || !number(end, r.End) || !number(step, r.Step) ||
        std::fabs(r.Step) < 0.1)
        return r;
    r.Count = CountSteps(r.Start, r.End, r.Step);
    return r;
}

QList<double> PerformanceRange::values() const {
    QList<double> list;
    if (Count < 1)
        return list;
    for (int j = 0; j < Count; ++j)
        list << Start + j * Step;
    // A last step that ends short of the end value: the end follows as a value of its own. Equal
    // within a millionth of the step counts as reached.
    const double last = list.back();
    const double direction = Step >= 0 ? 1.0 : -1.0;
    if ((End - last) * direction > 1e-6 * std::max(1.0, std::fabs(Step)))
        list << End;
    return list;
}
