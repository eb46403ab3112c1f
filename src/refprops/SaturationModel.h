#pragma once
// How a refrigerant saturates, one kind per fluid: a pure fluid by the superancillaries of its
// equation of state, a pseudo-pure blend by its published dew and bubble equations, a blend of
// the mixture model by its traced phase equilibrium. Each kind answers the same few questions
// (the highest saturation temperature, dew and bubble pressure); Fluid visits the variant once
// per call and runs the rest of the call for that kind.
#include <memory>
#include <variant>

#include "refprops/BlendSaturation.h"
#include "refprops/PiecewiseChebyshev.h"
#include "refprops/SaturationAncillary.h"

namespace kv::refprops {

struct PureSaturation {
    static constexpr bool hasGlide = false;
    // the superancillary saturation equations (T in K; Pa, mol/m3)
    PiecewiseChebyshev p, rhoL, rhoV;
    double Tc = 0; // numerical critical point of the equation of state

    double upperTemperature() const { return Tc; }
    double dewPressure(double T) const { return p(T); }
    double bubblePressure(double T) const { return p(T); }
};

struct PseudoPureSaturation {
    static constexpr bool hasGlide = true;
    // bubble (pL) and dew (pV) pressures, density starting values
    SaturationAncillary pL, pV, rhoL, rhoV;
    double Tc = 0; // the blend's pseudo-critical temperature (the reducing temperature of pL)

    double upperTemperature() const { return Tc; }
    double dewPressure(double T) const { return pV(T); }
    double bubblePressure(double T) const { return pL(T); }
};

struct MixtureSaturation {
    static constexpr bool hasGlide = true;
    // the blend's dew and bubble lines at its composition (the fluid's eos is the model there)
    std::shared_ptr<const BlendSaturation> lines;

    double upperTemperature() const { return lines->Tc(); }
    double dewPressure(double T) const { return lines->pressure(false, T); }
    double bubblePressure(double T) const { return lines->pressure(true, T); }
};

using SaturationModel = std::variant<PureSaturation, PseudoPureSaturation, MixtureSaturation>;

} // namespace kv::refprops
