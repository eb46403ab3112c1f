#include "refprops/MixtureModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace kv::refprops {

namespace {

// Where a component's ideal-gas part is evaluated in a blend (an equation built in code without
// a critical temperature takes its reducing one).
double idealPartTemperature(const HelmholtzEos& e) {
    return e.Tc > 0 ? e.Tc : e.Tr;
}

constexpr double kMixtureNaN = std::numeric_limits<double>::quiet_NaN();

// g(u, w) = u w (u + w) / (b u + w) with its first and second partial derivatives.
struct PairShape {
    double g = 0, u = 0, w = 0, uu = 0, ww = 0, uw = 0;
};

PairShape pairShape(double u, double w, double b) {
    PairShape s;
    const double q = b * u + w;
    if (!(q > 0))
        return s; // both fractions zero: the term and its derivatives vanish with x_i x_j
    const double N = u * w * (u + w);
    const double Nu = 2 * u * w + w * w, Nw = u * u + 2 * u * w;
    const double Nuu = 2 * w, Nww = 2 * u, Nuw = 2 * u + 2 * w;
    const double q2 = q * q, q3 = q2 * q;
    s.g = N / q;
    s.u = Nu / q - N * b / q2;
    s.w = Nw / q - N / q2;
    s.uu = Nuu / q - 2 * Nu * b / q2 + 2 * N * b * b / q3;
    s.ww = Nww / q - 2 * Nw / q2 + 2 * N / q3;
    s.uw = Nuw / q - Nu / q2 - Nw * b / q2 + 2 * N * b / q3;
    return s;
}

bool finite(double x) {
    return std::isfinite(x);
}

} // namespace

