#include "refprops/HelmholtzEos.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kv::refprops {

namespace {

// Adds one separable term's contribution given its value v and the delta and tau parts:
// D = theta ln f(delta) with its theta-derivatives dD, ddD, and Tt = tau d ln g/dtau with
// tau dTt/dtau = dTt.
inline void accumulate(ResidualDerivs& r, double v, double D, double dD, double ddD, double Tt, double dTt) {
  r.a += v;
  r.m1 += v * D;
  r.m2 += v * (D * D + dD);
  r.m3 += v * (D * D * D + 3.0 * D * dD + ddD);
  r.t1 += v * Tt;
  r.x += v * Tt * D;
  // tau^2 g''/g = Tt^2 - Tt + tau dTt/dtau
  r.t2 += v * (Tt * Tt - Tt + dTt);
}

using D1 = Dual<double>;
using D2 = Dual<D1>;
using D3 = Dual<D2>;

template <class Term>
void addAD(ResidualDerivs& r, const Term& term, double tau, double delta) {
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

}  // namespace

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
      if (it == distinctL_.end()) distinctL_.push_back(p.l);
    }
    flatPower_.lIndex.push_back(index);
  }
  if (distinctL_.size() > 16) throw std::invalid_argument("more than 15 distinct exponents l in the power terms");
}

ResidualDerivs HelmholtzEos::residual(double tau, double delta) const {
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
      for (int i = 1; i < static_cast<int>(l); ++i) p *= delta;
      el[k] = p;
    } else {
      el[k] = std::pow(delta, l);
    }
  }

  const std::size_t np = flatPower_.n.size();
  const double* n = flatPower_.n.data();
  const double* d = flatPower_.d.data();
  const double* t = flatPower_.t.data();
  const double* l = flatPower_.l.data();
  const int* li = flatPower_.lIndex.data();
  for (std::size_t i = 0; i < np; ++i) {
    const double e = el[li[i]];
    const double v = n[i] * std::exp(d[i] * lnd + t[i] * lnt - e);
    const double le = l[i] * e;
    const double D = d[i] - le;
    const double dD = -l[i] * le;
    const double ddD = -l[i] * l[i] * le;
    accumulate(r, v, D, dD, ddD, t[i], 0.0);
  }

  for (const GaussianTerm& g : gaussian) {
    const double dd = delta - g.epsilon, dt = tau - g.gamma;
    const double v = g.n * std::exp(g.d * lnd + g.t * lnt - g.eta * dd * dd - g.beta * dt * dt);
    const double D = g.d - 2.0 * g.eta * delta * dd;
    const double dD = -4.0 * g.eta * delta * delta + 2.0 * g.eta * g.epsilon * delta;
    const double ddD = -8.0 * g.eta * delta * delta + 2.0 * g.eta * g.epsilon * delta;
    const double Tt = g.t - 2.0 * g.beta * tau * dt;
    const double dTt = -2.0 * g.beta * tau * (2.0 * tau - g.gamma);
    accumulate(r, v, D, dD, ddD, Tt, dTt);
  }

  for (const GaoBTerm& g : gaoB) {
    const double dd = delta - g.epsilon, dt = tau - g.gamma;
    const double q = g.beta * dt * dt + g.b;
    const double v = g.n * std::exp(g.d * lnd + g.t * lnt + g.eta * dd * dd + 1.0 / q);
    const double D = g.d + 2.0 * g.eta * delta * dd;
    const double dD = 4.0 * g.eta * delta * delta - 2.0 * g.eta * g.epsilon * delta;
    const double ddD = 8.0 * g.eta * delta * delta - 2.0 * g.eta * g.epsilon * delta;
    // w = 1/q, tau dw/dtau = -2 beta tau dt / q^2
    const double Tt = g.t - 2.0 * g.beta * tau * dt / (q * q);
    // tau d/dtau of (-2 beta tau dt q^-2)
    const double dTt = -2.0 * g.beta * tau * ((2.0 * tau - g.gamma) / (q * q) -
                                              tau * dt * 4.0 * g.beta * dt / (q * q * q));
    accumulate(r, v, D, dD, ddD, Tt, dTt);
  }

  for (const Lemmon2005Term& g : lemmon2005) {
    const double e = g.l > 0 ? std::pow(delta, g.l) : 0.0;
    const double w = g.m > 0 ? std::pow(tau, g.m) : 0.0;
    const double v = g.n * std::exp(g.d * lnd + g.t * lnt - e - w);
    const double le = g.l * e;
    const double Tt = g.t - g.m * w;
    accumulate(r, v, g.d - le, -g.l * le, -g.l * g.l * le, Tt, -g.m * g.m * w);
  }

  for (const NonAnalyticTerm& term : nonAnalytic) {
    // The term's derivatives are singular exactly at delta = 1; its value is continuous there.
    const double dl = std::abs(delta - 1.0) < 1e-10 ? 1.0 + 1e-10 : delta;
    addAD(r, term, tau, dl);
  }
  return r;
}

ResidualDerivs HelmholtzEos::residualAD(double tau, double delta) const {
  ResidualDerivs r;
  for (const auto& term : power) addAD(r, term, tau, delta);
  for (const auto& term : gaussian) addAD(r, term, tau, delta);
  for (const auto& term : gaoB) addAD(r, term, tau, delta);
  for (const auto& term : lemmon2005) addAD(r, term, tau, delta);
  for (const auto& term : nonAnalytic) addAD(r, term, tau, delta);
  return r;
}

double HelmholtzEos::idealTauDeriv(double tau) const {
  const IdealPart& p = ideal;
  double s = p.leadA2 * tau + p.logTau;
  for (std::size_t i = 0; i < p.powN.size(); ++i) s += p.powN[i] * p.powT[i] * std::pow(tau, p.powT[i]);
  for (std::size_t i = 0; i < p.peN.size(); ++i) {
    const double x = p.peT[i] * tau;
    s += p.peN[i] * x / std::expm1(x);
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

double HelmholtzEos::idealTauDerivAD(double tau) const {
  D1 x = ideal.alpha0(D1(tau, 1.0));
  return tau * x.d;
}

double HelmholtzEos::gibbsOverRT(double tau, double delta, const ResidualDerivs& r) const {
  return 1.0 + std::log(delta) + idealAlpha(tau) + r.a + r.m1;
}

}  // namespace kv::refprops
