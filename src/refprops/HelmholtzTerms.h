#pragma once
// The term types of multiparameter Helmholtz-energy equations of state, each written once as a
// formula templated on the number type. The engine evaluates the common terms with hand-derived
// derivatives for speed (HelmholtzEos.cpp); these formulas, differentiated automatically, are
// the second method the tests check those derivatives against, and the only code path for the
// rare non-analytic terms.
#include <cmath>
#include <vector>

#include "refprops/Dual.h"

namespace kv::refprops {

using std::exp;
using std::log;
using std::pow;

// n delta^d tau^t exp(-delta^l)   (no exponential when l = 0)
struct PowerTerm {
    double n = 0, d = 0, t = 0, l = 0;
    template <class N> N alphar(const N& tau, const N& delta) const {
        N r = n * pow(delta, d) * pow(tau, t);
        if (l > 0)
            r = r * exp(-pow(delta, l));
        return r;
    }
};

// n delta^d tau^t exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2)
struct GaussianTerm {
    double n = 0, d = 0, t = 0, eta = 0, epsilon = 0, beta = 0, gamma = 0;
    template <class N> N alphar(const N& tau, const N& delta) const {
        N dd = delta - epsilon, dt = tau - gamma;
        return n * pow(delta, d) * pow(tau, t) * exp(-eta * dd * dd - beta * dt * dt);
    }
};

// Gao et al. (ammonia): n delta^d tau^t exp(eta (delta - epsilon)^2 + 1 / (beta (tau - gamma)^2 +
// b))
struct GaoBTerm {
    double n = 0, d = 0, t = 0, eta = 0, epsilon = 0, beta = 0, gamma = 0, b = 0;
    template <class N> N alphar(const N& tau, const N& delta) const {
        N dd = delta - epsilon, dt = tau - gamma;
        return n * pow(delta, d) * pow(tau, t) * exp(eta * dd * dd + 1.0 / (beta * dt * dt + b));
    }
};

// Lemmon & Jacobsen (2005): n delta^d tau^t exp(-delta^l) exp(-tau^m)   (factors only for l, m > 0)
struct Lemmon2005Term {
    double n = 0, d = 0, t = 0, l = 0, m = 0;
    template <class N> N alphar(const N& tau, const N& delta) const {
        N r = n * pow(delta, d) * pow(tau, t);
        if (l > 0)
            r = r * exp(-pow(delta, l));
        if (m > 0)
            r = r * exp(-pow(tau, m));
        return r;
    }
};

// Span & Wagner (carbon dioxide) non-analytic critical-region term:
// n Delta^b delta psi, Delta = theta^2 + B ((delta-1)^2)^a,
// theta = (1 - tau) + A ((delta-1)^2)^(1/(2 beta)), psi = exp(-C (delta-1)^2 - D (tau-1)^2)
struct NonAnalyticTerm {
    double n = 0, a = 0, b = 0, beta = 0, A = 0, B = 0, C = 0, D = 0;
    template <class N> N alphar(const N& tau, const N& delta) const {
        N dm = delta - 1.0;
        N dm2 = dm * dm;
        N theta = (1.0 - tau) + A * pow(dm2, 1.0 / (2.0 * beta));
        N Delta = theta * theta + B * pow(dm2, a);
        N tm = tau - 1.0;
        N psi = exp(-C * dm2 - D * tm * tm);
        return n * pow(Delta, b) * delta * psi;
    }
};

// The ideal-gas part without its ln(delta): alpha0(tau) = ln(delta) + idealTau(tau).
struct IdealPart {
    double leadA1 = 0, leadA2 = 0;  // a1 + a2 tau (lead and enthalpy-entropy offset together)
    double logTau = 0;              // a ln(tau)
    std::vector<double> powN, powT; // sum n tau^t
    std::vector<double> peN, peT;   // sum n ln(1 - exp(-t tau))
    // cp0/R = sum c T^t integrated from T0 (both constant and polynomial cp0 terms); Tr is the
    // reducing temperature that defines tau.
    std::vector<double> cpC, cpT, cpT0;
    double Tr = 1;

    template <class N> N alpha0(const N& tau) const {
        N r = leadA1 + leadA2 * tau + logTau * log(tau);
        for (std::size_t i = 0; i < powN.size(); ++i)
            r = r + powN[i] * pow(tau, powT[i]);
        for (std::size_t i = 0; i < peN.size(); ++i)
            r = r + peN[i] * log(1.0 - exp(-peT[i] * tau));
        for (std::size_t i = 0; i < cpC.size(); ++i) {
            const double c = cpC[i], t = cpT[i], T0 = cpT0[i];
            N T = Tr / tau;
            if (t == 0.0) {
                // h/RT - s/R of a constant cp: c (T - T0)/T - c ln(T/T0)
                r = r + c * (T - T0) / T - c * log(T / T0);
            } else if (t == -1.0) {
                r = r + c * log(T / T0) / T - c * (1.0 / T0 - 1.0 / T);
            } else {
                r = r + c * (pow(T, t + 1.0) - std::pow(T0, t + 1.0)) / ((t + 1.0) * T) -
                    c * (pow(T, t) - std::pow(T0, t)) / t;
            }
        }
        return r;
    }
};

} // namespace kv::refprops