void MixtureModel::finish() {
    const std::size_t n = components.size();
    if (n < 2 || n > kMaxComponents)
        throw std::runtime_error("a blend needs 2 to 6 components");
    if (!(R > 0) || !finite(R))
        throw std::runtime_error("gas constant of the blend is not positive");
    for (const MixtureComponent& c : components)
        if (!(c.eos.Tr > 0) || !(c.eos.rhor > 0) || !(c.Tcrit > 0) || !(c.pcrit > 0) ||
            !finite(c.omega) || c.rhoL.empty())
            throw std::runtime_error("component " + c.name + " is not usable in a blend");
    for (MixturePair& p : pairs) {
        if (p.i >= p.j || p.j >= n)
            throw std::runtime_error("pair of components out of order");
        for (double v : {p.betaT, p.gammaT, p.betaV, p.gammaV})
            if (!(v > 0) || !finite(v) || v > 100)
                throw std::runtime_error("reducing parameters must be positive");
        if (!finite(p.F))
            throw std::runtime_error("departure weight is not finite");
        if (!p.departure.gaussian.empty() || !p.departure.gaoB.empty() ||
            !p.departure.lemmon2005.empty() || !p.departure.nonAnalytic.empty())
            throw std::runtime_error("departure functions have power terms only");
        p.departure.Tr = p.departure.rhor = 1;
        p.departure.finish();
        const HelmholtzEos &a = components[p.i].eos, &b = components[p.j].eos;
        p.Tij = std::sqrt(a.Tr * b.Tr);
        const double s = std::cbrt(1.0 / a.rhor) + std::cbrt(1.0 / b.rhor);
        p.vij = s * s * s / 8.0;
    }
    for (std::size_t i = 0; i < pairs.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (pairs[i].i == pairs[j].i && pairs[i].j == pairs[j].j)
                throw std::runtime_error("a pair of components appears twice");
}

MixtureModel::Reducing MixtureModel::reducing(const Composition& x) const {
    Reducing r;
    const std::size_t n = size();
    for (std::size_t i = 0; i < n; ++i) {
        const double Ti = components[i].eos.Tr, vi = 1.0 / components[i].eos.rhor;
        r.T += x[i] * x[i] * Ti;
        r.v += x[i] * x[i] * vi;
        r.dT[i] += 2 * x[i] * Ti;
        r.dv[i] += 2 * x[i] * vi;
        r.d2T[i][i] += 2 * Ti;
        r.d2v[i][i] += 2 * vi;
    }
    for (const MixturePair& p : pairs) {
        const std::size_t i = p.i, j = p.j;
        auto add = [&](double beta, double gamma, double Yij, double& Y, Composition& d,
                       std::array<Composition, kMaxComponents>& d2) {
            const double c = 2 * beta * gamma * Yij;
            const PairShape s = pairShape(x[i], x[j], beta * beta);
            Y += c * s.g;
            d[i] += c * s.u;
            d[j] += c * s.w;
            d2[i][i] += c * s.uu;
            d2[j][j] += c * s.ww;
            d2[i][j] += c * s.uw;
            d2[j][i] += c * s.uw;
        };
        add(p.betaT, p.gammaT, p.Tij, r.T, r.dT, r.d2T);
        add(p.betaV, p.gammaV, p.vij, r.v, r.dv, r.d2v);
    }
    return r;
}

MixtureModel::Partials MixtureModel::partials(const ResidualDerivs& r, double tau, double delta) {
    Partials p;
    p.a = r.a;
    p.t = r.t1 / tau;
    p.d = r.m1 / delta;
    p.tt = r.t2 / (tau * tau);
    p.td = r.x / (tau * delta);
    p.dd = (r.m2 - r.m1) / (delta * delta);
    return p;
}

bool MixtureModel::phase(double T, double V, const Composition& n, PhaseState& out) const {
    const std::size_t N = size(), M = N + 2;
    double ntot = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (!(n[i] > 0))
            return false;
        ntot += n[i];
    }
    if (!(T > 0) || !(V > 0) || !finite(T) || !finite(V))
        return false;
    Composition x{};
    for (std::size_t i = 0; i < N; ++i)
        x[i] = n[i] / ntot;
    const Reducing red = reducing(x);
    const double tau = red.T / T, delta = ntot * red.v / V;

    // alphar over z = (tau, delta, x_1..x_N): value, gradient g and Hessian H
    constexpr std::size_t K = kMaxComponents + 2;
    double alpha = 0, g[K] = {}, H[K][K] = {};
    for (std::size_t i = 0; i < N; ++i) {
        const Partials P = partials(components[i].eos.residual(tau, delta), tau, delta);
        alpha += x[i] * P.a;
        g[0] += x[i] * P.t;
        g[1] += x[i] * P.d;
        g[2 + i] += P.a;
        H[0][0] += x[i] * P.tt;
        H[0][1] += x[i] * P.td;
        H[1][1] += x[i] * P.dd;
        H[0][2 + i] += P.t;
        H[1][2 + i] += P.d;
    }
    for (const MixturePair& p : pairs) {
        if (p.F == 0 || p.departure.power.empty())
            continue;
        const Partials D = partials(p.departure.residual(tau, delta), tau, delta);
        const std::size_t i = p.i, j = p.j;
        const double w = p.F, xx = x[i] * x[j] * w;
        alpha += xx * D.a;
        g[0] += xx * D.t;
        g[1] += xx * D.d;
        g[2 + i] += x[j] * w * D.a;
        g[2 + j] += x[i] * w * D.a;
        H[0][0] += xx * D.tt;
        H[0][1] += xx * D.td;
        H[1][1] += xx * D.dd;
        H[0][2 + i] += x[j] * w * D.t;
        H[0][2 + j] += x[i] * w * D.t;
        H[1][2 + i] += x[j] * w * D.d;
        H[1][2 + j] += x[i] * w * D.d;
        H[2 + i][2 + j] += w * D.a;
    }
    for (std::size_t a = 0; a < M; ++a)
        for (std::size_t b = 0; b < a; ++b)
            H[a][b] = H[b][a];

    // z as a function of w = (T, V, n_1..n_N): Jacobian J[k][a] and, through the mole fractions,
    // the composition parts of the second derivatives.
    double X[kMaxComponents][kMaxComponents]; // dx_k/dn_a
    for (std::size_t k = 0; k < N; ++k)
        for (std::size_t a = 0; a < N; ++a)
            X[k][a] = ((k == a ? 1.0 : 0.0) - x[k]) / ntot;
    double J[K][K] = {};
    J[0][0] = -tau / T;
    J[1][1] = -delta / V;
    for (std::size_t a = 0; a < N; ++a) {
        double sT = 0, sv = 0;
        for (std::size_t k = 0; k < N; ++k) {
            sT += red.dT[k] * X[k][a];
            sv += red.dv[k] * X[k][a];
        }
        J[0][2 + a] = sT / T;
        J[1][2 + a] = (red.v + ntot * sv) / V;
        for (std::size_t k = 0; k < N; ++k)
            J[2 + k][2 + a] = X[k][a];
    }
    double gJ[K] = {};
    for (std::size_t a = 0; a < M; ++a)
        for (std::size_t k = 0; k < M; ++k)
            gJ[a] += g[k] * J[k][a];
    // S[a][b] = sum_k g_k d2z_k/dw_a dw_b
    double S[K][K] = {};
    S[0][0] = g[0] * 2 * tau / (T * T);
    S[1][1] = g[1] * 2 * delta / (V * V);
    for (std::size_t a = 0; a < N; ++a) {
        S[0][2 + a] = S[2 + a][0] = -g[0] * J[0][2 + a] / T;
        S[1][2 + a] = S[2 + a][1] = -g[1] * J[1][2 + a] / V;
        for (std::size_t b = 0; b <= a; ++b) {
            double sx = 0, sT = 0, svx = 0, sv1 = 0, sv2 = 0;
            for (std::size_t k = 0; k < N; ++k) {
                const double zx =
                    (2 * x[k] - (k == a ? 1.0 : 0.0) - (k == b ? 1.0 : 0.0)) / (ntot * ntot);
                sx += g[2 + k] * zx;
                sT += red.dT[k] * zx;
                svx += red.dv[k] * zx;
                sv1 += red.dv[k] * (X[k][a] + X[k][b]);
                for (std::size_t l = 0; l < N; ++l) {
                    sT += red.d2T[k][l] * X[k][a] * X[l][b];
                    sv2 += red.d2v[k][l] * X[k][a] * X[l][b];
                }
            }
            const double tauAB = sT / T;
            const double deltaAB = (sv1 + ntot * sv2 + ntot * svx) / V;
            S[2 + a][2 + b] = S[2 + b][2 + a] = sx + g[0] * tauAB + g[1] * deltaAB;
        }
    }
    // F = ntot alpha: gradient and Hessian over w
    double Fw[K] = {}, Fww[K][K] = {};
    for (std::size_t a = 0; a < M; ++a) {
        const double ea = a >= 2 ? 1.0 : 0.0;
        Fw[a] = ea * alpha + ntot * gJ[a];
        for (std::size_t b = 0; b <= a; ++b) {
            const double eb = b >= 2 ? 1.0 : 0.0;
            double hjj = 0;
            for (std::size_t k = 0; k < M; ++k) {
                if (J[k][a] == 0)
                    continue;
                for (std::size_t l = 0; l < M; ++l)
                    hjj += H[k][l] * J[k][a] * J[l][b];
            }
            Fww[a][b] = Fww[b][a] = ea * gJ[b] + eb * gJ[a] + ntot * (hjj + S[a][b]);
        }
    }

    const double RT = R * T;
    out.T = T;
    out.V = V;
    out.n = n;
    out.p = RT * (ntot / V - Fw[1]);
    out.dpdT = R * (ntot / V - Fw[1]) - RT * Fww[0][1];
    out.dpdV = RT * (-ntot / (V * V) - Fww[1][1]);
    bool ok = finite(out.p) && finite(out.dpdT) && finite(out.dpdV);
    for (std::size_t a = 0; a < N; ++a) {
        out.dpdn[a] = RT * (1.0 / V - Fww[1][2 + a]);
        out.lnf[a] = std::log(n[a] * RT / V) + Fw[2 + a];
        out.dlnfdT[a] = 1.0 / T + Fww[0][2 + a];
        out.dlnfdV[a] = -1.0 / V + Fww[1][2 + a];
        ok = ok && finite(out.dpdn[a]) && finite(out.lnf[a]) && finite(out.dlnfdT[a]) &&
             finite(out.dlnfdV[a]);
        for (std::size_t b = 0; b < N; ++b) {
            out.dlnfdn[a][b] = (a == b ? 1.0 / n[a] : 0.0) + Fww[2 + a][2 + b];
            ok = ok && finite(out.dlnfdn[a][b]);
        }
    }
    return ok;
}

