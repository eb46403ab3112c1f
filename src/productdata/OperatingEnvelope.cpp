/*
 * Answers geometric questions about the corner polygon: whether a point lies in it, how far it
 * reaches on each axis, and which raster points cover it. grid() builds on the rest: the four
 * extremes span the raster and contains() filters it. The methods only read the corners, so they
 * can be called in any order.
 */
#include "productdata/OperatingEnvelope.h"

#include <algorithm>
#include <cmath>

bool OperatingEnvelope::contains(double t0, double tc) const {
    constexpr double Eps = 1e-9;
    const std::size_t n = m_corners.size();
    if (n < 3)
        return false;
    bool inside = false;
    // j trails i by one corner and starts at the last one, so the closing edge from the last
    // corner to the first is tested too.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const EnvelopePoint& a = m_corners[i];
        const EnvelopePoint& b = m_corners[j];
        // On an edge counts as inside.
        const double cross = (b.t0 - a.t0) * (tc - a.tc) - (b.tc - a.tc) * (t0 - a.t0);
        // cross is zero anywhere on the endless line through a and b; the range checks limit the
        // match to the stretch between the two corners.
        if (std::abs(cross) < Eps && t0 >= std::min(a.t0, b.t0) - Eps &&
            t0 <= std::max(a.t0, b.t0) + Eps && tc >= std::min(a.tc, b.tc) - Eps &&
            tc <= std::max(a.tc, b.tc) + Eps)
            return true;
        // Even-odd rule with a ray towards larger t0. Comparing both ends with the same strict ">"
        // counts a corner shared by two edges correctly and skips edges of constant tc, which
        // would divide by zero. In a square from 0 to 10, the point (5, 5) crosses only the edge
        // at t0 = 10 and is inside.
        if ((a.tc > tc) != (b.tc > tc) && t0 < (b.t0 - a.t0) * (tc - a.tc) / (b.tc - a.tc) + a.t0)
            inside = !inside;
    }
    return inside;
}

namespace {
// Reads the first corner unconditionally, so callers must handle an empty list beforehand.
template <typename F> double extreme(const std::vector<EnvelopePoint>& c, F pick, bool max) {
    double v = pick(c.front());
    for (const auto& p : c)
        v = max ? std::max(v, pick(p)) : std::min(v, pick(p));
    return v;
}
} // namespace

double OperatingEnvelope::t0Min() const {
    if (m_corners.empty())
        return 0;
    return extreme(
        m_corners, [](const EnvelopePoint& p) { return p.t0; }, false);
}
double OperatingEnvelope::t0Max() const {
    if (m_corners.empty())
        return 0;
    return extreme(
        m_corners, [](const EnvelopePoint& p) { return p.t0; }, true);
}
double OperatingEnvelope::tcMin() const {
    if (m_corners.empty())
        return 0;
    return extreme(
        m_corners, [](const EnvelopePoint& p) { return p.tc; }, false);
}
double OperatingEnvelope::tcMax() const {
    if (m_corners.empty())
        return 0;
    return extreme(
        m_corners, [](const EnvelopePoint& p) { return p.tc; }, true);
}

std::vector<EnvelopePoint> OperatingEnvelope::grid(double stepT0, double stepTc) const {
    std::vector<EnvelopePoint> points;
    // Steps must be greater than zero. A range of 25 with step 10 gives ceil(2.5) = 3, so t0 runs
    // 0, 10, 20 and then 25, clipped by std::min. The 1e-9 keeps a rounding error from adding a
    // step to an exact multiple.
    const int n0 = static_cast<int>(std::ceil((t0Max() - t0Min()) / stepT0 - 1e-9));
    const int nc = static_cast<int>(std::ceil((tcMax() - tcMin()) / stepTc - 1e-9));
    for (int i = 0; i <= n0; ++i) {
        const double t0 = std::min(t0Min() + i * stepT0, t0Max());
        for (int j = 0; j <= nc; ++j) {
            const double tc = std::min(tcMin() + j * stepTc, tcMax());
            if (contains(t0, tc))
                points.push_back({t0, tc});
        }
    }
    // Corners the raster missed go at the end, so the result is not sorted by temperature.
    for (const auto& c : m_corners) {
        const bool known = std::any_of(points.begin(), points.end(), [&](const EnvelopePoint& p) {
            return std::abs(p.t0 - c.t0) < 1e-9 && std::abs(p.tc - c.tc) < 1e-9;
        });
        if (!known)
            points.push_back(c);
    }
    return points;
}
