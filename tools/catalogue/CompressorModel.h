#pragma once

#include "CompressorDesign.h"
#include "CycleThermo.h"

// Performance of a compressor at one operating point, in W and A.
struct ModelPerformance {
    double capacity = 0;
    double power = 0;
    double current = 0;
    double massFlow = 0; // kg/s through the evaporator
};

namespace CompressorModel {

// Volumetric efficiency at pressure ratio `ratio` and temperature lift `lift` (K).
double volumetricEfficiency(const CompressorDesign& d, double ratio, double lift);

// Isentropic efficiency at pressure ratio `ratio`.
double isentropicEfficiency(const CompressorDesign& d, double ratio);

// Performance at the states of `s` (evaporating t0 and condensing tc in °C give the lift).
ModelPerformance evaluate(const CompressorDesign& d, const CycleState& s, double t0, double tc);

// Current drawn at electrical power `power` with the design's power factor curve.
double current(const CompressorDesign& d, double power);

// Sets the power factor curve so that it peaks at the rated power of the motor.
void setPowerFactorCurve(CompressorDesign& d, double peak);

} // namespace CompressorModel
