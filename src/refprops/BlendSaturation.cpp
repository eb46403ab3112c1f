#include "refprops/BlendSaturation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "refprops/IsochoricFlash.h"
#include "refprops/RefpropsError.h"

namespace kv::refprops {

namespace {

constexpr double kTestPoints[] = {-0.91, -0.33, 0.29, 0.87};
// expansions: trailing coefficients; trust: the largest deviation from the equilibrium at the
// test points (ln p, relative density, relative temperature)
constexpr double kFitTol = 1e-12;
constexpr double kTolLnP = 1e-11, kTolRho = 1e-11, kTolT = 1e-11;

std::string numberText(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", x);
    return buf;
}

using Constraint = PhaseEquilibrium::Constraint;

} // namespace

BlendSaturation::BlendSaturation(const std::string& name, const MixtureModel& model,
                                 const Composition& z, double Tmin)
    : name_(name), model_(model), z_(z), eq_(model_, z_) {
    envelope_ = std::make_unique<PhaseEnvelope>(eq_, Tmin);
    pMin_[1] = envelope_->nodes().front().s.p;
    pMin_[0] = envelope_->nodes().back().s.p;
    for (bool bubble : {false, true}) {
        try {
            fitLine(bubble);
        } catch (const std::exception&) {
            lines_[bubble ? 1 : 0] = Line{}; // every call solves the equilibrium
        }
    }
}

void BlendSaturation::fitLine(bool bubble) {
    Line& L = lines_[bubble ? 1 : 0];
    const double Tmin = envelope_->Tmin();
    const double top = TsatMax(bubble) - 1.0;
    if (!(top > Tmin + 1.0))
        return;
    auto values = [&](double T, double* out) {
        const SaturationPoint s = exactAtT(bubble, T);
        out[0] = std::log(s.p);
        out[1] = s.rhoBulk;
    };
    // intervals narrowing geometrically towards the critical point, where the lines steepen
    std::vector<double> breaks;
    for (double d = 0.5 * (Tc() - Tmin); Tc() - d < top; d *= 0.5)
        breaks.push_back(Tc() - d);
    std::vector<PiecewiseChebyshev> fits =
        PiecewiseChebyshev::fitMany(values, 2, Tmin, top, breaks, 16, kFitTol, 128);
    PiecewiseChebyshev &lnP = fits[0], &rho = fits[1];
    for (std::size_t i = 0; i < lnP.size(); ++i) {
        const double lo = lnP.intervalStart(i), hi = lnP.intervalEnd(i);
        bool ok = true;
        for (double u : kTestPoints) {
            const double T = 0.5 * (lo + hi) + 0.5 * (hi - lo) * u;
            const SaturationPoint s = exactAtT(bubble, T);
            ok = ok && std::abs(lnP(T) - std::log(s.p)) <= kTolLnP &&
                 std::abs(rho(T) / s.rhoBulk - 1.0) <= kTolRho;
        }
        lnP.setTrusted(i, ok);
        rho.setTrusted(i, ok);
    }
    L.lnP = std::move(lnP);
    L.rho = std::move(rho);
    L.Ttop = top;
    // saturation temperature over ln p: the inverse of the pressure expansion, checked against
    // the equilibrium at the pressure
    const double ylo = L.lnP(Tmin), yhi = L.lnP(top);
    L.lnPtop = yhi;
    PiecewiseChebyshev T =
        PiecewiseChebyshev::fit([&](double y) { return L.lnP.inverse(std::clamp(y, ylo, yhi)); },
                                ylo, yhi, 16, 0.1 * kFitTol, 128);
    for (std::size_t i = 0; i < T.size(); ++i) {
        const double lo = T.intervalStart(i), hi = T.intervalEnd(i);
        bool ok = true;
        for (double u : kTestPoints) {
            const double y = 0.5 * (lo + hi) + 0.5 * (hi - lo) * u;
            const double exact = exactAtP(bubble, std::exp(y)).T;
            ok = ok && std::abs(T(y) - exact) <= kTolT * exact;
        }
        T.setTrusted(i, ok);
    }
    L.T = std::move(T);
}

bool BlendSaturation::solveBracketed(bool bubble, bool byPressure, double value,
                                     SaturationPoint& out) const {
    // Along the envelope between the two nodes around the value, with the largest ln K_k held
    // fixed: regula falsi (Illinois) on ln K_k for the temperature or pressure sought. Each step
    // is a well-conditioned solution, also next to turning points of T or p.
    std::size_t a = 0, b = 0;
    if (!envelope_->bracket(bubble, byPressure, value, a, b))
        return false;
    const auto& nodes = envelope_->nodes();
    const std::size_t N = eq_.size();
    const SaturationPoint& A = nodes[a].s;
    SaturationPoint B;
    if (b < nodes.size()) {
        B = nodes[b].s;
    } else {
        B.T = Tc();
        B.p = pc();
        B.rhoBulk = B.rhoIncipient = envelope_->rhoc();
    }
    std::size_t k = 0;
    for (std::size_t i = 1; i < N; ++i)
        if (std::abs(A.lnK[i]) > std::abs(A.lnK[k]))
            k = i;
    const double target = std::log(value);
    auto g = [&](const SaturationPoint& s) { return std::log(byPressure ? s.p : s.T) - target; };
    double sa = A.lnK[k], sb = B.lnK[k], ga = g(A), gb = g(B);
    if (!(ga <= 0 && gb >= 0))
        return false;
    auto startAt = [&](double sk) {
        const double f = sb != sa ? (sk - sa) / (sb - sa) : 0.5;
        SaturationPoint s;
        s.T = std::exp((1 - f) * std::log(A.T) + f * std::log(B.T));
        s.rhoBulk = std::exp((1 - f) * std::log(A.rhoBulk) + f * std::log(B.rhoBulk));
        s.rhoIncipient =
            std::exp((1 - f) * std::log(A.rhoIncipient) + f * std::log(B.rhoIncipient));
        for (std::size_t i = 0; i < N; ++i)
            s.lnK[i] = (1 - f) * A.lnK[i] + f * B.lnK[i];
        return s;
    };
    int side = 0;
    for (int iter = 0; iter < 100; ++iter) {
        double sk = sa - ga * (sb - sa) / (gb - ga);
        if (!(std::abs(sk - sa) < std::abs(sb - sa)) || !std::isfinite(sk))
            sk = 0.5 * (sa + sb);
        SaturationPoint s = startAt(sk);
        Constraint constraint{Constraint::Kind::Variable, 3 + k, sk};
        if (!eq_.solve(s, constraint) || s.bubble() != bubble)
            return false;
        const double gs = g(s);
        if (std::abs(gs) <= 4e-16 || std::abs(sb - sa) <= 1e-15 * std::abs(sk)) {
            // finish with the value itself held fixed, from this close start
            SaturationPoint t = s;
            Constraint exactSpec{
                byPressure ? Constraint::Kind::Pressure : Constraint::Kind::Temperature, 0, value};
            out = eq_.solve(t, exactSpec) && t.bubble() == bubble ? t : s;
            return true;
        }
        if ((gs < 0) == (ga < 0)) {
            sa = sk;
            ga = gs;
            if (side == -1)
                gb *= 0.5;
            side = -1;
        } else {
            sb = sk;
            gb = gs;
            if (side == 1)
                ga *= 0.5;
            side = 1;
        }
    }
    return false;
}

SaturationPoint BlendSaturation::exact(bool bubble, bool byPressure, double value) const {
    const Constraint constraint{
        byPressure ? Constraint::Kind::Pressure : Constraint::Kind::Temperature, 0, value};
    SaturationPoint s;
    std::size_t a = 0, b = 0;
    if (envelope_->bracket(bubble, byPressure, value, a, b)) {
        // next to the critical point the expansion through it; elsewhere Newton's method from
        // the envelope
        if (b == PhaseEnvelope::npos && envelope_->nearCritical(bubble, byPressure, value, s))
            return s;
        if (envelope_->start(bubble, byPressure, value, s) && eq_.solve(s, constraint) &&
            s.bubble() == bubble) {
            // on the branch sought: the other coordinate inside the neighbouring nodes' range
            const auto& nodes = envelope_->nodes();
            const double lo = byPressure ? nodes[a].s.T : nodes[a].s.p;
            const double hi = b < nodes.size() ? (byPressure ? nodes[b].s.T : nodes[b].s.p)
                                               : (byPressure ? Tc() : pc());
            const double got = byPressure ? s.T : s.p, span = std::abs(hi - lo);
            if (got >= std::min(lo, hi) - 0.1 * span && got <= std::max(lo, hi) + 0.1 * span)
                return s;
        }
    }
    // the other path: along the envelope, holding an ln K fixed
    if (solveBracketed(bubble, byPressure, value, s))
        return s;
    if (envelope_->nearCritical(bubble, byPressure, value, s))
        return s;
    throw RefpropsError(ErrorCode::NoConvergence, name_ + ": no " + (bubble ? "bubble" : "dew") +
                                                      " point at " + numberText(value) +
                                                      (byPressure ? " Pa" : " K"));
}

SaturationPoint BlendSaturation::exactAtT(bool bubble, double T) const {
    // (the ends computed by other routes may differ from the value asked for by rounding)
    if (!(T >= Tmin() * (1 - 1e-13) && T <= TsatMax(bubble) * (1 + 1e-13)))
        throw RefpropsError(ErrorCode::OutOfRange, name_ + ": temperature " + numberText(T) +
                                                       " K outside " + numberText(Tmin()) + " .. " +
                                                       numberText(TsatMax(bubble)) + " K");
    return exact(bubble, false, std::clamp(T, Tmin(), TsatMax(bubble)));
}

SaturationPoint BlendSaturation::exactAtP(bool bubble, double p) const {
    if (!(p >= pSatMin(bubble) * (1 - 1e-12) && p <= pSatMax(bubble) * (1 + 1e-12)))
        throw RefpropsError(ErrorCode::OutOfRange, name_ + ": pressure " + numberText(p) +
                                                       " Pa outside " +
                                                       numberText(pSatMin(bubble)) + " .. " +
                                                       numberText(pSatMax(bubble)) + " Pa");
    return exact(bubble, true, std::clamp(p, pSatMin(bubble), pSatMax(bubble)));
}

double BlendSaturation::pressure(bool bubble, double T) const {
    const Line& L = line(bubble);
    if (T <= L.Ttop && T >= Tmin() && !L.lnP.empty()) {
        bool trusted = false;
        const double y = L.lnP.evalTrusted(T, trusted);
        if (trusted)
            return std::exp(y);
    }
    return exactAtT(bubble, T).p;
}

double BlendSaturation::density(bool bubble, double T) const {
    const Line& L = line(bubble);
    if (T <= L.Ttop && T >= Tmin() && !L.rho.empty()) {
        bool trusted = false;
        const double rho = L.rho.evalTrusted(T, trusted);
        if (trusted)
            return rho;
    }
    return exactAtT(bubble, T).rhoBulk;
}

double BlendSaturation::temperature(bool bubble, double p) const {
    const Line& L = line(bubble);
    const double y = std::log(p);
    if (!L.T.empty() && y >= L.T.xmin() && y <= L.lnPtop) {
        bool trusted = false;
        const double T = L.T.evalTrusted(y, trusted);
        if (trusted)
            return T;
    }
    return exactAtP(bubble, p).T;
}

} // namespace kv::refprops

