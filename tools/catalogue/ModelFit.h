#pragma once

#include "CompressorDesign.h"
#include "ThermoGrid.h"
#include "productdata/PerformancePolynomial.h"

#include <vector>

// The catalogue data of one model computed from its physical design: the motor it needs, the
// three EN 12900 polynomials and the extremes over its envelope.
struct ModelFit {
    PerformancePolynomial capacity;
    PerformancePolynomial power;
    PerformancePolynomial current;
    double maxPower = 0;   // W over the envelope
    double maxCurrent = 0; // A over the envelope
    double worstError = 0; // largest relative deviation of the three fits on the grid
};

namespace ModelFitter {

// Sizes the motor of `design` for the largest power input over the grid (with a margin) and sets
// its power factor curve; the grid is the envelope of the model's data file.
void sizeMotor(CompressorDesign& design, const std::vector<GridPoint>& grid);

// Evaluates the model on the grid and fits its polynomials.
ModelFit fit(const CompressorDesign& design, const std::vector<GridPoint>& grid);

} // namespace ModelFitter