void MixtureModel::pressureTerms(double T, double rho, const Composition& x, double& m1,
                                 double& m2) const {
    const Reducing red = reducing(x);
    const double tau = red.T / T, delta = rho * red.v;
    m1 = m2 = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        const ResidualDerivs r = components[i].eos.residualForSolver(tau, delta);
        m1 += x[i] * r.m1;
        m2 += x[i] * r.m2;
    }
    for (const MixturePair& p : pairs) {
        if (p.F == 0 || p.departure.power.empty())
            continue;
        const ResidualDerivs r = p.departure.residualForSolver(tau, delta);
        const double w = x[p.i] * x[p.j] * p.F;
        m1 += w * r.m1;
        m2 += w * r.m2;
    }
}

double MixtureModel::density(double T, double p, const Composition& x, bool liquid) const {
    if (!(T > 0) || !(p > 0))
        return kMixtureNaN;
    // starting value of the liquid: ideal mixing of the components' saturated liquid volumes
    double vL = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        const MixtureComponent& c = components[i];
        vL += x[i] / c.rhoL(std::min(T, 0.98 * c.Tcrit));
    }
    const double rhoL = 1.0 / vL;
    const double RT = R * T;
    double lo = liquid ? 0.5 * rhoL : 0.0, hi = liquid ? 4.0 * rhoL : 1.2 * rhoL;
    double rho = liquid ? rhoL : std::min(p / RT, 0.5 * hi);
    for (int iter = 0; iter < 100; ++iter) {
        double m1 = 0, m2 = 0;
        pressureTerms(T, rho, x, m1, m2);
        const double f = rho * RT * (1 + m1) - p;
        const double dp = RT * (1 + m1 + m2);
        if (!finite(f) || !finite(dp)) {
            hi = rho;
            rho = 0.5 * (lo + hi);
            continue;
        }
        if (!(dp > 0)) {
            // on the unstable part of the isotherm: beyond the branch sought
            (liquid ? lo : hi) = rho;
            rho = 0.5 * (lo + hi);
            continue;
        }
        (f < 0 ? lo : hi) = rho;
        const double step = -f / dp;
        if (std::abs(step) <= 1e-13 * rho)
            return rho + step;
        double next = rho + step;
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (hi - lo <= 1e-14 * hi)
            return next;
        rho = next;
    }
    return kMixtureNaN;
}

