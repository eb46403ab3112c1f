#pragma once
// One refrigerant: its equation of state, its saturation equations and the property calls in
// SI units (K, Pa, J/kg, m3/kg). Immutable once prepared, so any number of threads may call it.
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "refprops/HelmholtzEos.h"
#include "refprops/PiecewiseChebyshev.h"
#include "refprops/SaturationModel.h"
#include "refprops/VapourStart.h"

namespace kv::refprops {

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
    // the kind of fluid by its saturation: pure, pseudo-pure blend or blend of the mixture model
    SaturationModel saturation;

    bool isPseudoPure() const { return std::holds_alternative<PseudoPureSaturation>(saturation); }
    bool isMixture() const { return std::holds_alternative<MixtureSaturation>(saturation); }
    // The superancillaries of a pure fluid, or nullptr for the blends.
    const PureSaturation* pure() const { return std::get_if<PureSaturation>(&saturation); }
    // The saturation lines of a blend of the mixture model, or nullptr for other fluids.
    const BlendSaturation* mixture() const {
        const MixtureSaturation* m = std::get_if<MixtureSaturation>(&saturation);
        return m ? m->lines.get() : nullptr;
    }

    // Checks consistency and derives what the calls need (fits, limits, reference state).
    // Throws std::runtime_error with a specific message when the data are not usable.
    void prepare();

    // --- the property calls; all throw RefpropsError on invalid input ---
    double criticalTemperature() const;
    double minTemperature() const { return Tmin_; }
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
    // Temperature of the vapour (at or above the dew point; above the critical pressure: the
    // single-phase state) at pressure p with enthalpy h, the inverse of hTP on the vapour side.
    // An enthalpy below the dew point enthalpy at p throws RefpropsError(TwoPhase).
    // With a start (may be nullptr): begins there when it belongs to p and updates it.
    double tVapourPH(double p, double h, VapourStart* start = nullptr) const;

    // Offset added to the equation's enthalpy so that saturated liquid at 0 degC has 200 kJ/kg.
    double enthalpyOffset() const { return hOffset_; }

private:
    struct DensityResult {
        double rho = 0;    // converged molar density
        double hMolar = 0; // molar enthalpy at rho (without reference offset)
    };
    struct SatPoint {
        double rho = 0, hMolar = 0;
    };

    // Each call visits the saturation model once and runs for that kind (template arguments:
    // the kinds of SaturationModel.h).
    void checkTemperature(double T, double lo, double hi) const;
    template <class S> void checkSaturationTemperature(const S& s, double T) const {
        checkTemperature(T, Tmin_, s.upperTemperature());
    }
    // Density at (T, p) on an increasing branch of p(rho) inside [lo, hi]; false if none.
    bool solveDensity(double T, double p, double guess, double lo, double hi,
                      DensityResult& out) const;
    // Density at (T, p) when a guess is already very close: one evaluation, first-order correction.
    DensityResult polishDensity(double T, double p, double guess, double lo, double hi) const;
    // densities of the saturated vapour (dew point) and liquid (bubble point)
    double dewDensity(const PureSaturation& s, double T) const { return s.rhoV(T); }
    double dewDensity(const PseudoPureSaturation& s, double T) const;
    double dewDensity(const MixtureSaturation& s, double T) const;
    double bubbleDensity(const PureSaturation& s, double T) const { return s.rhoL(T); }
    double bubbleDensity(const PseudoPureSaturation& s, double T) const;
    double bubbleDensity(const MixtureSaturation& s, double T) const;
    template <class S> SatPoint satLiquid(const S& s, double T) const;
    template <class S> SatPoint satVapour(const S& s, double T) const;
    SatPoint satLiquid(double T) const; // visits
    double invertPseudoPure(const PseudoPureSaturation& s, bool dew, double p) const;
    template <class S> double saturationTemperature(const S& s, double p, bool dew) const;
    template <class S> double hSatLiquid(const S& s, double T) const;
    template <class S> DensityResult singlePhase(const S& s, double T, double p) const;
    template <class S> double hTV(const S& s, double T, double v) const;
    template <class S> double tPH(const S& s, double p, double h) const;
    template <class S> double tVapourPH(const S& s, double p, double h, VapourStart* start) const;
    // Newton on p(T, rho) = p and h(T, rho) = h from (T, rho) in the vapour above the dew point
    // (td, rhoDew). With checkPhase, (T, rho) is the dew point and an enthalpy below it throws
    // RefpropsError(TwoPhase). A state found is also left in `found` (may be nullptr).
    enum class VapourWalk { Found, AtDewPoint, Left };
    VapourWalk vapourNewton(double p, double h, double td, double rhoDew, bool checkPhase,
                            double& T, double& rho, VapourStart* found) const;
    double hMolarAt(double T, double rho) const;
    // preparation of each kind (FluidPreparation.cpp)
    void prepareSaturation(PureSaturation& s);
    void prepareSaturation(PseudoPureSaturation& s);
    void prepareSaturation(MixtureSaturation& s);
    void checkRange(double upper) const;
    template <class S> void preparePhaseTable(const S& s);
    // Pure fluids: the starting states of T_PH, with the saturated vapour's molar enthalpy over T
    // they are read against (only for starting values). Made at the first T_PH call: most
    // fluids of a library, and the components of a blend, never need them.
    struct VapourStarts {
        std::once_flag made;
        PiecewiseChebyshev fitHV;
        VapourStartTable table;
    };
    const VapourStarts& vapourStarts(const PureSaturation& s) const;
    void makeVapourStarts(const PureSaturation& s, VapourStarts& out) const;

    double Tmin_ = 0;    // lowest temperature of all calls
    double pcTrue_ = 0;  // pure fluids: superancillary pressure at the critical point
    double rhoMax_ = 0;  // upper density bound of the solvers
    double hOffset_ = 0; // J/kg
    // pseudo-pure blends: saturated densities and ln p of their equations over T
    PiecewiseChebyshev fitDewRho_, fitBubbleRho_, fitLnPV_, fitLnPL_;
    // saturation temperature as a function of ln p (starting values of T_D and T_B)
    PiecewiseChebyshev fitTDew_, fitTBubble_;
    double pDewMin_ = 0, pBubbleMin_ = 0; // saturation pressures at Tmin_
    double pDewMax_ = 0, pBubbleMax_ = 0; // highest saturation pressures (at the critical point)
    double TDewMax_ = 0, TBubbleMax_ = 0; // and their temperatures
    // molar enthalpy of saturated liquid over T (trusted intervals reproduce it to 1e-13)
    PiecewiseChebyshev fitHL_;
    std::shared_ptr<VapourStarts> vapourStarts_ = std::make_shared<VapourStarts>();
    // saturated densities every 0.1 K from Tmin_: a quick phase test that needs no expansion
    std::vector<double> tableRhoV_, tableRhoL_;
    double tableTmax_ = 0;
    double fitTmax_ = 0;  // blends: upper end of the fitted saturated densities
    double glideTop_ = 0; // blends: below it the dew and bubble lines decide the phase
};

} // namespace kv::refprops
