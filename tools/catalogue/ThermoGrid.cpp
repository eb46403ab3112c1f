#include "ThermoGrid.h"

namespace ThermoGrid {

std::vector<GridPoint> build(const CycleThermo& thermo, const OperatingEnvelope& envelope,
                             bool withEconomiser, double step) {
    std::vector<GridPoint> points;
    for (const EnvelopePoint& p : envelope.grid(step, step))
        points.push_back({p.t0, p.tc, thermo.state(p.t0, p.tc, withEconomiser)});
    return points;
}

} // namespace ThermoGrid
