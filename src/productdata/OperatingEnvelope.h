#pragma once

#include <vector>

// The admissible region of evaporating (t0) and condensing (tc) temperatures of a compressor
// series, as a polygon in the (t0, tc) plane, both in °C. The corners go around the polygon in
// order; it may be concave.
struct EnvelopePoint {
    double t0 = 0;
    double tc = 0;
};

class OperatingEnvelope {
public:
    OperatingEnvelope() = default;
    explicit OperatingEnvelope(std::vector<EnvelopePoint> corners)
        : m_corners(std::move(corners)) {}

    const std::vector<EnvelopePoint>& corners() const { return m_corners; }
    // Inside or on the border. An envelope with fewer than three corners contains nothing.
    bool contains(double t0, double tc) const;
    double t0Min() const;
    double t0Max() const;
    double tcMin() const;
    double tcMax() const;
    // The points of a regular grid (steps in K) that lie inside, corners included.
    std::vector<EnvelopePoint> grid(double stepT0, double stepTc) const;

private:
    std::vector<EnvelopePoint> m_corners;
};