double MixtureModel::residualEnthalpyRT(double T, double rho, const Composition& x) const {
    const Reducing red = reducing(x);
    const double tau = red.T / T, delta = rho * red.v;
    double s = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        const ResidualDerivs r = components[i].eos.residualForEnthalpy(tau, delta);
        s += x[i] * (r.t1 + r.m1);
    }
    for (const MixturePair& p : pairs) {
        if (p.F == 0 || p.departure.power.empty())
            continue;
        const ResidualDerivs r = p.departure.residualForEnthalpy(tau, delta);
        s += x[p.i] * x[p.j] * p.F * (r.t1 + r.m1);
    }
    return s;
}

double MixtureModel::idealEnthalpyRT(double T, const Composition& x) const {
    // RT of the gas law with the blend's gas constant; each component's ideal part at its own
    // tau_i = Tc_i/T, weighted with its own gas constant
    double s = 1.0;
    for (std::size_t i = 0; i < size(); ++i) {
        const HelmholtzEos& e = components[i].eos;
        s += x[i] * (e.R / R) * e.idealTauDeriv(idealPartTemperature(e) / T);
    }
    return s;
}

HelmholtzEos MixtureModel::fixedComposition(const Composition& x) const {
    const Reducing red = reducing(x);
    HelmholtzEos out;
    out.Tr = red.T;
    out.Tc = red.T;
    out.rhor = 1.0 / red.v;
    out.R = R;
    IdealPart& ip = out.ideal;
    ip.Tr = red.T;
    auto addPower = [&](const PowerTerm& t, double scale) {
        for (PowerTerm& o : out.power)
            if (o.d == t.d && o.t == t.t && o.l == t.l) {
                o.n += scale * t.n;
                return;
            }
        PowerTerm s = t;
        s.n *= scale;
        out.power.push_back(s);
    };
    for (std::size_t i = 0; i < size(); ++i) {
        const HelmholtzEos& e = components[i].eos;
        out.M += x[i] * e.M;
        for (const PowerTerm& t : e.power)
            addPower(t, x[i]);
        for (const Lemmon2005Term& t : e.lemmon2005) {
            if (t.m == 0) {
                addPower({t.n, t.d, t.t, t.l}, x[i]);
            } else {
                Lemmon2005Term s = t;
                s.n *= x[i];
                out.lemmon2005.push_back(s);
            }
        }
        for (GaussianTerm t : e.gaussian) {
            t.n *= x[i];
            out.gaussian.push_back(t);
        }
        for (GaoBTerm t : e.gaoB) {
            t.n *= x[i];
            out.gaoB.push_back(t);
        }
        for (NonAnalyticTerm t : e.nonAnalytic) {
            t.n *= x[i];
            out.nonAnalytic.push_back(t);
        }
        // The ideal part of each component in its own tau_i = r tau, r = Tc_i/Tr (its file's
        // critical temperature, not its equation's reducing one), and delta_i = delta rhor/rhor_i
        // (constants go into a1; they leave enthalpies unchanged), weighted with the component's
        // own gas constant, w = x_i R_i/R. This is the multi-fluid model as its reference
        // implementation evaluates it; where Tc_i differs from the reducing temperature (R134a,
        // R1234ze(E)) the component's ideal part sits at a slightly shifted temperature.
        const IdealPart& c = e.ideal;
        const double r = idealPartTemperature(e) / red.T;
        // the component's cp0 terms are written in its own temperature Tr_i/tau_i = T/q
        const double q = idealPartTemperature(e) / e.Tr;
        const double w = x[i] * e.R / R;
        ip.leadA1 += w * (c.leadA1 + c.logTau * std::log(r)) +
                     x[i] * (std::log(x[i]) + std::log(out.rhor / e.rhor));
        ip.leadA2 += w * c.leadA2 * r;
        ip.logTau += w * c.logTau;
        for (std::size_t k = 0; k < c.powN.size(); ++k) {
            ip.powN.push_back(w * c.powN[k] * std::pow(r, c.powT[k]));
            ip.powT.push_back(c.powT[k]);
        }
        for (std::size_t k = 0; k < c.peN.size(); ++k) {
            ip.peN.push_back(w * c.peN[k]);
            ip.peT.push_back(c.peT[k] * r);
        }
        for (std::size_t k = 0; k < c.cpC.size(); ++k) {
            ip.cpC.push_back(w * c.cpC[k] * std::pow(q, -c.cpT[k]));
            ip.cpT.push_back(c.cpT[k]);
            ip.cpT0.push_back(c.cpT0[k] * q);
        }
    }
    for (const MixturePair& p : pairs) {
        if (p.F == 0)
            continue;
        for (const PowerTerm& t : p.departure.power)
            addPower(t, x[p.i] * x[p.j] * p.F);
    }
    out.finish();
    return out;
}

} // namespace kv::refprops
