#pragma once
// One refrigerant: its equation of state, its saturation equations and the property calls in
// SI units (K, Pa, J/kg, m3/kg). Immutable once prepared, so any number of threads may call it.
#include <memory>
#include <string>
#include <vector>

#include "refprops/HelmholtzEos.h"
#include "refprops/PiecewiseChebyshev.h"
#include "refprops/SaturationAncillary.h"

namespace kv::refprops {

class BlendSaturation;
class DeferredFluid;

class Fluid {
public:
    // --- data, as read from the fluid file ---
    std::string name;
    std::vector<std::string> aliases;
    std::string citation; // the publications the numbers come from
    HelmholtzEos eos;
    double Ttriple = 0; // K
    double Tmax = 0;    // upper temperature limit of the equation, K
    double pMax = 0;    // upper pressure limit of the equation, Pa
    bool pseudoPure = false;
    // pure fluids: the superancillary saturation equations (T in K; Pa, mol/m3)
    PiecewiseChebyshev saP, saRhoL, saRhoV;
    double TcTrue = 0; // numerical critical point of the equation of state
    // pseudo-pure blends: bubble (pL) and dew (pV) pressures, density starting values
    SaturationAncillary ancPL, ancPV, ancRhoL, ancRhoV;
    double TcBlend = 0; // the blend's pseudo-critical temperature (reducing temperature)

    // blends of the mixture model: their phase equilibrium (eos is the model at the blend's
    // composition)
    std::shared_ptr<const BlendSaturation> blend;
    // a blend prepared at its first use: every call goes to the prepared fluid
    std::shared_ptr<const DeferredFluid> deferred;
    bool isMixture() const { return blend != nullptr || deferred != nullptr; }
    // The blend's saturation lines (preparing it if needed), or nullptr for other fluids.
    const BlendSaturation* mixture() const;

    // Checks consistency and derives what the calls need (fits, limits, reference state).
    // Throws std::runtime_error with a specific message when the data are not usable.
    void prepare();

    // --- the property calls; all throw RefpropsError on invalid input ---
    double criticalTemperature() const;
    double minTemperature() const;
    double pDew(double T) const;
    double pBubble(double T) const;
    double tDew(double p) const;
    double tBubble(double p) const;
    double hSatLiquid(double T) const;
    double hSatVapour(double T) const;
    double vSatLiquid(double T) const;
    double vSatVapour(double T) const;
    double vTP(double T, double p) const;
    double hTV(double T, double v) const;
    double hTP(double T, double p) const;
    // Temperature of a single-phase state from pressure and enthalpy.
    double tPH(double p, double h) const;

    // Offset added to the equation's enthalpy so that saturated liquid at 0 degC has 200 kJ/kg.
    double enthalpyOffset() const;

private:
    struct DensityResult {
        double rho = 0;    // converged molar density
        double hMolar = 0; // molar enthalpy at rho (without reference offset)
    };
    struct SatPoint {
        double rho = 0, hMolar = 0;
    };

    void checkTemperature(double T, double lo, double hi) const;
    void checkSaturationTemperature(double T) const;
    double satUpper() const;
    // dew and bubble lines of the blends (pseudo-pure equations or the mixture's equilibrium)
    bool hasGlide() const { return pseudoPure || blend != nullptr; }
    double dewPressure(double T) const;
    double bubblePressure(double T) const;
    void prepareBlend();
    // Density at (T, p) on an increasing branch of p(rho) inside [lo, hi]; false if none.
    bool solveDensity(double T, double p, double guess, double lo, double hi,
                      DensityResult& out) const;
    // Density at (T, p) when a guess is already very close: one evaluation, first-order correction.
    DensityResult polishDensity(double T, double p, double guess, double lo, double hi) const;
    SatPoint satLiquid(double T) const;
    SatPoint satVapour(double T) const;
    double blendDewDensity(double T) const;
    double blendBubbleDensity(double T) const;
    double invertBlendPressure(const SaturationAncillary& anc, const PiecewiseChebyshev& fitLnP,
                               double p) const;
    double saturationTemperature(double p, bool dew) const;
    DensityResult singlePhase(double T, double p) const;
    double hMolarAt(double T, double rho) const;

    double Tmin_ = 0;    // lowest temperature of all calls
    double pcTrue_ = 0;  // superancillary pressure at TcTrue
    double rhoMax_ = 0;  // upper density bound of the solvers
    double hOffset_ = 0; // J/kg
    PiecewiseChebyshev fitDewRho_, fitBubbleRho_, fitLnPV_, fitLnPL_;
    // saturation temperature as a function of ln p (starting values of T_D and T_B)
    PiecewiseChebyshev fitTDew_, fitTBubble_;
    double pDewMin_ = 0, pBubbleMin_ = 0; // saturation pressures at Tmin_
    double pDewMax_ = 0, pBubbleMax_ = 0; // highest saturation pressures (at the critical point)
    double TDewMax_ = 0, TBubbleMax_ = 0; // and their temperatures
    // molar enthalpy of saturated liquid over T (trusted intervals reproduce it to 1e-13)
    PiecewiseChebyshev fitHL_;
    // saturated densities every 0.1 K from Tmin_: a quick phase test that needs no expansion
    std::vector<double> tableRhoV_, tableRhoL_;
    double tableTmax_ = 0;
    double fitTmax_ = 0;  // blends: upper end of the fitted saturated densities
    double glideTop_ = 0; // blends: below it the dew and bubble lines decide the phase
};

} // namespace kv::refprops
