#pragma once
// The multi-fluid Helmholtz-energy model of a mixture of variable composition (the form of
// Kunz & Wagner's GERG-2008 and Lemmon & Jacobsen's refrigerant mixtures):
//   alphar(tau, delta, x) = sum_i x_i alphar_i(tau, delta)
//                         + sum_{i<j} x_i x_j F_ij alphar_ij(tau, delta),
//   tau = Tr(x)/T, delta = rho vr(x),
//   Yr(x) = sum_i x_i^2 Y_i + sum_{i<j} 2 x_i x_j beta_ij gamma_ij Y_ij (x_i + x_j) /
//           (beta_ij^2 x_i + x_j)           for Y = T (Y_ij = sqrt(T_i T_j)) and
//                                           Y = v (Y_ij = (v_i^1/3 + v_j^1/3)^3 / 8).
// The phase equilibrium needs the residual Helmholtz energy F = n alphar as a function of
// (T, V, n_1..n_N) with its first and second derivatives; they are formed analytically from the
// components' and departure functions' derivatives in (tau, delta) and the reducing functions'
// derivatives in x.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "refprops/HelmholtzEos.h"
#include "refprops/PiecewiseChebyshev.h"

namespace kv::refprops {

constexpr std::size_t kMaxComponents = 6;
using Composition = std::array<double, kMaxComponents>;

struct MixtureComponent {
    std::string name;
    HelmholtzEos eos; // its reducing state is the component's Tc, rhoc of the reducing functions
    double Tcrit = 0, pcrit = 0, omega = 0; // for Wilson's K-factor estimates
    PiecewiseChebyshev rhoL;                // saturated liquid density (starting values)
};

struct MixturePair {
    std::size_t i = 0, j = 0; // i < j, indices into the components
    double betaT = 1, gammaT = 1, betaV = 1, gammaV = 1;
    double F = 0;           // weight of the departure function
    HelmholtzEos departure; // power terms only; its reducing state is unused
    double Tij = 0, vij = 0;
};

// Thermodynamic state of one phase at (T, V, n) with what the equilibrium solvers need:
// pressure and the logarithms of the fugacities (Pa) with their derivatives.
struct PhaseState {
    double T = 0, V = 0; // K, m3 (for n mol)
    Composition n{};
    double p = 0, dpdT = 0, dpdV = 0;
    Composition dpdn{};
    Composition lnf{}, dlnfdT{}, dlnfdV{};
    std::array<Composition, kMaxComponents> dlnfdn{};
};

class MixtureModel {
public:
    std::vector<MixtureComponent> components;
    std::vector<MixturePair> pairs;
    double R = 0; // molar gas constant of the blend, J/(mol K)

    // Derives the pair constants; throws std::runtime_error when the data are not usable.
    void finish();
    std::size_t size() const { return components.size(); }

    struct Reducing {
        double T = 0, v = 0;    // K, m3/mol
        Composition dT{}, dv{}; // d/dx_k with the x_k taken as independent
        std::array<Composition, kMaxComponents> d2T{}, d2v{};
    };
    Reducing reducing(const Composition& x) const;

    // Pressure, ln f_i and their derivatives at (T, V, n); false where an evaluation is not
    // finite (a solver step outside the model's reach).
    bool phase(double T, double V, const Composition& n, PhaseState& out) const;

    // Residual part at fixed composition x: delta alphar_delta (m1) and theta^2 alphar (m2) at
    // (T, rho), for density solves.
    void pressureTerms(double T, double rho, const Composition& x, double& m1, double& m2) const;
    // Molar density of the phase of composition x at (T, p) on the liquid or vapour branch;
    // NaN when that branch has no root.
    double density(double T, double p, const Composition& x, bool liquid) const;
    // Residual molar enthalpy h^r/(RT) = tau alphar_tau + delta alphar_delta at (T, rho, x).
    double residualEnthalpyRT(double T, double rho, const Composition& x) const;
    // Ideal-gas molar enthalpy h0/(RT) of composition x: 1 + the sum of the components' tau
    // dalpha0/dtau at their tau_i = Tc_i/T, weighted with x_i R_i/R.
    double idealEnthalpyRT(double T, const Composition& x) const;

    // The equation of state of one fixed composition as a single term list on the blend's own
    // reducing state: the same numbers, evaluated by the fast engine.
    HelmholtzEos fixedComposition(const Composition& x) const;

private:
    struct Partials {
        double a = 0, t = 0, d = 0, tt = 0, td = 0, dd = 0; // alphar and its partials in tau, delta
    };
    static Partials partials(const ResidualDerivs& r, double tau, double delta);
};

} // namespace kv::refprops
