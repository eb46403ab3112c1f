#pragma once

#include "productdata/PerformancePolynomial.h"

#include <vector>

// One value of a quantity at evaporating temperature t0 and condensing temperature tc (°C).
struct FitSample {
    double t0 = 0;
    double tc = 0;
    double value = 0;
};

namespace PolynomialFit {

// The ten EN 12900 coefficients that fit the samples with the smallest largest relative error
// (each sample weighted by 1 / value, so that small values at the edge of an envelope are met as
// closely as large ones), found by least squares with Lawson's reweighting. Solved by Householder
// QR on temperatures scaled to about ±1, then converted back to coefficients in °C. Needs at least
// ten samples with values other than 0; returns an invalid polynomial otherwise.
PerformancePolynomial fit(const std::vector<FitSample>& samples);

// Largest relative deviation |poly − value| / |value| over the samples.
double maxRelativeError(const PerformancePolynomial& polynomial,
                        const std::vector<FitSample>& samples);

} // namespace PolynomialFit
