#pragma once
// Vapour-liquid equilibrium of a blend of fixed overall composition z: dew and bubble points.
//
// A saturation point pairs the bulk phase (composition z, 1 mol) with the incipient phase
// (composition y = K z) at one temperature. Newton's method runs on
//   X = (ln T, ln rho_bulk, ln rho_incipient, ln K_1 .. ln K_N)
// with the equations ln f_i(incipient) = ln f_i(bulk), equal pressures, sum y_i = 1 and one
// constraint: the temperature, the pressure or any one of the X. Both phases are states
// (T, V, n) of the Helmholtz model, so no density has to be solved inside the iteration and the
// iteration passes close to the critical point. Starting values come from Wilson's K-factors and
// successive substitution, or from a neighbouring solution.
#include <cstddef>

#include "refprops/MixtureModel.h"

namespace kv::refprops {

struct SaturationPoint {
    double T = 0, p = 0;                  // K, Pa (the pressure of the less dense phase)
    double rhoBulk = 0, rhoIncipient = 0; // molar densities, mol/m3
    Composition lnK{};                    // incipient mole fractions y_i = K_i z_i
    // bubble point: the bulk phase is the denser one
    bool bubble() const { return rhoBulk > rhoIncipient; }
};

class PhaseEquilibrium {
public:
    // What is held fixed: the temperature, the pressure, variable X[index], or the gap
    // ln(rho_bulk / rho_incipient) between the phases (zero at the critical point).
    struct Constraint {
        enum class Kind { Temperature, Pressure, Variable, Gap } kind = Kind::Temperature;
        std::size_t index =
            0;            // for Variable: 0 ln T, 1 ln rho_bulk, 2 ln rho_incipient, 3+i ln K_i
        double value = 0; // T in K, p in Pa, the value of X[index] or of the gap
    };

    PhaseEquilibrium(const MixtureModel& model, const Composition& z);

    std::size_t size() const { return model_.size(); }
    const Composition& z() const { return z_; }
    const MixtureModel& model() const { return model_; }

    // Newton's method from s; on success s holds the solution and, if dXdS is given, the
    // derivatives of X along the constraint (for continuation). A solution with both phases
    // equal (the trivial solution) counts as failure. iterations receives the number of steps.
    bool solve(SaturationPoint& s, const Constraint& constraint, double* dXdS = nullptr,
               int* iterations = nullptr) const;

    // From nothing: Wilson's estimate, successive substitution, Newton.
    bool solveFromScratch(SaturationPoint& s, bool bubble, const Constraint& constraint) const;

    // The largest |ln f_i(incipient) - ln f_i(bulk)| and the relative pressure difference.
    double fugacityResidual(const SaturationPoint& s) const;
    double pressureResidual(const SaturationPoint& s) const;

    // Incipient mole fractions of a point.
    Composition incipient(const SaturationPoint& s) const;

    static constexpr std::size_t kMaxVars = kMaxComponents + 3;

private:
    bool residual(const double* X, const Constraint& constraint, double pScale, double* F,
                  double* J, SaturationPoint* out) const;
    bool wilsonStart(SaturationPoint& s, bool bubble, const Constraint& constraint) const;
    double wilsonLnK(std::size_t i, double T, double p) const;

    const MixtureModel& model_;
    Composition z_{};
};

} // namespace kv::refprops
