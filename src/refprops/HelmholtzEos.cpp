#include "refprops/HelmholtzEos.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "refprops/FastExp.h"
#include "refprops/NonAnalyticDerivatives.h"

namespace kv::refprops {

namespace {

enum : unsigned { kA = 1, kM1 = 2, kM2 = 4, kM3 = 8, kT1 = 16, kX = 32, kT2 = 64, kAll = 127 };
constexpr unsigned kSolver = kM1 | kM2 | kM3 | kT1 | kX;
constexpr unsigned kEnthalpy = kM1 | kT1;
constexpr unsigned kPolish = kM1 | kM2 | kT1 | kX;
constexpr unsigned kVapour = kM1 | kM2 | kT1 | kX | kT2;
constexpr std::size_t kMaxTerms = 256;

// Adds one separable term's contribution given its value v and the delta and tau parts:
// D = theta ln f(delta) with its theta-derivatives dD, ddD, and Tt = tau d ln g/dtau with
// tau dTt/dtau = dTt.
template <unsigned Need>
[[gnu::always_inline]] inline void accumulate(ResidualDerivs& r, double v, double D, double dD,
                                              double ddD, double Tt, double dTt) {
    if constexpr ((Need & kA) != 0)
        r.a += v;
    if constexpr ((Need & kM1) != 0)
        r.m1 += v * D;
    if constexpr ((Need & kM2) != 0)
        r.m2 += v * (D * D + dD);
    if constexpr ((Need & kM3) != 0)
        r.m3 += v * (D * D * D + 3.0 * D * dD + ddD);
    if constexpr ((Need & kT1) != 0)
        r.t1 += v * Tt;
    if constexpr ((Need & kX) != 0)
        r.x += v * Tt * D;
    // tau^2 g''/g = Tt^2 - Tt + tau dTt/dtau
    if constexpr ((Need & kT2) != 0)
        r.t2 += v * (Tt * Tt - Tt + dTt);
}

// Four partial sums per quantity: the sums over the terms run four terms at a time in vector
// registers (the order of the additions is fixed, so results do not depend on the machine).
struct Lanes {
    double a[4] = {}, m1[4] = {}, m2[4] = {}, m3[4] = {}, t1[4] = {}, x[4] = {}, t2[4] = {};
};

template <unsigned Need>
[[gnu::always_inline]] inline void accumulateLane(Lanes& s, int j, double v, double D, double dD,
                                                  double ddD, double Tt, double dTt) {
    if constexpr ((Need & kA) != 0)
        s.a[j] += v;
    if constexpr ((Need & kM1) != 0)
        s.m1[j] += v * D;
    if constexpr ((Need & kM2) != 0)
        s.m2[j] += v * (D * D + dD);
    if constexpr ((Need & kM3) != 0)
        s.m3[j] += v * (D * D * D + 3.0 * D * dD + ddD);
    if constexpr ((Need & kT1) != 0)
        s.t1[j] += v * Tt;
    if constexpr ((Need & kX) != 0)
        s.x[j] += v * Tt * D;
    if constexpr ((Need & kT2) != 0)
        s.t2[j] += v * (Tt * Tt - Tt + dTt);
}

[[gnu::always_inline]] inline double sum4(const double* x) {
    return (x[0] + x[1]) + (x[2] + x[3]);
}

template <unsigned Need>
[[gnu::always_inline]] inline void reduce(ResidualDerivs& r, const Lanes& s) {
    r.a += sum4(s.a);
    r.m1 += sum4(s.m1);
    r.m2 += sum4(s.m2);
    r.m3 += sum4(s.m3);
    r.t1 += sum4(s.t1);
    r.x += sum4(s.x);
    r.t2 += sum4(s.t2);
}

struct PowerArrays {
    const double *n, *d, *t, *l;
    const int* li;
    std::size_t count;
};

// Exponents first, then all exponentials in one loop the compiler can vectorise, then the sums.
template <unsigned Need>
[[gnu::always_inline]] inline void powerTerms(const PowerArrays& a, const double* el, double lnd,
                                              double lnt, ResidualDerivs& r) {
    double v[kMaxTerms], e[kMaxTerms];
    for (std::size_t i = 0; i < a.count; ++i) {
        e[i] = el[a.li[i]];
        v[i] = a.d[i] * lnd + a.t[i] * lnt - e[i];
    }
    for (std::size_t i = 0; i < a.count; ++i)
        v[i] = a.n[i] * fastExp(v[i]);
    Lanes s;
    auto term = [&](std::size_t k, int j) {
        const double le = a.l[k] * e[k];
        accumulateLane<Need>(s, j, v[k], a.d[k] - le, -a.l[k] * le, -a.l[k] * a.l[k] * le, a.t[k],
                             0.0);
    };
    std::size_t i = 0;
    for (; i + 4 <= a.count; i += 4)
        for (int j = 0; j < 4; ++j)
            term(i + static_cast<std::size_t>(j), j);
    for (; i < a.count; ++i)
        term(i, 0);
    reduce<Need>(r, s);
}

struct GaussianArrays {
    const double *n, *d, *t, *eta, *epsilon, *beta, *gamma;
    std::size_t count;
};

template <unsigned Need>
[[gnu::always_inline]] inline void gaussianTerms(const GaussianArrays& g, double tau, double delta,
                                                 double lnd, double lnt, ResidualDerivs& r) {
    double v[kMaxTerms];
    for (std::size_t i = 0; i < g.count; ++i) {
        const double dd = delta - g.epsilon[i], dt = tau - g.gamma[i];
        v[i] = g.d[i] * lnd + g.t[i] * lnt - g.eta[i] * dd * dd - g.beta[i] * dt * dt;
    }
    for (std::size_t i = 0; i < g.count; ++i)
        v[i] = g.n[i] * fastExp(v[i]);
    Lanes s;
    auto term = [&](std::size_t k, int j) {
        const double eta = g.eta[k], eps = g.epsilon[k], beta = g.beta[k];
        const double D = g.d[k] - 2.0 * eta * delta * (delta - eps);
        const double dD = -4.0 * eta * delta * delta + 2.0 * eta * eps * delta;
        const double ddD = -8.0 * eta * delta * delta + 2.0 * eta * eps * delta;
        const double Tt = g.t[k] - 2.0 * beta * tau * (tau - g.gamma[k]);
        const double dTt = -2.0 * beta * tau * (2.0 * tau - g.gamma[k]);
        accumulateLane<Need>(s, j, v[k], D, dD, ddD, Tt, dTt);
    };
    std::size_t i = 0;
    for (; i + 4 <= g.count; i += 4)
        for (int j = 0; j < 4; ++j)
            term(i + static_cast<std::size_t>(j), j);
    for (; i < g.count; ++i)
        term(i, 0);
    reduce<Need>(r, s);
}

// The hot loops are built twice, for processors with and without AVX2/FMA, and chosen at load.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KV_REFPROPS_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define KV_REFPROPS_CLONES
#endif

KV_REFPROPS_CLONES void powerTermsAll(const PowerArrays& a, const double* el, double lnd,
                                      double lnt, ResidualDerivs& r) {
    powerTerms<kAll>(a, el, lnd, lnt, r);
}
KV_REFPROPS_CLONES void powerTermsSolver(const PowerArrays& a, const double* el, double lnd,
                                         double lnt, ResidualDerivs& r) {
    powerTerms<kSolver>(a, el, lnd, lnt, r);
}
KV_REFPROPS_CLONES void powerTermsPolish(const PowerArrays& a, const double* el, double lnd,
                                         double lnt, ResidualDerivs& r) {
    powerTerms<kPolish>(a, el, lnd, lnt, r);
}
KV_REFPROPS_CLONES void powerTermsVapour(const PowerArrays& a, const double* el, double lnd,
                                         double lnt, ResidualDerivs& r) {
    powerTerms<kVapour>(a, el, lnd, lnt, r);
}
KV_REFPROPS_CLONES void powerTermsEnthalpy(const PowerArrays& a, const double* el, double lnd,
                                           double lnt, ResidualDerivs& r) {
    powerTerms<kEnthalpy>(a, el, lnd, lnt, r);
}

KV_REFPROPS_CLONES void gaussianTermsAll(const GaussianArrays& g, double tau, double delta,
                                         double lnd, double lnt, ResidualDerivs& r) {
    gaussianTerms<kAll>(g, tau, delta, lnd, lnt, r);
}
KV_REFPROPS_CLONES void gaussianTermsSolver(const GaussianArrays& g, double tau, double delta,
                                            double lnd, double lnt, ResidualDerivs& r) {
    gaussianTerms<kSolver>(g, tau, delta, lnd, lnt, r);
}
KV_REFPROPS_CLONES void gaussianTermsVapour(const GaussianArrays& g, double tau, double delta,
                                            double lnd, double lnt, ResidualDerivs& r) {
    gaussianTerms<kVapour>(g, tau, delta, lnd, lnt, r);
}
KV_REFPROPS_CLONES void gaussianTermsEnthalpy(const GaussianArrays& g, double tau, double delta,
                                              double lnd, double lnt, ResidualDerivs& r) {
    gaussianTerms<kEnthalpy>(g, tau, delta, lnd, lnt, r);
}

constexpr std::size_t kMaxIdealExps = 32;

KV_REFPROPS_CLONES void idealExps(const double* t, std::size_t count, double tau, double* out) {
    for (std::size_t i = 0; i < count; ++i)
        out[i] = fastExp(t[i] * tau);
}

using D1 = Dual<double>;
using D2 = Dual<D1>;
using D3 = Dual<D2>;

template <class Term> void addAD(ResidualDerivs& r, const Term& term, double tau, double delta) {
    // third order in delta through three nested levels
    D3 dd;
    dd.v.v = D1(delta, 1.0);
    dd.v.d = D1(1.0, 0.0);
    dd.d.v = D1(1.0, 0.0);
    D3 tt(D2(D1(tau, 0.0), D1(0.0, 0.0)), D2(D1(0.0, 0.0), D1(0.0, 0.0)));
    D3 f = term.alphar(tt, dd);
    const double a = f.v.v.v, a1 = f.v.v.d, a2 = f.v.d.d, a3 = f.d.d.d;
    // tau derivatives: first and second in tau, mixed tau-delta
    D2 t2;
    t2.v = D1(tau, 1.0);
    t2.d = D1(1.0, 0.0);
    D2 d2(D1(delta, 0.0), D1(0.0, 0.0));
    D2 g = term.alphar(t2, d2);
    const double at = g.v.d, att = g.d.d;
    D2 t3(D1(tau, 1.0), D1(0.0, 0.0));
    D2 d3(D1(delta, 0.0), D1(1.0, 0.0));
    D2 h = term.alphar(t3, d3);
    const double adt = h.d.d;
    r.a += a;
    r.m1 += delta * a1;
    r.m2 += delta * a1 + delta * delta * a2;
    r.m3 += delta * a1 + 3.0 * delta * delta * a2 + delta * delta * delta * a3;
    r.t1 += tau * at;
    r.x += tau * delta * adt;
    r.t2 += tau * tau * att;
}

// All derivatives of the non-analytic terms, the third in delta by dual numbers over the
// written-out second derivatives.
void addNonAnalytic(ResidualDerivs& r, const std::vector<NonAnalyticTerm>& terms, double tau,
                    double delta) {
    const NonAnalyticTerm* shaped = nullptr;
    NonAnalyticShape<double> shape;
    NonAnalyticShape<D1> dualShape;
    bool dualShaped = false;
    for (const NonAnalyticTerm& g : terms) {
        // Far from the critical region the Gaussian factor leaves the term and its derivatives
        // below 1e-24: nothing the sums of the other terms can hold.
        const double dm = delta - 1.0, tm = tau - 1.0;
        const double exponent = g.C * dm * dm + g.D * tm * tm;
        if (exponent > 60.0)
            continue;
        if (!shaped || !sameShape(*shaped, g)) {
            shape = nonAnalyticShape(g, tau, delta);
            shaped = &g;
            dualShaped = false;
        }
        const NonAnalyticPartials<double> p = nonAnalyticPartials(g, tau, delta, shape);
        const D1 dd(delta, 1.0);
        if (!dualShaped) {
            dualShape = nonAnalyticShape(g, tau, dd);
            dualShaped = true;
        }
        const NonAnalyticPartials<D1> q = nonAnalyticPartials(g, tau, dd, dualShape);
        r.a += p.a;
        r.m1 += delta * p.d;
        r.m2 += delta * p.d + delta * delta * p.dd;
        r.m3 += delta * p.d + 3.0 * delta * delta * p.dd + delta * delta * delta * q.dd.d;
        r.t1 += tau * p.t;
        r.x += tau * delta * p.dt;
        r.t2 += tau * tau * p.tt;
    }
}

KV_REFPROPS_CLONES void nonAnalyticLanes(const NonAnalyticLanes::Group& g, double tau, double delta,
                                         NonAnalyticLanePartials& out) {
    nonAnalyticLanePartials(g, tau, delta, out);
}

// The hot paths' share of the non-analytic terms, the lanes of a group summed before the scaling.
template <unsigned Need>
void addNonAnalyticLanes(ResidualDerivs& r, const NonAnalyticLanes& lanes, double tau,
                         double delta) {
    const double dm = delta - 1.0, tm = tau - 1.0;
    for (const NonAnalyticLanes::Group& g : lanes.groups) {
        if (g.minC * dm * dm + g.minD * tm * tm > 60.0)
            continue;
        NonAnalyticLanePartials p;
        nonAnalyticLanes(g, tau, delta, p);
        double a = 0, d = 0, dd = 0, t = 0, tt = 0, dt = 0;
        for (int j = 0; j < NonAnalyticLanes::kWidth; ++j) {
            a += p.a[j];
            d += p.d[j];
            dd += p.dd[j];
            t += p.t[j];
            tt += p.tt[j];
            dt += p.dt[j];
        }
        r.a += a;
        r.m1 += delta * d;
        r.m2 += delta * d + delta * delta * dd;
        // (the density solver's Halley correction leaves the third derivative of these out)
        if constexpr ((Need & kM3) != 0)
            r.m3 += delta * d + 3.0 * delta * delta * dd;
        r.t1 += tau * t;
        r.x += tau * delta * dt;
        r.t2 += tau * tau * tt;
    }
}

} // namespace

void HelmholtzEos::finish() {
    flatPower_ = Flat{};
    distinctL_.assign(1, 0.0);
    for (const PowerTerm& p : power) {
        flatPower_.n.push_back(p.n);
        flatPower_.d.push_back(p.d);
        flatPower_.t.push_back(p.t);
        flatPower_.l.push_back(p.l > 0 ? p.l : 0.0);
        int index = 0;
        if (p.l > 0) {
            auto it = std::find(distinctL_.begin() + 1, distinctL_.end(), p.l);
            index = static_cast<int>(it - distinctL_.begin());
            if (it == distinctL_.end())
                distinctL_.push_back(p.l);
        }
        flatPower_.lIndex.push_back(index);
    }
    flatGauss_ = Flat{};
    for (const GaussianTerm& g : gaussian) {
        flatGauss_.n.push_back(g.n);
        flatGauss_.d.push_back(g.d);
        flatGauss_.t.push_back(g.t);
        flatGauss_.eta.push_back(g.eta);
        flatGauss_.epsilon.push_back(g.epsilon);
        flatGauss_.beta.push_back(g.beta);
        flatGauss_.gamma.push_back(g.gamma);
    }
    if (power.size() > kMaxTerms || gaussian.size() > kMaxTerms)
        throw std::invalid_argument("too many power terms");
    if (distinctL_.size() > 16)
        throw std::invalid_argument("more than 15 distinct exponents l in the power terms");
    nonAnalyticLanes_ = NonAnalyticLanes(nonAnalytic);
}

ResidualDerivs HelmholtzEos::residual(double tau, double delta) const {
    return evaluate<kAll>(tau, delta);
}
ResidualDerivs HelmholtzEos::residualForSolver(double tau, double delta) const {
    return evaluate<kSolver>(tau, delta);
}
ResidualDerivs HelmholtzEos::residualForEnthalpy(double tau, double delta) const {
    return evaluate<kEnthalpy>(tau, delta);
}
ResidualDerivs HelmholtzEos::residualForPolish(double tau, double delta) const {
    return evaluate<kPolish>(tau, delta);
}
ResidualDerivs HelmholtzEos::residualForVapour(double tau, double delta) const {
    return evaluate<kVapour>(tau, delta);
}

template <unsigned Need> ResidualDerivs HelmholtzEos::evaluate(double tau, double delta) const {
    ResidualDerivs r;
    const double lnd = std::log(delta), lnt = std::log(tau);

    // delta^l for the distinct l of the power terms; slot 0 stands for "no exponential"
    double el[16];
    const std::size_t nl = std::min<std::size_t>(distinctL_.size(), 16);
    el[0] = 0.0;
    for (std::size_t k = 1; k < nl; ++k) {
        const double l = distinctL_[k];
        if (l == std::floor(l) && l <= 8) {
            double p = delta;
            for (int i = 1; i < static_cast<int>(l); ++i)
                p *= delta;
            el[k] = p;
        } else {
            el[k] = std::pow(delta, l);
        }
    }

    const std::size_t np = std::min(flatPower_.n.size(), kMaxTerms);
    const PowerArrays arrays{flatPower_.n.data(), flatPower_.d.data(),      flatPower_.t.data(),
                             flatPower_.l.data(), flatPower_.lIndex.data(), np};
    if constexpr (Need == kAll)
        powerTermsAll(arrays, el, lnd, lnt, r);
    else if constexpr (Need == kSolver)
        powerTermsSolver(arrays, el, lnd, lnt, r);
    else if constexpr (Need == kPolish)
        powerTermsPolish(arrays, el, lnd, lnt, r);
    else if constexpr (Need == kVapour)
        powerTermsVapour(arrays, el, lnd, lnt, r);
    else
        powerTermsEnthalpy(arrays, el, lnd, lnt, r);

    if (!gaussian.empty()) {
        const Flat& f = flatGauss_;
        const GaussianArrays arrays{
            f.n.data(),       f.d.data(),    f.t.data(),     f.eta.data(),
            f.epsilon.data(), f.beta.data(), f.gamma.data(), std::min(f.n.size(), kMaxTerms)};
        if constexpr (Need == kAll || Need == kPolish)
            gaussianTermsAll(arrays, tau, delta, lnd, lnt, r);
        else if constexpr (Need == kSolver)
            gaussianTermsSolver(arrays, tau, delta, lnd, lnt, r);
        else if constexpr (Need == kVapour)
            gaussianTermsVapour(arrays, tau, delta, lnd, lnt, r);
        else
            gaussianTermsEnthalpy(arrays, tau, delta, lnd, lnt, r);
    }

    for (const GaoBTerm& g : gaoB) {
        const double dd = delta - g.epsilon, dt = tau - g.gamma;
        const double q = g.beta * dt * dt + g.b;
        const double v = g.n * fastExp(g.d * lnd + g.t * lnt + g.eta * dd * dd + 1.0 / q);
        const double D = g.d + 2.0 * g.eta * delta * dd;
        const double dD = 4.0 * g.eta * delta * delta - 2.0 * g.eta * g.epsilon * delta;
        const double ddD = 8.0 * g.eta * delta * delta - 2.0 * g.eta * g.epsilon * delta;
        // w = 1/q, tau dw/dtau = -2 beta tau dt / q^2
        const double Tt = g.t - 2.0 * g.beta * tau * dt / (q * q);
        // tau d/dtau of (-2 beta tau dt q^-2)
        const double dTt =
            -2.0 * g.beta * tau *
            ((2.0 * tau - g.gamma) / (q * q) - tau * dt * 4.0 * g.beta * dt / (q * q * q));
        accumulate<Need>(r, v, D, dD, ddD, Tt, dTt);
    }

    for (const Lemmon2005Term& g : lemmon2005) {
        const double e = g.l > 0 ? fastExp(g.l * lnd) : 0.0;
        const double w = g.m > 0 ? fastExp(g.m * lnt) : 0.0;
        const double v = g.n * fastExp(g.d * lnd + g.t * lnt - e - w);
        const double le = g.l * e;
        const double Tt = g.t - g.m * w;
        accumulate<Need>(r, v, g.d - le, -g.l * le, -g.l * g.l * le, Tt, -g.m * g.m * w);
    }

    if (!nonAnalytic.empty()) {
        // The terms' derivatives are singular exactly at delta = 1; their values are continuous.
        const double dl = std::abs(delta - 1.0) < 1e-10 ? 1.0 + 1e-10 : delta;
        if constexpr (Need == kAll)
            addNonAnalytic(r, nonAnalytic, tau, dl);
        else
            addNonAnalyticLanes<Need>(r, nonAnalyticLanes_, tau, dl);
    }
    return r;
}

ResidualDerivs HelmholtzEos::residualAD(double tau, double delta) const {
    ResidualDerivs r;
    for (const auto& term : power)
        addAD(r, term, tau, delta);
    for (const auto& term : gaussian)
        addAD(r, term, tau, delta);
    for (const auto& term : gaoB)
        addAD(r, term, tau, delta);
    for (const auto& term : lemmon2005)
        addAD(r, term, tau, delta);
    for (const auto& term : nonAnalytic)
        addAD(r, term, tau, delta);
    return r;
}

double HelmholtzEos::idealTauDeriv(double tau) const {
    if (!idealFit_.empty() && tau >= idealFit_.xmin() && tau <= idealFit_.xmax()) {
        bool trusted = false;
        const double v = idealFit_.evalTrusted(tau, trusted);
        if (trusted)
            return v;
    }
    return idealTauDerivTerms(tau);
}

void HelmholtzEos::fitIdeal(double tauLo, double tauHi) {
    idealFit_ = PiecewiseChebyshev();
    if (!(tauLo > 0) || !(tauHi > tauLo))
        return;
    PiecewiseChebyshev fit = PiecewiseChebyshev::fit(
        [&](double tau) { return idealTauDerivTerms(tau); }, tauLo, tauHi, 16, 5e-16, 64);
    for (std::size_t i = 0; i < fit.size(); ++i) {
        const double lo = fit.intervalStart(i), hi = fit.intervalEnd(i);
        bool ok = true;
        for (double u : {-0.93, -0.61, -0.22, 0.17, 0.55, 0.88}) {
            const double tau = 0.5 * (lo + hi) + 0.5 * (hi - lo) * u;
            const double exact = idealTauDerivTerms(tau);
            ok = ok && std::abs(fit(tau) - exact) <= 4e-15 * std::max(std::abs(exact), 1.0);
        }
        fit.setTrusted(i, ok);
    }
    idealFit_ = std::move(fit);
}

double HelmholtzEos::idealTauDerivTerms(double tau) const {
    const IdealPart& p = ideal;
    double s = p.leadA2 * tau + p.logTau;
    const double lt = p.powN.empty() ? 0.0 : std::log(tau);
    for (std::size_t i = 0; i < p.powN.size(); ++i)
        s += p.powN[i] * p.powT[i] * fastExp(p.powT[i] * lt);
    for (std::size_t i = 0; i < p.peN.size(); ++i) {
        const double x = p.peT[i] * tau;
        s += p.peN[i] * x / (x > 0.5 ? fastExp(x) - 1.0 : std::expm1(x));
    }
    if (!p.cpC.empty()) {
        // tau d/dtau = -T d/dT; for the cp0 part, -T d(h/RT - s/R)/dT = h/(RT)
        const double T = p.Tr / tau;
        for (std::size_t i = 0; i < p.cpC.size(); ++i) {
            const double c = p.cpC[i], t = p.cpT[i], T0 = p.cpT0[i];
            double hRT;
            if (t == 0.0)
                hRT = c * (T - T0) / T;
            else if (t == -1.0)
                hRT = c * std::log(T / T0) / T;
            else
                hRT = c * (std::pow(T, t + 1.0) - std::pow(T0, t + 1.0)) / ((t + 1.0) * T);
            s += hRT;
        }
    }
    return s;
}

IdealDerivs HelmholtzEos::idealTauDerivs(double tau) const {
    if (!idealFit_.empty() && tau >= idealFit_.xmin() && tau <= idealFit_.xmax()) {
        bool trusted = false;
        const double v = idealFit_.evalTrusted(tau, trusted);
        if (trusted) {
            constexpr double kRel = 1e-6;
            return {v, (idealTauDeriv(tau * (1 + kRel)) - v) / kRel - v};
        }
    }
    // i1 term by term as idealTauDerivTerms sums it; beside it s2 = tau di1/dtau, so that
    // i2 = s2 - i1.
    const IdealPart& p = ideal;
    double s = p.leadA2 * tau + p.logTau;
    double s2 = p.leadA2 * tau;
    const double lt = p.powN.empty() ? 0.0 : std::log(tau);
    for (std::size_t i = 0; i < p.powN.size(); ++i) {
        const double v = p.powN[i] * p.powT[i] * fastExp(p.powT[i] * lt);
        s += v;
        s2 += p.powT[i] * v;
    }
    // the exponentials first, in one loop the compiler can vectorise
    double exps[kMaxIdealExps];
    const std::size_t ne = p.peN.size() <= kMaxIdealExps ? p.peN.size() : 0;
    idealExps(p.peT.data(), ne, tau, exps);
    for (std::size_t i = 0; i < p.peN.size(); ++i) {
        // q = x/(e^x - 1), x dq/dx = q - q^2 e^x
        const double x = p.peT[i] * tau;
        const double em1 = x > 0.5 ? (i < ne ? exps[i] : fastExp(x)) - 1.0 : std::expm1(x);
        const double q = x / em1;
        s += p.peN[i] * x / em1;
        s2 += p.peN[i] * (q - q * q * (em1 + 1.0));
    }
    if (!p.cpC.empty()) {
        // tau d/dtau = -T d/dT of h/(RT): h/(RT) - cp/R
        const double T = p.Tr / tau;
        for (std::size_t i = 0; i < p.cpC.size(); ++i) {
            const double c = p.cpC[i], t = p.cpT[i], T0 = p.cpT0[i];
            double hRT, cp;
            if (t == 0.0) {
                hRT = c * (T - T0) / T;
                cp = c;
            } else if (t == -1.0) {
                hRT = c * std::log(T / T0) / T;
                cp = c / T;
            } else {
                const double Tt1 = std::pow(T, t + 1.0);
                hRT = c * (Tt1 - std::pow(T0, t + 1.0)) / ((t + 1.0) * T);
                cp = c * Tt1 / T;
            }
            s += hRT;
            s2 += hRT - cp;
        }
    }
    return {s, s2 - s};
}

double HelmholtzEos::idealTauDerivAD(double tau) const {
    D1 x = ideal.alpha0(D1(tau, 1.0));
    return tau * x.d;
}

double HelmholtzEos::gibbsOverRT(double tau, double delta, const ResidualDerivs& r) const {
    return 1.0 + std::log(delta) + idealAlpha(tau) + r.a + r.m1;
}

} // namespace kv::refprops
