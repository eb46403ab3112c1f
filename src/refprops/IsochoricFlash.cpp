#include "refprops/IsochoricFlash.h"

#include <algorithm>
#include <cmath>

#include "refprops/LinearSolve.h"

namespace kv::refprops {

double IsochoricFlash::hMolar(double T, double rho, const Composition& x) const {
    return model_.R * T * (model_.idealEnthalpyRT(T, x) + model_.residualEnthalpyRT(T, rho, x));
}

bool IsochoricFlash::flashTP(double T, double p, Split& s) const {
    const std::size_t N = model_.size();
    for (int iter = 0; iter < 300; ++iter) {
        // Rachford-Rice: sum z (K - 1) / (1 + beta (K - 1)) = 0, falling in beta between the
        // poles 1/(1 - Kmax) and 1/(1 - Kmin)
        double kmin = HUGE_VAL, kmax = 0;
        Composition K{};
        for (std::size_t i = 0; i < N; ++i) {
            K[i] = std::exp(s.lnK[i]);
            kmin = std::min(kmin, K[i]);
            kmax = std::max(kmax, K[i]);
        }
        if (!(kmax > 1 && kmin < 1))
            return false; // one phase at this pressure
        double lo = 1 / (1 - kmax), hi = 1 / (1 - kmin);
        double beta = std::clamp(s.beta, lo + 1e-12 * (hi - lo), hi - 1e-12 * (hi - lo));
        for (int k = 0; k < 100; ++k) {
            double g = 0, dg = 0;
            for (std::size_t i = 0; i < N; ++i) {
                const double d = 1 + beta * (K[i] - 1);
                g += z_[i] * (K[i] - 1) / d;
                dg -= z_[i] * (K[i] - 1) * (K[i] - 1) / (d * d);
            }
            (g > 0 ? lo : hi) = beta;
            double next = beta - g / dg;
            if (!(next > lo && next < hi))
                next = 0.5 * (lo + hi);
            const bool done = std::abs(next - beta) <= 1e-15 || hi - lo <= 1e-15;
            beta = next;
            if (done)
                break;
        }
        s.beta = beta;
        double sx = 0, sy = 0;
        for (std::size_t i = 0; i < N; ++i) {
            s.x[i] = z_[i] / (1 + beta * (K[i] - 1));
            s.y[i] = K[i] * s.x[i];
            sx += s.x[i];
            sy += s.y[i];
        }
        for (std::size_t i = 0; i < N; ++i) {
            s.x[i] /= sx;
            s.y[i] /= sy;
        }
        s.rhoL = model_.density(T, p, s.x, true);
        s.rhoV = model_.density(T, p, s.y, false);
        if (!std::isfinite(s.rhoL) || !std::isfinite(s.rhoV) || !(s.rhoL > s.rhoV))
            return false;
        PhaseState L, V;
        if (!model_.phase(T, 1 / s.rhoL, s.x, L) || !model_.phase(T, 1 / s.rhoV, s.y, V))
            return false;
        double change = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const double lk = (L.lnf[i] - std::log(s.x[i])) - (V.lnf[i] - std::log(s.y[i]));
            change = std::max(change, std::abs(lk - s.lnK[i]));
            s.lnK[i] = lk;
        }
        s.change = change;
        if (change < 1e-11)
            break;
    }
    // next to the critical point substitution converges slowly; a start for Newton's method is
    // enough
    return s.beta > 0 && s.beta < 1 && s.change < 1e-6;
}

