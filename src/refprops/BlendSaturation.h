#pragma once
// The saturation lines of a blend of the mixture model, at its fixed composition: the phase
// envelope traced once, Chebyshev expansions of the dew and bubble lines fitted over its exact
// solutions at load time and trusted only in the intervals where test points between the nodes
// reproduce the exact solution (1e-12 in ln p, 1e-11 in the density, 1e-12 of T); elsewhere,
// for example the last kelvin below the critical point, every call solves the equilibrium.
// Immutable once built: any number of threads may call it.
#include <memory>
#include <string>

#include "refprops/MixtureModel.h"
#include "refprops/PhaseEnvelope.h"
#include "refprops/PhaseEquilibrium.h"
#include "refprops/PiecewiseChebyshev.h"

namespace kv::refprops {

class BlendSaturation {
public:
    // Traces and fits; throws std::runtime_error when the blend has no usable envelope. The name
    // goes into the messages of errors.
    BlendSaturation(const std::string& name, const MixtureModel& model, const Composition& z,
                    double Tmin);
    BlendSaturation(const BlendSaturation&) = delete;
    BlendSaturation& operator=(const BlendSaturation&) = delete;

    const MixtureModel& model() const { return model_; }
    const Composition& z() const { return z_; }
    const PhaseEquilibrium& equilibrium() const { return eq_; }
    const PhaseEnvelope& envelope() const { return *envelope_; }

    double Tmin() const { return envelope_->Tmin(); }
    double Tc() const { return envelope_->Tc(); }
    double pc() const { return envelope_->pc(); }
    // Range of the calls by temperature (up to Tc, or where the line stops rising) and by
    // pressure (from the pressure at Tmin to the line's highest pressure).
    double TsatMax(bool bubble) const { return envelope_->branchTmax(bubble, false); }
    double pSatMin(bool bubble) const { return pMin_[bubble ? 1 : 0]; }
    double pSatMax(bool bubble) const { return envelope_->branchPmax(bubble, true); }
    // Upper end of the trusted expansions (below it the calls mostly evaluate them).
    double fitTmax(bool bubble) const { return line(bubble).Ttop; }

    // Saturation pressure, Pa, and density of the bulk phase (composition z), mol/m3, at T in
    // [Tmin, TsatMax]; saturation temperature, K, at p in [pSatMin, pSatMax]. Throw RefpropsError.
    double pressure(bool bubble, double T) const;
    double density(bool bubble, double T) const;
    double temperature(bool bubble, double p) const;

    // Molar enthalpy (J/mol, the model's own reference) of the equilibrium state at T and an
    // overall molar density between the dew and the bubble point's: liquid and vapour of the
    // compositions the equilibrium gives them (not the saturated states of composition z).
    double twoPhaseEnthalpy(double T, double rho) const;

    // The equilibrium itself, without expansions; throw RefpropsError(NoConvergence).
    SaturationPoint exactAtT(bool bubble, double T) const;
    SaturationPoint exactAtP(bool bubble, double p) const;

private:
    struct Line {
        PiecewiseChebyshev lnP, rho; // over T
        PiecewiseChebyshev T;        // over ln p
        double Ttop = 0;             // the expansions cover [Tmin, Ttop]
        double lnPtop = 0;
    };
    const Line& line(bool bubble) const { return lines_[bubble ? 1 : 0]; }
    void fitLine(bool bubble);
    bool solveBracketed(bool bubble, bool byPressure, double value, SaturationPoint& s) const;
    SaturationPoint exact(bool bubble, bool byPressure, double value) const;

    std::string name_;
    MixtureModel model_;
    Composition z_;
    PhaseEquilibrium eq_;
    std::unique_ptr<PhaseEnvelope> envelope_;
    Line lines_[2];
    double pMin_[2] = {0, 0};
};

} // namespace kv::refprops
