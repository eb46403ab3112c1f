#pragma once
// A multiparameter equation of state explicit in the reduced Helmholtz energy
// alpha(tau, delta) = alpha0 + alphar, tau = Tr/T, delta = rho/rhor (molar density).
#include <vector>

#include "refprops/HelmholtzTerms.h"
#include "refprops/NonAnalyticDerivatives.h"
#include "refprops/PiecewiseChebyshev.h"

namespace kv::refprops {

// Derivatives of the residual part in the scaled form the property formulas use, with the
// operator theta = delta d/ddelta:
//   a = alphar, m1 = theta a, m2 = theta^2 a, m3 = theta^3 a,
//   t1 = tau dalphar/dtau, x = tau delta d2alphar/(dtau ddelta), t2 = tau^2 d2alphar/dtau2.
struct ResidualDerivs {
    double a = 0, m1 = 0, m2 = 0, m3 = 0, t1 = 0, x = 0, t2 = 0;
};

// The ideal part's i1 = tau dalpha0/dtau and i2 = tau^2 d2alpha0/dtau2.
struct IdealDerivs {
    double i1 = 0, i2 = 0;
};

class HelmholtzEos {
public:
    double Tr = 0;   // reducing temperature, K
    double rhor = 0; // reducing molar density, mol/m3
    // Critical temperature as the fluid file states it, K (R134a: 374.21 K against Tr = 374.18 K).
    // A blend evaluates each component's ideal part at tau_i = Tc/T, as the multi-fluid model's
    // reference implementation does.
    double Tc = 0;
    double R = 0; // molar gas constant, J/(mol K)
    double M = 0; // molar mass, kg/mol
    IdealPart ideal;
    std::vector<PowerTerm> power;
    std::vector<GaussianTerm> gaussian;
    std::vector<GaoBTerm> gaoB;
    std::vector<Lemmon2005Term> lemmon2005;
    std::vector<NonAnalyticTerm> nonAnalytic;

    // Builds the flat arrays of the fast path; call once after the terms are filled in.
    void finish();

    // Residual derivatives: hand-derived formulas for all terms, the third delta derivative of the
    // non-analytic ones by dual numbers.
    ResidualDerivs residual(double tau, double delta) const;
    // Subsets for the hot paths: m1, m2, m3, t1, x (density solver); m1, t1 (enthalpy).
    ResidualDerivs residualForSolver(double tau, double delta) const;
    ResidualDerivs residualForEnthalpy(double tau, double delta) const;
    // m1, m2, t1, x: one correction step next to a known root
    ResidualDerivs residualForPolish(double tau, double delta) const;
    // m1, m2, t1, x, t2: Newton on pressure and enthalpy together
    ResidualDerivs residualForVapour(double tau, double delta) const;
    // The same quantities by automatic differentiation of the templated term formulas only.
    ResidualDerivs residualAD(double tau, double delta) const;

    // Ideal part: alpha0 without ln(delta), tau dalpha0/dtau and tau^2 d2alpha0/dtau2.
    double idealAlpha(double tau) const { return ideal.alpha0(tau); }
    double idealTauDeriv(double tau) const;
    double idealTauDerivAD(double tau) const;
    // i1 exactly as idealTauDeriv gives it, with i2 for a Newton step: in closed form from the
    // terms, or where the expansion stands in for them a difference quotient of it.
    IdealDerivs idealTauDerivs(double tau) const;
    // Replaces tau dalpha0/dtau over [tauLo, tauHi] by an expansion checked to reproduce it to
    // 4e-15 (for the blends, whose ideal part sums several components' terms).
    void fitIdeal(double tauLo, double tauHi);

    // Molar properties from a state (T, rho) and its residual derivatives.
    double pressure(double T, double rho, const ResidualDerivs& r) const {
        return rho * R * T * (1.0 + r.m1);
    }
    double dpdrho(double T, const ResidualDerivs& r) const { return R * T * (1.0 + r.m1 + r.m2); }
    double d2pdrho2(double T, double rho, const ResidualDerivs& r) const {
        return R * T * (r.m2 + r.m3) / rho;
    }
    double enthalpy(double T, double tau, const ResidualDerivs& r) const {
        return R * T * (1.0 + idealTauDeriv(tau) + r.t1 + r.m1);
    }
    // rho * dh/drho at constant T
    double enthalpyDensityDeriv(double T, const ResidualDerivs& r) const {
        return R * T * (r.x + r.m2);
    }
    // Gibbs energy g/(RT) = 1 + alpha + theta alphar
    double gibbsOverRT(double tau, double delta, const ResidualDerivs& r) const;

private:
    template <unsigned Need> ResidualDerivs evaluate(double tau, double delta) const;

    // Separable terms flattened: value n exp(d ln delta + t ln tau + u(delta) + w(tau)).
    struct Flat {
        std::vector<double> n, d, t;
        std::vector<int> lIndex; // index into the per-call table of delta^l (0: no exponential)
        std::vector<double> l;
        std::vector<double> eta, epsilon, beta, gamma; // Gaussian terms
    };
    double idealTauDerivTerms(double tau) const;

    Flat flatPower_, flatGauss_;
    PiecewiseChebyshev idealFit_;
    std::vector<double> distinctL_; // distinctL_[0] is the "no exponential" slot
    NonAnalyticLanes nonAnalyticLanes_;
};

} // namespace kv::refprops
