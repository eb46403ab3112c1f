#pragma once
// The carbon dioxide non-analytic term n Delta^b delta psi of Span and Wagner: its partial
// derivatives written out, templated on the number type so that dual numbers in delta give the
// third delta derivative the density solver uses.
#include <cmath>

#include "refprops/Dual.h"
#include "refprops/FastExp.h"
#include "refprops/HelmholtzTerms.h"

namespace kv::refprops {

// The non-analytic term n Delta^b delta psi and its partial derivatives up to second order
// (written out as in the IAPWS-95 release); on dual numbers in delta it gives the third.
template <class N> struct NonAnalyticPartials { N a, d, dd, t, tt, dt; };

// exp and log for the term below, on doubles and on dual numbers
inline double nexp(double x) {
    return fastExp(x);
}
inline Dual<double> nexp(const Dual<double>& x) {
    const double e = fastExp(x.v);
    return {e, e * x.d};
}
inline double nlog(double x) {
    return std::log(x);
}
inline Dual<double> nlog(const Dual<double>& x) {
    return {std::log(x.v), x.d / x.v};
}

// What the terms of one shape (all but n and b alike; carbon dioxide's first two terms) share.
template <class N> struct NonAnalyticShape {
    N dm, dm2, q, theta, Delta, logDelta, psi, dDelta, d2Delta;
};

template <class N>
NonAnalyticShape<N> nonAnalyticShape(const NonAnalyticTerm& g, double tau, const N& delta) {
    const double beta = g.beta, A = g.A, B = g.B, C = g.C, D = g.D, a = g.a;
    const double k = 1.0 / (2.0 * beta);
    NonAnalyticShape<N> s;
    s.dm = delta - 1.0;
    s.dm2 = s.dm * s.dm;
    // the powers of (delta-1)^2 through one logarithm
    const N L = nlog(s.dm2);
    s.q = nexp((k - 1.0) * L);       // ((delta-1)^2)^(1/(2 beta) - 1)
    const N r = nexp((a - 1.0) * L); // ((delta-1)^2)^(a - 1)
    s.theta = (1.0 - tau) + A * s.q * s.dm2;
    s.Delta = s.theta * s.theta + B * r * s.dm2;
    s.logDelta = nlog(s.Delta);
    const double tm = tau - 1.0;
    s.psi = nexp(-C * s.dm2 - D * tm * tm);
    s.dDelta = s.dm * (A * s.theta * (2.0 / beta) * s.q + 2.0 * B * a * r);
    s.d2Delta = s.dDelta / s.dm + s.dm2 * (4.0 * B * a * (a - 1.0) * (r / s.dm2) +
                                           2.0 * A * A / (beta * beta) * s.q * s.q +
                                           A * s.theta * (4.0 / beta) * (k - 1.0) * (s.q / s.dm2));
    return s;
}

template <class N>
NonAnalyticPartials<N> nonAnalyticPartials(const NonAnalyticTerm& g, double tau, const N& delta,
                                           const NonAnalyticShape<N>& s) {
    const double beta = g.beta, A = g.A, C = g.C, D = g.D, b = g.b;
    const N &dm = s.dm, &dm2 = s.dm2, &q = s.q, &theta = s.theta, &Delta = s.Delta, &psi = s.psi;
    const N &dDelta = s.dDelta, &d2Delta = s.d2Delta;
    const double tm = tau - 1.0;
    const N Db = nexp(b * s.logDelta), Db1 = Db / Delta, Db2 = Db1 / Delta;
    const N dDb = b * Db1 * dDelta;
    const N d2Db = b * (Db1 * d2Delta + (b - 1.0) * Db2 * dDelta * dDelta);
    const N tDb = -2.0 * theta * b * Db1;
    const N ttDb = 2.0 * b * Db1 + 4.0 * theta * theta * b * (b - 1.0) * Db2;
    const N dtDb =
        -A * b * (2.0 / beta) * Db1 * dm * q - 2.0 * theta * b * (b - 1.0) * Db2 * dDelta;
    const N psiD = -2.0 * C * dm * psi;
    const N psiDD = (2.0 * C * dm2 - 1.0) * 2.0 * C * psi;
    const N psiT = -2.0 * D * tm * psi;
    const N psiTT = (2.0 * D * tm * tm - 1.0) * 2.0 * D * psi;
    const N psiDT = 4.0 * C * D * dm * tm * psi;
    NonAnalyticPartials<N> p;
    p.a = g.n * Db * delta * psi;
    p.d = g.n * (Db * (psi + delta * psiD) + dDb * delta * psi);
    p.dd = g.n * (Db * (2.0 * psiD + delta * psiDD) + 2.0 * dDb * (psi + delta * psiD) +
                  d2Db * delta * psi);
    p.t = g.n * delta * (tDb * psi + Db * psiT);
    p.tt = g.n * delta * (ttDb * psi + 2.0 * tDb * psiT + Db * psiTT);
    p.dt = g.n * (Db * (psiT + delta * psiDT) + delta * dDb * psiT + tDb * (psi + delta * psiD) +
                  dtDb * delta * psi);
    return p;
}

inline bool sameShape(const NonAnalyticTerm& x, const NonAnalyticTerm& y) {
    return x.a == y.a && x.beta == y.beta && x.A == y.A && x.B == y.B && x.C == y.C && x.D == y.D;
}

} // namespace kv::refprops
