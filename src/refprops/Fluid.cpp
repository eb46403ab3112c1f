#include "refprops/Fluid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "refprops/BlendSaturation.h"
#include "refprops/RefpropsError.h"

namespace kv::refprops {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kMaxIterations = 100;
// Newton on the vapour converges quadratically: after a relative step of 3e-6 the error is below
// 1e-10 T.
constexpr double kVapourStep = 3e-6;

std::string num(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", x);
    return buf;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Checks

void Fluid::checkTemperature(double T, double lo, double hi) const {
    if (!std::isfinite(T))
        throw RefpropsError(ErrorCode::InvalidArgument, name + ": temperature is not a number");
    if (T < lo || T > hi)
        throw RefpropsError(ErrorCode::OutOfRange, name + ": temperature " + num(T) +
                                                       " K outside " + num(lo) + " .. " + num(hi) +
                                                       " K");
}

namespace {
void checkPressure(const std::string& name, double p, double pMax) {
    if (!std::isfinite(p))
        throw RefpropsError(ErrorCode::InvalidArgument, name + ": pressure is not a number");
    if (p <= 0)
        throw RefpropsError(ErrorCode::InvalidArgument,
                            name + ": pressure " + num(p) + " Pa is not positive");
    if (p > pMax)
        throw RefpropsError(ErrorCode::OutOfRange,
                            name + ": pressure " + num(p) + " Pa above " + num(pMax) + " Pa");
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Solvers

bool Fluid::solveDensity(double T, double p, double guess, double lo, double hi,
                         DensityResult& out) const {
    // Safeguarded Halley iteration on p(T, rho) = p for a branch on which p rises with rho: the
    // iterate never leaves [lo, hi], every evaluation narrows the bracket, a step that would leave
    // it or a non-rising point falls back to bisection; the loop is bounded.
    const double tau = eos.Tr / T;
    double rho = guess;
    if (!(rho > lo && rho < hi))
        rho = hi < std::numeric_limits<double>::max() ? 0.5 * (lo + hi) : 2.0 * lo + 1.0;
    for (int iter = 0; iter < kMaxIterations; ++iter) {
        const ResidualDerivs r = eos.residualForSolver(tau, rho / eos.rhor);
        const double f = eos.pressure(T, rho, r) - p;
        const double dp = eos.dpdrho(T, r);
        if (!std::isfinite(f) || !std::isfinite(dp)) {
            hi = rho;
            rho = 0.5 * (lo + hi);
            continue;
        }
        if (f < 0)
            lo = rho;
        else
            hi = rho;
        double step = kNaN;
        double accept = 0;
        if (dp > 0) {
            const double newton = -f / dp;
            const double d2 = eos.d2pdrho2(T, rho, r);
            const double denom = 1.0 + 0.5 * newton * d2 / dp;
            if (std::isfinite(denom) && denom > 0.5 && denom < 2.0) {
                // Halley converges cubically and the enthalpy is corrected to first order in the
                // step: a last step of 3e-8 leaves errors near 1e-15.
                step = newton / denom;
                accept = 3e-8;
            } else {
                step = newton;
                accept = 1e-9;
            }
        }
        if (f == 0) {
            step = 0;
            accept = 1;
        }
        if (accept > 0 && std::abs(step) <= accept * rho) {
            // rho is within |step| of the root; take h at the root to first order in the step.
            const double ideal = eos.idealTauDeriv(tau);
            out.rho = rho + step;
            out.hMolar = eos.R * T * (1.0 + ideal + r.t1 + r.m1) +
                         eos.enthalpyDensityDeriv(T, r) * step / rho;
            return true;
        }
        double next = rho + step;
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (hi - lo <= 1e-15 * hi && std::abs(f) <= 1e-9 * p) {
            // The bracket has closed on the root (where p hardly changes with rho, at the
            // critical point, Newton steps stay large): rho is the root to rounding.
            out.rho = rho;
            out.hMolar = eos.R * T * (1.0 + eos.idealTauDeriv(tau) + r.t1 + r.m1);
            return true;
        }
        if (hi - lo <= 1e-15 * hi)
            break;
        rho = next;
    }
    return false;
}

Fluid::DensityResult Fluid::polishDensity(double T, double p, double guess, double lo,
                                          double hi) const {
    const double tau = eos.Tr / T;
    const ResidualDerivs r = eos.residualForPolish(tau, guess / eos.rhor);
    const double dp = eos.dpdrho(T, r);
    if (dp > 0) {
        const double step = (p - eos.pressure(T, guess, r)) / dp;
        if (std::abs(step) <= 1e-8 * guess) {
            DensityResult out;
            out.rho = guess + step;
            out.hMolar = eos.enthalpy(T, tau, r) + eos.enthalpyDensityDeriv(T, r) * step / guess;
            return out;
        }
    }
    DensityResult out;
    if (!solveDensity(T, p, guess, lo, hi, out))
        throw RefpropsError(ErrorCode::NoConvergence,
                            name + ": no density found at " + num(T) + " K and " + num(p) + " Pa");
    return out;
}

double Fluid::hMolarAt(double T, double rho) const {
    const double tau = eos.Tr / T;
    return eos.enthalpy(T, tau, eos.residualForEnthalpy(tau, rho / eos.rhor));
}

// ---------------------------------------------------------------------------------------------
// Saturated states

double Fluid::dewDensity(const PseudoPureSaturation& s, double T) const {
    if (T <= fitTmax_)
        return fitDewRho_(T);
    const double g = s.rhoV(T);
    DensityResult out;
    if (!(g > 0) || !solveDensity(T, s.pV(T), g, 0.0, 1.05 * g, out))
        throw RefpropsError(ErrorCode::NoConvergence, name + ": no dew state at " + num(T) + " K");
    return out.rho;
}

double Fluid::dewDensity(const MixtureSaturation& s, double T) const {
    return s.lines->density(false, T);
}

double Fluid::bubbleDensity(const PseudoPureSaturation& s, double T) const {
    if (T <= fitTmax_)
        return fitBubbleRho_(T);
    const double g = s.rhoL(T);
    DensityResult out;
    if (!(g > 0) || !solveDensity(T, s.pL(T), g, 0.95 * g, rhoMax_, out))
        throw RefpropsError(ErrorCode::NoConvergence,
                            name + ": no bubble state at " + num(T) + " K");
    return out.rho;
}

double Fluid::bubbleDensity(const MixtureSaturation& s, double T) const {
    return s.lines->density(true, T);
}

template <class S> Fluid::SatPoint Fluid::satLiquid(const S& s, double T) const {
    const double rho = bubbleDensity(s, T);
    if constexpr (!S::hasGlide) {
        return {rho, hMolarAt(T, rho)};
    } else {
        // the blends' densities come from expansions or their own equation: polish them
        const DensityResult r =
            polishDensity(T, s.bubblePressure(T), rho, rho * (1 - 1e-6), rhoMax_);
        return {r.rho, r.hMolar};
    }
}

template <class S> Fluid::SatPoint Fluid::satVapour(const S& s, double T) const {
    const double rho = dewDensity(s, T);
    if constexpr (!S::hasGlide) {
        return {rho, hMolarAt(T, rho)};
    } else {
        const DensityResult r = polishDensity(T, s.dewPressure(T), rho, 0.0, rho * (1 + 1e-6));
        return {r.rho, r.hMolar};
    }
}

Fluid::SatPoint Fluid::satLiquid(double T) const {
    return std::visit([&](const auto& s) { return satLiquid(s, T); }, saturation);
}

double Fluid::invertPseudoPure(const PseudoPureSaturation& s, bool dew, double p) const {
    const SaturationAncillary& anc = dew ? s.pV : s.pL;
    const PiecewiseChebyshev& fitLnP = dew ? fitLnPV_ : fitLnPL_;
    checkPressure(name, p, std::numeric_limits<double>::max());
    const double pLow = anc(Tmin_);
    if (p < pLow)
        return Tmin_;
    const double pHigh = dew ? pDewMax_ : pBubbleMax_;
    if (p > pHigh)
        throw RefpropsError(ErrorCode::OutOfRange, name + ": pressure " + num(p) +
                                                       " Pa above the critical pressure " +
                                                       num(pHigh) + " Pa");
    const double y = std::log(p);
    double lo = Tmin_, hi = dew ? TDewMax_ : TBubbleMax_;
    double T = fitLnP.inverse(y);
    if (!(T > lo && T < hi))
        T = 0.5 * (lo + hi);
    for (int iter = 0; iter < kMaxIterations; ++iter) {
        double d = 0;
        const double f = anc.logValue(T, &d) - y;
        if (f == 0)
            return T;
        if (f < 0)
            lo = T;
        else
            hi = T;
        double next = T - f / d;
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (std::abs(next - T) <= 1e-12 * T || hi - lo <= 1e-13 * hi)
            return next;
        T = next;
    }
    return T;
}

template <class S> double Fluid::saturationTemperature(const S& s, double p, bool dew) const {
    checkPressure(name, p, std::numeric_limits<double>::max());
    const double pLow = dew ? pDewMin_ : pBubbleMin_;
    if (p < pLow)
        return Tmin_;
    const double pHigh = dew ? pDewMax_ : pBubbleMax_;
    if (p > pHigh)
        throw RefpropsError(ErrorCode::OutOfRange, name + ": pressure " + num(p) +
                                                       " Pa above the critical pressure " +
                                                       num(pHigh) + " Pa");
    if constexpr (std::is_same_v<S, MixtureSaturation>) {
        return s.lines->temperature(!dew, p);
    } else {
        // A fitted starting value, then one Newton step on the saturation equation itself; the
        // careful iteration only where the start was not close enough.
        const double y = std::log(p);
        const double upper = s.upperTemperature();
        bool trusted = false;
        const double T0 = (dew ? fitTDew_ : fitTBubble_).evalTrusted(y, trusted);
        if (trusted && T0 >= Tmin_ && T0 <= upper)
            return T0;
        if (T0 > Tmin_ && T0 < upper) {
            double d = 0;
            double step;
            if constexpr (S::hasGlide)
                step = -((dew ? s.pV : s.pL).logValue(T0, &d) - y) / d;
            else
                step = -(s.p.eval(T0, &d) - p) / d;
            const double T1 = T0 + step;
            if (std::abs(step) <= 1e-8 * T0 && T1 >= Tmin_ && T1 <= upper)
                return T1;
        }
        if constexpr (S::hasGlide) {
            return invertPseudoPure(s, dew, p);
        } else {
            const double T = s.p.inverse(p);
            if (!std::isfinite(T))
                throw RefpropsError(ErrorCode::NoConvergence, name + ": no saturation temperature");
            return T;
        }
    }
}

template <class S> double Fluid::hSatLiquid(const S& s, double T) const {
    checkSaturationTemperature(s, T);
    if (!fitHL_.empty() && T <= fitHL_.xmax()) {
        bool trusted = false;
        const double h = fitHL_.evalTrusted(T, trusted);
        if (trusted)
            return h / eos.M + hOffset_;
    }
    return satLiquid(s, T).hMolar / eos.M + hOffset_;
}

// ---------------------------------------------------------------------------------------------
// Single-phase and two-phase states

template <class S> Fluid::DensityResult Fluid::singlePhase(const S& s, double T, double p) const {
    checkTemperature(T, Tmin_, Tmax);
    checkPressure(name, p, pMax);
    const double RT = eos.R * T;
    DensityResult out;
    bool ok = false;
    auto vapour = [&](double ps, double rv) {
        // Z falls about linearly with p along an isotherm at low density (second virial term).
        const double zs = ps / (rv * RT);
        const double z = 1.0 - (1.0 - zs) * (p / ps);
        return solveDensity(T, p, p / (z * RT), 0.0, rv * (1 + 1e-9), out);
    };
    // below it the saturation lines decide the phase
    const double top = S::hasGlide ? glideTop_ : s.upperTemperature();
    if (T < top) {
        if constexpr (S::hasGlide) {
            const double pv = s.dewPressure(T);
            if (p <= pv) {
                ok = vapour(pv, dewDensity(s, T));
            } else if (p >= s.bubblePressure(T)) {
                const double rl = bubbleDensity(s, T);
                ok = solveDensity(T, p, rl, rl * (1 - 1e-6), rhoMax_, out);
            } else {
                throw RefpropsError(ErrorCode::TwoPhase,
                                    name + ": " + num(T) + " K and " + num(p) +
                                        " Pa lie between dew and bubble point");
            }
        } else {
            const double ps = s.p(T);
            if (p <= ps) {
                ok = vapour(ps, s.rhoV(T));
            } else {
                const double rl = s.rhoL(T);
                ok = solveDensity(T, p, rl, rl * (1 - 1e-9), rhoMax_, out);
            }
        }
    } else {
        ok = solveDensity(T, p, std::min(p / RT, 0.5 * rhoMax_), 0.0, rhoMax_, out);
    }
    if (!ok)
        throw RefpropsError(ErrorCode::NoConvergence,
                            name + ": no density found at " + num(T) + " K and " + num(p) + " Pa");
    return out;
}

template <class S> double Fluid::hTV(const S& s, double T, double v) const {
    constexpr bool mixture = std::is_same_v<S, MixtureSaturation>;
    checkTemperature(T, Tmin_, Tmax);
    if (!std::isfinite(v) || !(v > 0))
        throw RefpropsError(ErrorCode::InvalidArgument,
                            name + ": specific volume " + num(v) + " m3/kg is not positive");
    const double rho = 1.0 / (v * eos.M);
    if (rho > rhoMax_)
        throw RefpropsError(ErrorCode::OutOfRange,
                            name + ": specific volume " + num(v) + " m3/kg below the liquid range");
    bool single = T >= s.upperTemperature();
    if (!single && T < tableTmax_) {
        // The saturated vapour density rises and the liquid density falls with T. (Within
        // 1e-10 of a saturated density a blend's state counts as that saturated state: the
        // enthalpy differs by less than 1e-5 J/kg.)
        const double band = mixture ? 1e-10 : 1e-12;
        const std::size_t i = static_cast<std::size_t>((T - Tmin_) * 10.0);
        single = rho < tableRhoV_[i] * (1 - band) || rho > tableRhoL_[i] * (1 + band);
    }
    if (!single) {
        // Inside the dome the equilibrium state is a mixture of the saturated phases.
        const double rl = bubbleDensity(s, T), rv = dewDensity(s, T);
        if constexpr (mixture) {
            if (rho > rv * (1 + 1e-10) && rho < rl * (1 - 1e-10))
                return s.lines->twoPhaseEnthalpy(T, rho) / eos.M + hOffset_;
        } else if (rho > rv && rho < rl) {
            const SatPoint l = satLiquid(s, T), g = satVapour(s, T);
            const double q = (1.0 / rho - 1.0 / l.rho) / (1.0 / g.rho - 1.0 / l.rho);
            return (l.hMolar + q * (g.hMolar - l.hMolar)) / eos.M + hOffset_;
        }
    }
    return hMolarAt(T, rho) / eos.M + hOffset_;
}

template <class S> double Fluid::tPH(const S& s, double p, double h) const {
    checkPressure(name, p, pMax);
    if (!std::isfinite(h))
        throw RefpropsError(ErrorCode::InvalidArgument, name + ": enthalpy is not a number");
    auto hTPAt = [&](double T) { return singlePhase(s, T, p).hMolar / eos.M + hOffset_; };
    // h rises with T at constant p within one phase; bisection-safeguarded secant on [lo, hi].
    double lo = Tmin_, hi = Tmax;
    if (p < pDewMax_) {
        const double tb = std::max(Tmin_, saturationTemperature(s, p, !S::hasGlide)),
                     td = std::max(Tmin_, saturationTemperature(s, p, true));
        const double hl = satLiquid(s, tb).hMolar / eos.M + hOffset_,
                     hv = satVapour(s, td).hMolar / eos.M + hOffset_;
        const double tol = 1e-10 * (std::abs(hv) + std::abs(hl)); // the phase boundary itself
        if (std::abs(h - hv) <= tol)
            return td;
        if (std::abs(h - hl) <= tol)
            return tb;
        // just off the boundary so that the single-phase calls see the right phase
        if (h >= hv)
            lo = std::min(td * (1 + 1e-9), Tmax);
        else if (h <= hl)
            hi = std::max(tb * (1 - 1e-9), Tmin_);
        else
            throw RefpropsError(ErrorCode::TwoPhase, name + ": enthalpy " + num(h) +
                                                         " J/kg lies in the two-phase region");
    }
    double flo = hTPAt(lo) - h, fhi = hTPAt(hi) - h;
    if (flo > 0 || fhi < 0)
        throw RefpropsError(ErrorCode::OutOfRange,
                            name + ": enthalpy " + num(h) + " J/kg outside the equation's range");
    if (flo == 0)
        return lo;
    if (fhi == 0)
        return hi;
    double a = lo, b = hi, fa = flo, fb = fhi;
    for (int iter = 0; iter < kMaxIterations; ++iter) {
        double m = a - fa * (b - a) / (fb - fa);
        if (!(m > a && m < b) || iter % 3 == 2)
            m = 0.5 * (a + b);
        const double fm = hTPAt(m) - h;
        if (fm == 0 || std::abs(fm) <= 1e-13 * std::abs(h) + 1e-9 || b - a < 1e-12 * b)
            return m;
        if (fm < 0) {
            a = m;
            fa = fm;
        } else {
            b = m;
            fb = fm;
        }
    }
    return 0.5 * (a + b);
}

template <class S>
double Fluid::tVapourPH(const S& s, double p, double h, VapourStart* start) const {
    checkPressure(name, p, pMax);
    if (!std::isfinite(h))
        throw RefpropsError(ErrorCode::InvalidArgument, name + ": enthalpy is not a number");
    // Above the critical pressure there is one phase, and below the saturation pressure at the
    // lowest temperature only vapour: the general inversion answers both.
    if (p >= pDewMax_ || p < pDewMin_)
        return tPH(s, p, h);
    double td = 0, rhoDew = 0;
    if (start && start->P == p) {
        td = start->Td;
        rhoDew = start->RhoDew;
    } else {
        td = saturationTemperature(s, p, true);
        // The blends' dew densities come from expansions: polished, as for their other calls.
        rhoDew = dewDensity(s, td);
        if constexpr (S::hasGlide)
            rhoDew = polishDensity(td, s.dewPressure(td), rhoDew, 0.0, rhoDew * (1 + 1e-6)).rho;
        if (start)
            *start = VapourStart{.P = p, .Td = td, .RhoDew = rhoDew};
    }
    // From the previous answer at this pressure, moved along its slope to this enthalpy: a
    // vapour state that Newton reaches without leaving the vapour is the one vapour state with
    // this enthalpy, so no phase test is needed. An enthalpy below the dew point makes a step
    // leave the vapour, and the walk from the dew point below reports it.
    if (start && start->T > 0) {
        const double dh = h - start->H;
        double T = start->T + start->DTdH * dh, rho = start->Rho + start->DRhodH * dh;
        if (!(T >= td && T <= Tmax && rho > 0 && rho <= rhoDew * (1 + 1e-9))) {
            T = start->T;
            rho = start->Rho;
        }
        if (vapourNewton(p, h, td, rhoDew, false, T, rho, start) == VapourWalk::Found)
            return T;
    }
    // A pure fluid without a previous answer starts from its table of vapour states, just as
    // from one (the last part-billionth of the enthalpy above the dew point is left to the walk
    // from the dew point, which answers the dew point itself there).
    if constexpr (std::is_same_v<S, PureSaturation>) {
        const VapourStarts* starts = start && start->T > 0 ? nullptr : &vapourStarts(s);
        if (starts && !starts->table.empty()) {
            bool trusted = false;
            const double hv = starts->fitHV.evalTrusted(td, trusted);
            const double dh = (h - hOffset_) * eos.M - hv;
            double dT = 0, y = 0;
            if (trusted && dh > 4e-10 * std::abs(hv) && starts->table.start(td, dh, dT, y)) {
                double T = td + dT, rho = rhoDew * std::exp(std::min(y, 0.0));
                if (vapourNewton(p, h, td, rhoDew, false, T, rho, start) == VapourWalk::Found)
                    return T;
            }
        }
    }
    // From the dew point, whose evaluation also tells whether h lies in the vapour.
    double T = td, rho = rhoDew;
    switch (vapourNewton(p, h, td, rhoDew, true, T, rho, start)) {
    case VapourWalk::Found:
        return T;
    case VapourWalk::AtDewPoint:
        return td;
    case VapourWalk::Left:
        break;
    }
    return tPH(s, p, h);
}

Fluid::VapourWalk Fluid::vapourNewton(double p, double h, double td, double rhoDew, bool checkPhase,
                                      double& T, double& rho, VapourStart* found) const {
    // p(T, rho) = p and h(T, rho) = h together: one evaluation of the equation per step. h(T) at
    // constant p is concave in the vapour, so the steps from the dew point approach from the dew
    // side; a step that would leave the vapour hands back to the caller.
    const double target = (h - hOffset_) * eos.M;
    const double R = eos.R;
    for (int iter = 0; iter < 16; ++iter) {
        const double tau = eos.Tr / T;
        const ResidualDerivs r = eos.residualForVapour(tau, rho / eos.rhor);
        const IdealDerivs ideal = eos.idealTauDerivs(tau);
        const double fh = R * T * (1.0 + ideal.i1 + r.t1 + r.m1) - target;
        if (checkPhase && iter == 0) {
            const double hv = h + fh / eos.M, tol = 2e-10 * std::abs(hv);
            if (h < hv - tol)
                throw RefpropsError(ErrorCode::TwoPhase, name + ": enthalpy " + num(h) +
                                                             " J/kg lies below the dew point (" +
                                                             num(hv) + " J/kg at " + num(p) +
                                                             " Pa)");
            if (h <= hv + tol)
                return VapourWalk::AtDewPoint;
        }
        const double fp = eos.pressure(T, rho, r) - p;
        const double pT = rho * R * (1.0 + r.m1 - r.x), pRho = eos.dpdrho(T, r);
        const double hT = R * (1.0 + r.m1 - ideal.i2 - r.t2 - r.x),
                     hRho = eos.enthalpyDensityDeriv(T, r) / rho;
        const double det = pT * hRho - pRho * hT;
        const double dT = (pRho * fh - fp * hRho) / det, dRho = (fp * hT - pT * fh) / det;
        const double Tn = T + dT, rhoN = rho + dRho;
        if (!(Tn >= td && Tn <= Tmax && rhoN > 0 && rhoN <= rhoDew * (1 + 1e-9)))
            return VapourWalk::Left;
        T = Tn;
        rho = rhoN;
        if (std::abs(dT) <= kVapourStep * Tn && std::abs(dRho) <= kVapourStep * rhoN) {
            if (found) {
                // the slopes of T and rho over h at constant p, from this step's Jacobian
                found->T = T;
                found->Rho = rho;
                found->H = h;
                found->DTdH = -pRho / det * eos.M;
                found->DRhodH = pT / det * eos.M;
            }
            return VapourWalk::Found;
        }
    }
    return VapourWalk::Left;
}

// ---------------------------------------------------------------------------------------------
// Calls: each visits the saturation model once

double Fluid::criticalTemperature() const {
    return std::visit([](const auto& s) { return s.upperTemperature(); }, saturation);
}

double Fluid::pDew(double T) const {
    return std::visit(
        [&](const auto& s) {
            checkSaturationTemperature(s, T);
            return s.dewPressure(T);
        },
        saturation);
}

double Fluid::pBubble(double T) const {
    return std::visit(
        [&](const auto& s) {
            checkSaturationTemperature(s, T);
            return s.bubblePressure(T);
        },
        saturation);
}

double Fluid::tDew(double p) const {
    return std::visit([&](const auto& s) { return saturationTemperature(s, p, true); }, saturation);
}

double Fluid::tBubble(double p) const {
    // (a pure fluid's bubble point is its dew point)
    return std::visit(
        [&](const auto& s) {
            return saturationTemperature(s, p, !std::decay_t<decltype(s)>::hasGlide);
        },
        saturation);
}

double Fluid::hSatLiquid(double T) const {
    return std::visit([&](const auto& s) { return hSatLiquid(s, T); }, saturation);
}

double Fluid::hSatVapour(double T) const {
    return std::visit(
        [&](const auto& s) {
            checkSaturationTemperature(s, T);
            return satVapour(s, T).hMolar / eos.M + hOffset_;
        },
        saturation);
}

double Fluid::vSatLiquid(double T) const {
    return std::visit(
        [&](const auto& s) {
            checkSaturationTemperature(s, T);
            return 1.0 / (satLiquid(s, T).rho * eos.M);
        },
        saturation);
}

double Fluid::vSatVapour(double T) const {
    return std::visit(
        [&](const auto& s) {
            checkSaturationTemperature(s, T);
            return 1.0 / (satVapour(s, T).rho * eos.M);
        },
        saturation);
}

double Fluid::vTP(double T, double p) const {
    return std::visit([&](const auto& s) { return 1.0 / (singlePhase(s, T, p).rho * eos.M); },
                      saturation);
}

double Fluid::hTP(double T, double p) const {
    return std::visit([&](const auto& s) { return singlePhase(s, T, p).hMolar / eos.M + hOffset_; },
                      saturation);
}

double Fluid::hTV(double T, double v) const {
    return std::visit([&](const auto& s) { return hTV(s, T, v); }, saturation);
}

double Fluid::tPH(double p, double h) const {
    return std::visit([&](const auto& s) { return tPH(s, p, h); }, saturation);
}

double Fluid::tVapourPH(double p, double h, VapourStart* start) const {
    return std::visit([&](const auto& s) { return tVapourPH(s, p, h, start); }, saturation);
}

} // namespace kv::refprops
