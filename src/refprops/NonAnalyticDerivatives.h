#pragma once
// The carbon dioxide non-analytic term n Delta^b delta psi of Span and Wagner: its partial
// derivatives written out, templated on the number type so that dual numbers in delta give the
// third delta derivative, and the same formulas on plain doubles four terms at a time for the
// evaluations of the hot paths.
#include <algorithm>
#include <cmath>
#include <vector>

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

// The terms four at a time, one per vector lane, for the evaluations that need no third delta
// derivative: each lane runs the formulas above on plain doubles with the branch-free exponential
// and logarithm, so that the lanes vectorise. Unused lanes repeat the first term with n = 0.
struct NonAnalyticLanes {
    static constexpr int kWidth = 4;
    struct Group {
        double n[kWidth], a[kWidth], b[kWidth], beta[kWidth], A[kWidth], B[kWidth], C[kWidth],
            D[kWidth];
        double minC, minD; // the group lies outside the critical region where all lanes do
    };
    std::vector<Group> groups;

    explicit NonAnalyticLanes(const std::vector<NonAnalyticTerm>& terms = {}) {
        for (std::size_t i = 0; i < terms.size(); i += kWidth) {
            Group g{};
            for (int j = 0; j < kWidth; ++j) {
                const bool used = i + static_cast<std::size_t>(j) < terms.size();
                const NonAnalyticTerm& t = terms[used ? i + static_cast<std::size_t>(j) : i];
                g.n[j] = used ? t.n : 0.0;
                g.a[j] = t.a;
                g.b[j] = t.b;
                g.beta[j] = t.beta;
                g.A[j] = t.A;
                g.B[j] = t.B;
                g.C[j] = t.C;
                g.D[j] = t.D;
                g.minC = j == 0 ? t.C : std::min(g.minC, t.C);
                g.minD = j == 0 ? t.D : std::min(g.minD, t.D);
            }
            groups.push_back(g);
        }
    }
};

// The partial derivatives of each lane's term, as NonAnalyticPartials.
struct NonAnalyticLanePartials {
    double a[NonAnalyticLanes::kWidth], d[NonAnalyticLanes::kWidth], dd[NonAnalyticLanes::kWidth],
        t[NonAnalyticLanes::kWidth], tt[NonAnalyticLanes::kWidth], dt[NonAnalyticLanes::kWidth];
};

[[gnu::always_inline]] inline void nonAnalyticLanePartials(const NonAnalyticLanes::Group& g,
                                                           double tau, double delta,
                                                           NonAnalyticLanePartials& out) {
    const double dm = delta - 1.0, dm2 = dm * dm, L = fastLog(dm2);
    const double tm = tau - 1.0, tm2 = tm * tm;
    for (int j = 0; j < NonAnalyticLanes::kWidth; ++j) {
        const double beta = g.beta[j], A = g.A[j], B = g.B[j], C = g.C[j], D = g.D[j], a = g.a[j],
                     b = g.b[j];
        const double k = 1.0 / (2.0 * beta);
        // the shape, as nonAnalyticShape
        const double q = fastExp((k - 1.0) * L), r = fastExp((a - 1.0) * L);
        const double theta = (1.0 - tau) + A * q * dm2;
        const double Delta = theta * theta + B * r * dm2;
        const double logDelta = fastLog(Delta);
        const double psi = fastExp(-C * dm2 - D * tm2);
        const double dDelta = dm * (A * theta * (2.0 / beta) * q + 2.0 * B * a * r);
        const double d2Delta =
            dDelta / dm +
            dm2 * (4.0 * B * a * (a - 1.0) * (r / dm2) + 2.0 * A * A / (beta * beta) * q * q +
                   A * theta * (4.0 / beta) * (k - 1.0) * (q / dm2));
        // the partials, as nonAnalyticPartials
        const double Db = fastExp(b * logDelta), Db1 = Db / Delta, Db2 = Db1 / Delta;
        const double dDb = b * Db1 * dDelta;
        const double d2Db = b * (Db1 * d2Delta + (b - 1.0) * Db2 * dDelta * dDelta);
        const double tDb = -2.0 * theta * b * Db1;
        const double ttDb = 2.0 * b * Db1 + 4.0 * theta * theta * b * (b - 1.0) * Db2;
        const double dtDb =
            -A * b * (2.0 / beta) * Db1 * dm * q - 2.0 * theta * b * (b - 1.0) * Db2 * dDelta;
        const double psiD = -2.0 * C * dm * psi;
        const double psiDD = (2.0 * C * dm2 - 1.0) * 2.0 * C * psi;
        const double psiT = -2.0 * D * tm * psi;
        const double psiTT = (2.0 * D * tm2 - 1.0) * 2.0 * D * psi;
        const double psiDT = 4.0 * C * D * dm * tm * psi;
        // far from the critical region (as addNonAnalytic): nothing the other sums can hold
        const double n = C * dm2 + D * tm2 > 60.0 ? 0.0 : g.n[j];
        out.a[j] = n * Db * delta * psi;
        out.d[j] = n * (Db * (psi + delta * psiD) + dDb * delta * psi);
        out.dd[j] = n * (Db * (2.0 * psiD + delta * psiDD) + 2.0 * dDb * (psi + delta * psiD) +
                         d2Db * delta * psi);
        out.t[j] = n * delta * (tDb * psi + Db * psiT);
        out.tt[j] = n * delta * (ttDb * psi + 2.0 * tDb * psiT + Db * psiTT);
        out.dt[j] = n * (Db * (psiT + delta * psiDT) + delta * dDb * psiT +
                         tDb * (psi + delta * psiD) + dtDb * delta * psi);
    }
}

} // namespace kv::refprops