bool IsochoricFlash::polish(double T, double V, Split& s) const {
    // Newton's method on the liquid's mole numbers and volume (the vapour has the rest of 1 mol
    // of z and of V): equal fugacities and pressures.
    const std::size_t N = model_.size(), M = N + 1;
    Composition nL{};
    for (std::size_t i = 0; i < N; ++i)
        nL[i] = (1 - s.beta) * s.x[i];
    double VL = (1 - s.beta) / s.rhoL;
    auto evaluate = [&](const Composition& l, double vl, PhaseState& A, PhaseState& B) {
        Composition v{};
        for (std::size_t i = 0; i < N; ++i) {
            if (!(l[i] > 0 && l[i] < z_[i]))
                return false;
            v[i] = z_[i] - l[i];
        }
        return vl > 0 && vl < V && model_.phase(T, vl, l, A) && model_.phase(T, V - vl, v, B);
    };
    const double pScale = model_.R * T / V;
    auto norm = [&](const PhaseState& a, const PhaseState& b) {
        double r = std::abs(a.p - b.p) / pScale;
        for (std::size_t i = 0; i < N; ++i)
            r = std::max(r, std::abs(a.lnf[i] - b.lnf[i]));
        return r;
    };
    PhaseState A, B;
    if (!evaluate(nL, VL, A, B))
        return false;
    double res = norm(A, B);
    for (int iter = 0; iter < 30 && res > 1e-14; ++iter) {
        constexpr std::size_t K = kMaxComponents + 1;
        double J[K * K], F[K];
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
        if (!solveLinear(J, F, M))
            break;
        bool better = false;
        for (double scale = 1; scale > 1e-4 && !better; scale *= 0.5) {
            Composition l = nL;
            for (std::size_t i = 0; i < N; ++i)
                l[i] += scale * F[i];
            const double vl = VL + scale * F[N];
            PhaseState a, b;
            if (evaluate(l, vl, a, b) && norm(a, b) < res) {
                nL = l;
                VL = vl;
                A = a;
                B = b;
                res = norm(a, b);
                better = true;
            }
        }
        if (!better)
            break;
    }
    double sumL = 0;
    for (std::size_t i = 0; i < N; ++i)
        sumL += nL[i];
    if (!(sumL > 0 && sumL < 1) || !(res < 1e-12))
        return false;
    s.beta = 1 - sumL;
    for (std::size_t i = 0; i < N; ++i) {
        s.x[i] = nL[i] / sumL;
        s.y[i] = (z_[i] - nL[i]) / s.beta;
    }
    s.rhoL = sumL / VL;
    s.rhoV = s.beta / (V - VL);
    return s.rhoL > s.rhoV;
}

bool IsochoricFlash::enthalpy(double T, double rho, const SaturationPoint& dew,
                              const SaturationPoint& bubble, double& h) const {
    const std::size_t N = model_.size();
    const double V = 1 / rho, target = std::log(V);
    // K = y/x at the ends: the bubble point's incipient vapour, the dew point's incipient liquid
    Composition kb{}, kd{};
    for (std::size_t i = 0; i < N; ++i) {
        kb[i] = bubble.lnK[i];
        kd[i] = -dew.lnK[i];
    }
    // ln V falls with ln p from the dew point's to the bubble point's: regula falsi on ln p
    double a = std::log(dew.p), b = std::log(bubble.p);
    double ga = -std::log(dew.rhoBulk) - target, gb = -std::log(bubble.rhoBulk) - target;
    if (!(ga > 0 && gb < 0))
        return false;
    Split s, best;
    bool have = false;
    int side = 0;
    for (int iter = 0; iter < 100; ++iter) {
        double y = a - ga * (b - a) / (gb - ga);
        if (!(y > std::min(a, b) && y < std::max(a, b)))
            y = 0.5 * (a + b);
        if (!have) {
            const double f = (y - std::log(dew.p)) / (std::log(bubble.p) - std::log(dew.p));
            for (std::size_t i = 0; i < N; ++i)
                s.lnK[i] = (1 - f) * kd[i] + f * kb[i];
            s.beta = 1 - f;
        }
        if (!flashTP(T, std::exp(y), s))
            return false;
        have = true;
        best = s;
        const double g = std::log((1 - s.beta) / s.rhoL + s.beta / s.rhoV) - target;
        if (std::abs(g) < (s.change < 1e-11 ? 1e-14 : 1e-9) ||
            std::abs(b - a) < 1e-15 * std::abs(y))
            break;
        if (g > 0) {
            a = y;
            ga = g;
            if (side == 1)
                gb *= 0.5;
            side = 1;
        } else {
            b = y;
            gb = g;
            if (side == -1)
                ga *= 0.5;
            side = -1;
        }
    }
    if (!have)
        return false;
    Split polished = best;
    if (polish(T, V, polished))
        best = polished;
    else if (!(best.change < 1e-11))
        return false;
    h = (1 - best.beta) * hMolar(T, best.rhoL, best.x) + best.beta * hMolar(T, best.rhoV, best.y);
    return std::isfinite(h);
}

} // namespace kv::refprops
