#include "ModelFit.h"

#include "CompressorModel.h"
#include "PolynomialFit.h"

#include <algorithm>
#include <cmath>

namespace ModelFitter {

void sizeMotor(CompressorDesign& design, const std::vector<GridPoint>& grid) {
    // Without iron losses first; they are a fixed share of the rated power.
    design.motorRatedPower = 0;
    double peak = 0;
    for (const GridPoint& g : grid)
        peak = std::max(peak, CompressorModel::evaluate(design, g.state, g.t0, g.tc).power);
    const double rated = 1.05 * peak / (1 - 0.03 * 1.05);
    // Rated powers in steps of 0.1 kW (small motors) or 0.5 kW.
    const double stepW = rated < 10000 ? 100 : 500;
    design.motorRatedPower = std::ceil(rated / stepW) * stepW;
    CompressorModel::setPowerFactorCurve(design, design.phases == 1 ? 0.95 : 0.87);
}

ModelFit fit(const CompressorDesign& design, const std::vector<GridPoint>& grid) {
    ModelFit out;
    std::vector<FitSample> capacity, power, current;
    for (const GridPoint& g : grid) {
        const ModelPerformance p = CompressorModel::evaluate(design, g.state, g.t0, g.tc);
        capacity.push_back({g.t0, g.tc, p.capacity});
        power.push_back({g.t0, g.tc, p.power});
        current.push_back({g.t0, g.tc, p.current});
        out.maxPower = std::max(out.maxPower, p.power);
        out.maxCurrent = std::max(out.maxCurrent, p.current);
    }
    out.capacity = PolynomialFit::fit(capacity);
    out.power = PolynomialFit::fit(power);
    out.current = PolynomialFit::fit(current);
    out.worstError = std::max({PolynomialFit::maxRelativeError(out.capacity, capacity),
                               PolynomialFit::maxRelativeError(out.power, power),
                               PolynomialFit::maxRelativeError(out.current, current)});
    return out;
}

} // namespace ModelFitter