namespace kv::refprops {

double BlendSaturation::twoPhaseEnthalpy(double T, double rho) const {
    const SaturationPoint dew = exactAtT(false, T), bub = exactAtT(true, T);
    const double V = 1.0 / rho, vDew = 1.0 / dew.rhoBulk, vBub = 1.0 / bub.rhoBulk;
    const IsochoricFlash flash(model_, z_);
    auto at = [&](double v) {
        double h = 0;
        if (!flash.enthalpy(T, 1.0 / v, dew, bub, h))
            throw RefpropsError(ErrorCode::NoConvergence,
                                name_ + ": no two-phase state at " + numberText(T) + " K");
        return h;
    };
    auto hMolar = [&](double r) {
        return model_.R * T * (model_.idealEnthalpyRT(T, z_) + model_.residualEnthalpyRT(T, r, z_));
    };
    // Within a millionth of the incipient phase of either end h is linear in the volume: there
    // the flash would subtract nearly equal mole numbers, so the line through the end and the
    // flash a millionth away gives h.
    constexpr double kEnd = 1e-6;
    const double vBubEnd = vBub + kEnd * (1.0 / bub.rhoIncipient - vBub);
    if (V < vBubEnd) {
        const double hl = hMolar(bub.rhoBulk);
        return hl + (V - vBub) / (vBubEnd - vBub) * (at(vBubEnd) - hl);
    }
    const double vDewEnd = vDew - kEnd * (vDew - 1.0 / dew.rhoIncipient);
    if (V > vDewEnd) {
        const double hv = hMolar(dew.rhoBulk);
        return hv + (vDew - V) / (vDew - vDewEnd) * (at(vDewEnd) - hv);
    }
    return at(V);
}

} // namespace kv::refprops
