#pragma once

#include "CycleThermo.h"
#include "productdata/OperatingEnvelope.h"

#include <vector>

// The refrigerant states of a regular grid of operating points inside an envelope, computed once
// and shared by every model of a data file.
struct GridPoint {
    double t0 = 0;
    double tc = 0;
    CycleState state;
};

namespace ThermoGrid {

// Grid step of the catalogue's fits, K.
inline constexpr double Step = 2.5;

std::vector<GridPoint> build(const CycleThermo& thermo, const OperatingEnvelope& envelope,
                             bool withEconomiser, double step = Step);

} // namespace ThermoGrid
