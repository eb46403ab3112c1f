#include "CompressorModel.h"

#include <algorithm>
#include <cmath>

namespace CompressorModel {

double volumetricEfficiency(const CompressorDesign& d, double ratio, double lift) {
    const double heating = 1.0 - d.heatingLoss * lift;
    if (d.kind == CompressorDesign::Kind::Reciprocating) {
        const double reexpansion = 1.0 - d.clearance * (std::pow(ratio, 1.0 / d.polytropic) - 1.0);
        return 0.97 * reexpansion * heating;
    }
    return (0.98 - d.leakage * ratio) * heating;
}

double isentropicEfficiency(const CompressorDesign& d, double ratio) {
    if (d.kind == CompressorDesign::Kind::Reciprocating) {
        // Valve pressure drops widen the pressure ratio the piston really works against; they
        // weigh most at small ratios. Heat exchange with the cylinder walls grows with the ratio.
        constexpr double m = 0.15;         // about (κ − 1) / κ of the refrigerants
        constexpr double valveDrop = 0.04; // relative pressure drop in each valve
        const double widened = ratio * (1 + valveDrop) / (1 - valveDrop);
        const double valveFactor = (std::pow(widened, m) - 1) / (std::pow(ratio, m) - 1);
        return std::max(0.3, (d.etaMax - d.etaCurvature * (ratio - 1)) / valveFactor);
    }
    // Screws compress to their built-in volume ratio: over- and under-compression both cost.
    const double x = std::log(ratio / d.pressureRatioBest);
    return std::max(0.3, d.etaMax - d.etaCurvature * x * x);
}

double current(const CompressorDesign& d, double power) {
    const double pf = d.pfC0 + d.pfC1 * power + d.pfC2 * power * power;
    const double root = d.phases >= 2 ? std::sqrt(static_cast<double>(d.phases)) : 1.0;
    return power / (d.voltage * pf * root);
}

void setPowerFactorCurve(CompressorDesign& d, double peak) {
    // pf = peak − 0.30·(1 − P/Pr)²: low at part load, flat around the rated power.
    const double pr = d.motorRatedPower;
    d.pfC0 = peak - 0.30;
    d.pfC1 = 0.60 / pr;
    d.pfC2 = -0.30 / (pr * pr);
}

ModelPerformance evaluate(const CompressorDesign& d, const CycleState& s, double t0, double tc) {
    ModelPerformance out;
    const double ratio = s.pc / s.p0;
    const double lambda = volumetricEfficiency(d, ratio, tc - t0);
    const double sweptPerSecond = d.displacement / 3600.0;
    out.massFlow = lambda * sweptPerSecond / s.v1;
    out.capacity = out.massFlow * (s.h1 - (d.economiser ? s.hLEco : s.hL));
    const double eta = isentropicEfficiency(d, ratio);
    double shaft = out.massFlow * s.wIs / eta + d.frictionPerM3h * d.displacement;
    if (d.economiser)
        shaft += out.massFlow * s.ecoMassRatio * s.wIsEco / eta;
    // Motor: constant iron losses plus copper losses that grow with the load.
    const double ironLoss = 0.03 * d.motorRatedPower;
    out.power = shaft / d.motorEfficiency + ironLoss;
    out.current = current(d, out.power);
    return out;
}

} // namespace CompressorModel
