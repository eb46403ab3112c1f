#include "refprops/BlendSaturation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "refprops/RefpropsError.h"

namespace kv::refprops {

namespace {

constexpr double kTestPoints[] = {-0.91, -0.33, 0.29, 0.87};
// expansions: trailing coefficients; trust: the largest deviation from the equilibrium at the
// test points (ln p, relative density, relative temperature)
constexpr double kFitTol = 1e-12;
constexpr double kTolLnP = 1e-11, kTolRho = 1e-11, kTolT = 1e-11;

std::string num(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", x);
    return buf;
}

using Spec = PhaseEquilibrium::Spec;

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
        Spec spec{Spec::Kind::Variable, 3 + k, sk};
        if (!eq_.solve(s, spec) || s.bubble() != bubble)
            return false;
        const double gs = g(s);
        if (std::abs(gs) <= 4e-16 || std::abs(sb - sa) <= 1e-15 * std::abs(sk)) {
            // finish with the value itself held fixed, from this close start
            SaturationPoint t = s;
            Spec exactSpec{byPressure ? Spec::Kind::Pressure : Spec::Kind::Temperature, 0, value};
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
    const Spec spec{byPressure ? Spec::Kind::Pressure : Spec::Kind::Temperature, 0, value};
    SaturationPoint s;
    std::size_t a = 0, b = 0;
    if (envelope_->bracket(bubble, byPressure, value, a, b)) {
        // next to the critical point the expansion through it; elsewhere Newton's method from
        // the envelope
        if (b == PhaseEnvelope::npos && envelope_->nearCritical(bubble, byPressure, value, s))
            return s;
        if (envelope_->start(bubble, byPressure, value, s) && eq_.solve(s, spec) &&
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
                                                      " point at " + num(value) +
                                                      (byPressure ? " Pa" : " K"));
}

SaturationPoint BlendSaturation::exactAtT(bool bubble, double T) const {
    // (the ends computed by other routes may differ from the value asked for by rounding)
    if (!(T >= Tmin() * (1 - 1e-13) && T <= TsatMax(bubble) * (1 + 1e-13)))
        throw RefpropsError(ErrorCode::OutOfRange, name_ + ": temperature " + num(T) +
                                                       " K outside " + num(Tmin()) + " .. " +
                                                       num(TsatMax(bubble)) + " K");
    return exact(bubble, false, std::clamp(T, Tmin(), TsatMax(bubble)));
}

SaturationPoint BlendSaturation::exactAtP(bool bubble, double p) const {
    if (!(p >= pSatMin(bubble) * (1 - 1e-12) && p <= pSatMax(bubble) * (1 + 1e-12)))
        throw RefpropsError(ErrorCode::OutOfRange, name_ + ": pressure " + num(p) + " Pa outside " +
                                                       num(pSatMin(bubble)) + " .. " +
                                                       num(pSatMax(bubble)) + " Pa");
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
    // Isochoric flash: the liquid's mole numbers n_L and volume V_L (the vapour has the rest of
    // 1 mol of z and of V = 1/rho) with equal fugacities and pressures, by Newton's method from
    // the lever rule between the dew and the bubble point.
    const std::size_t N = eq_.size(), M = N + 1;
    const SaturationPoint dew = exactAtT(false, T), bub = exactAtT(true, T);
    const double V = 1.0 / rho, vDew = 1.0 / dew.rhoBulk, vBub = 1.0 / bub.rhoBulk;
    auto hMolar = [&](double r, const Composition& x) {
        return model_.R * T * (model_.idealEnthalpyRT(T, x) + model_.residualEnthalpyRT(T, r, x));
    };
    // Next to either end the first order in the amount of the incipient phase is exact to
    // rounding (where the flash would subtract nearly equal mole numbers).
    {
        const double vInc = 1.0 / bub.rhoIncipient;
        const double b = (V - vBub) / (vInc - vBub);
        if (b < 1e-6) {
            const double hl = hMolar(bub.rhoBulk, z_);
            return hl + b * (hMolar(bub.rhoIncipient, eq_.incipient(bub)) - hl);
        }
        const double vLiq = 1.0 / dew.rhoIncipient;
        const double a = (vDew - V) / (vDew - vLiq);
        if (a < 1e-6) {
            const double hv = hMolar(dew.rhoBulk, z_);
            return hv + a * (hMolar(dew.rhoIncipient, eq_.incipient(dew)) - hv);
        }
    }
    const double beta = std::clamp((V - vBub) / (vDew - vBub), 1e-6, 1 - 1e-6);
    const Composition xDew = eq_.incipient(dew);
    Composition nL{};
    double sumL = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // the liquid goes from z (bubble point) to the dew point's incipient liquid
        nL[i] = (1 - beta) * ((1 - beta) * z_[i] + beta * xDew[i]);
        nL[i] = std::min(nL[i], (1 - 1e-9) * z_[i]);
        sumL += nL[i];
    }
    const double rhoL =
        std::exp((1 - beta) * std::log(bub.rhoBulk) + beta * std::log(dew.rhoIncipient));
    double VL = std::min(sumL / rhoL, 0.5 * V);
    auto evaluate = [&](const Composition& l, double vl, PhaseState& A, PhaseState& B) {
        Composition v{};
        for (std::size_t i = 0; i < N; ++i)
            v[i] = z_[i] - l[i];
        return model_.phase(T, vl, l, A) && model_.phase(T, V - vl, v, B);
    };
    PhaseState A, B;
    if (!evaluate(nL, VL, A, B))
        throw RefpropsError(ErrorCode::NoConvergence,
                            name_ + ": no two-phase state at " + num(T) + " K");
    const double pScale = model_.R * T * rho;
    auto norm = [&](const PhaseState& a, const PhaseState& b) {
        double r = std::abs(a.p - b.p) / pScale;
        for (std::size_t i = 0; i < N; ++i)
            r = std::max(r, std::abs(a.lnf[i] - b.lnf[i]));
        return r;
    };
    double res = norm(A, B);
    for (int iter = 0; iter < 100; ++iter) {
        double J[PhaseEquilibrium::kMaxVars * PhaseEquilibrium::kMaxVars],
            F[PhaseEquilibrium::kMaxVars];
        for (std::size_t i = 0; i < N; ++i) {
            F[i] = -(A.lnf[i] - B.lnf[i]);
            for (std::size_t j = 0; j < N; ++j)
                J[i * M + j] = A.dlnfdn[i][j] + B.dlnfdn[i][j];
            J[i * M + N] = A.dlnfdV[i] + B.dlnfdV[i];
        }
        F[N] = -(A.p - B.p) / pScale;
        for (std::size_t j = 0; j < N; ++j)
            J[N * M + j] = (A.dpdn[j] + B.dpdn[j]) / pScale;
        J[N * M + N] = (A.dpdV + B.dpdV) / pScale;
        // Gaussian elimination with partial pivoting
        for (std::size_t c = 0; c < M; ++c) {
            std::size_t piv = c;
            for (std::size_t r = c + 1; r < M; ++r)
                if (std::abs(J[r * M + c]) > std::abs(J[piv * M + c]))
                    piv = r;
            if (!(std::abs(J[piv * M + c]) > 0))
                throw RefpropsError(ErrorCode::NoConvergence,
                                    name_ + ": no two-phase state at " + num(T) + " K");
            for (std::size_t k = 0; k < M; ++k)
                std::swap(J[c * M + k], J[piv * M + k]);
            std::swap(F[c], F[piv]);
            for (std::size_t r = c + 1; r < M; ++r) {
                const double f = J[r * M + c] / J[c * M + c];
                for (std::size_t k = c; k < M; ++k)
                    J[r * M + k] -= f * J[c * M + k];
                F[r] -= f * F[c];
            }
        }
        for (std::size_t c = M; c-- > 0;) {
            double sum = F[c];
            for (std::size_t k = c + 1; k < M; ++k)
                sum -= J[c * M + k] * F[k];
            F[c] = sum / J[c * M + c];
        }
        // stay inside 0 < n_L < z and 0 < V_L < V
        double scale = 1;
        for (std::size_t i = 0; i < N; ++i) {
            if (nL[i] + F[i] <= 0)
                scale = std::min(scale, 0.9 * nL[i] / -F[i]);
            if (nL[i] + F[i] >= z_[i])
                scale = std::min(scale, 0.9 * (z_[i] - nL[i]) / F[i]);
        }
        if (VL + F[N] <= 0)
            scale = std::min(scale, 0.9 * VL / -F[N]);
        if (VL + F[N] >= V)
            scale = std::min(scale, 0.9 * (V - VL) / F[N]);
        double size = std::abs(F[N]) / VL;
        for (std::size_t i = 0; i < N; ++i)
            size = std::max(size, std::abs(F[i]) / std::min(nL[i], z_[i] - nL[i]));
        bool ok = false;
        for (int half = 0; half < 40 && !ok; ++half, scale *= 0.5) {
            Composition l = nL;
            for (std::size_t i = 0; i < N; ++i)
                l[i] += scale * F[i];
            const double vl = VL + scale * F[N];
            PhaseState a, b;
            if (evaluate(l, vl, a, b) && (norm(a, b) < res || size * scale < 1e-12)) {
                nL = l;
                VL = vl;
                A = a;
                B = b;
                res = norm(a, b);
                ok = true;
            }
        }
        if (!ok)
            break;
        if (size < 1e-12 || res < 1e-14) {
            double sumLiquid = 0;
            for (std::size_t i = 0; i < N; ++i)
                sumLiquid += nL[i];
            const double rl = sumLiquid / VL, rv = (1 - sumLiquid) / (V - VL);
            if (std::abs(std::log(rl / rv)) < 1e-6)
                break; // one phase: no solution of the flash
            Composition xl{}, xv{};
            for (std::size_t i = 0; i < N; ++i) {
                xl[i] = nL[i] / sumLiquid;
                xv[i] = (z_[i] - nL[i]) / (1 - sumLiquid);
            }
            return sumLiquid * hMolar(rl, xl) + (1 - sumLiquid) * hMolar(rv, xv);
        }
    }
    throw RefpropsError(ErrorCode::NoConvergence,
                        name_ + ": no two-phase state at " + num(T) + " K");
}

} // namespace kv::refprops
