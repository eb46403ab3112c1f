#include "refprops/PhaseEquilibrium.h"

#include <algorithm>
#include <cmath>

#include "refprops/LinearSolve.h"

namespace kv::refprops {

namespace {

constexpr std::size_t kVars = PhaseEquilibrium::kMaxVars;

} // namespace

PhaseEquilibrium::PhaseEquilibrium(const MixtureModel& model, const Composition& z)
    : model_(model), z_(z) {}

Composition PhaseEquilibrium::incipient(const SaturationPoint& s) const {
    Composition y{};
    double sum = 0;
    for (std::size_t i = 0; i < size(); ++i)
        sum += y[i] = z_[i] * std::exp(s.lnK[i]);
    for (std::size_t i = 0; i < size(); ++i)
        y[i] /= sum;
    return y;
}

bool PhaseEquilibrium::residual(const double* X, const Constraint& constraint, double pScale,
                                double* F, double* J, SaturationPoint* out) const {
    const std::size_t N = size(), M = N + 3;
    const double T = std::exp(X[0]), rho1 = std::exp(X[1]), rho2 = std::exp(X[2]);
    const double V1 = 1.0 / rho1, V2 = 1.0 / rho2;
    Composition y{};
    double sumY = 0;
    for (std::size_t i = 0; i < N; ++i)
        sumY += y[i] = z_[i] * std::exp(X[3 + i]);
    PhaseState A, B;
    if (!model_.phase(T, V1, z_, A) || !model_.phase(T, V2, y, B))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        F[i] = B.lnf[i] - A.lnf[i];
        double* row = J + i * M;
        row[0] = T * (B.dlnfdT[i] - A.dlnfdT[i]);
        row[1] = V1 * A.dlnfdV[i];
        row[2] = -V2 * B.dlnfdV[i];
        for (std::size_t j = 0; j < N; ++j)
            row[3 + j] = B.dlnfdn[i][j] * y[j];
    }
    double* row = J + N * M;
    F[N] = (B.p - A.p) / pScale;
    row[0] = T * (B.dpdT - A.dpdT) / pScale;
    row[1] = V1 * A.dpdV / pScale;
    row[2] = -V2 * B.dpdV / pScale;
    for (std::size_t j = 0; j < N; ++j)
        row[3 + j] = B.dpdn[j] * y[j] / pScale;
    row = J + (N + 1) * M;
    F[N + 1] = sumY - 1.0;
    row[0] = row[1] = row[2] = 0;
    for (std::size_t j = 0; j < N; ++j)
        row[3 + j] = y[j];
    row = J + (N + 2) * M;
    std::fill(row, row + M, 0.0);
    switch (constraint.kind) {
    case Constraint::Kind::Temperature:
        F[N + 2] = X[0] - std::log(constraint.value);
        row[0] = 1;
        break;
    case Constraint::Kind::Variable:
        F[N + 2] = X[constraint.index] - constraint.value;
        row[constraint.index] = 1;
        break;
    case Constraint::Kind::Gap:
        F[N + 2] = X[1] - X[2] - constraint.value;
        row[1] = 1;
        row[2] = -1;
        break;
    case Constraint::Kind::Pressure:
        // the pressure of the less dense phase: a liquid's hardly depends on its density's last
        // digits
        if (rho1 <= rho2 * sumY) {
            F[N + 2] = (A.p - constraint.value) / constraint.value;
            row[0] = T * A.dpdT / constraint.value;
            row[1] = -V1 * A.dpdV / constraint.value;
        } else {
            F[N + 2] = (B.p - constraint.value) / constraint.value;
            row[0] = T * B.dpdT / constraint.value;
            row[2] = -V2 * B.dpdV / constraint.value;
            for (std::size_t j = 0; j < N; ++j)
                row[3 + j] = B.dpdn[j] * y[j] / constraint.value;
        }
        break;
    }
    if (out) {
        out->T = T;
        out->p = rho1 <= rho2 * sumY ? A.p : B.p;
        out->rhoBulk = rho1;
        out->rhoIncipient = rho2 * sumY;
        for (std::size_t i = 0; i < N; ++i)
            out->lnK[i] = X[3 + i];
    }
    for (std::size_t k = 0; k < M; ++k)
        if (!std::isfinite(F[k]))
            return false;
    return true;
}

bool PhaseEquilibrium::solve(SaturationPoint& s, const Constraint& constraint, double* dXdS,
                             int* iterations) const {
    const std::size_t N = size(), M = N + 3;
    if (constraint.kind == Constraint::Kind::Variable && constraint.index >= M)
        return false;
    if ((constraint.kind == Constraint::Kind::Temperature ||
         constraint.kind == Constraint::Kind::Pressure) &&
        !(constraint.value > 0))
        return false;
    double X[kVars];
    if (!(s.T > 0) || !(s.rhoBulk > 0) || !(s.rhoIncipient > 0))
        return false;
    X[0] = std::log(s.T);
    X[1] = std::log(s.rhoBulk);
    X[2] = std::log(s.rhoIncipient);
    for (std::size_t i = 0; i < N; ++i)
        X[3 + i] = s.lnK[i];
    const double pScale = model_.R * s.T * std::min(s.rhoBulk, s.rhoIncipient);
    double F[kVars], J[kVars * kVars];
    SaturationPoint out;
    if (!residual(X, constraint, pScale, F, J, &out))
        return false;
    double prevSize = 1;
    for (int iter = 0; iter < 60; ++iter) {
        if (iterations)
            *iterations = iter + 1;
        double step[kVars];
        for (std::size_t k = 0; k < M; ++k)
            step[k] = -F[k];
        if (!solveLinear(J, step, M))
            return false;
        // bounded steps keep the iterate on its branch
        double scale = 1;
        auto limit = [&](double d, double maxStep) {
            if (std::abs(d) * scale > maxStep)
                scale = maxStep / std::abs(d);
        };
        limit(step[0], 0.05);
        limit(step[1], 0.5);
        limit(step[2], 0.5);
        for (std::size_t i = 0; i < N; ++i)
            limit(step[3 + i], 1.0);
        double size = 0, resid = 0;
        for (std::size_t k = 0; k < M; ++k) {
            size = std::max(size, std::abs(step[k]));
            resid = std::max(resid, std::abs(F[k]));
        }
        // Quadratic convergence leaves an error of about size^3 / prevSize^2 after this step:
        // below rounding, this step is the last. Where the equations are nearly singular
        // (next to the critical point) the steps stop shrinking at the level rounding allows:
        // residuals at rounding level then are convergence.
        const double error = iter == 0 ? size * size : size * size * size / (prevSize * prevSize);
        const bool converged = size < 1e-13 || error < 1e-16 ||
                               (iter > 0 && resid < 1e-12 && size < 1e-5 && size > 0.5 * prevSize);
        prevSize = size;
        double trial[kVars];
        bool ok = false;
        for (int half = 0; half < 30 && !ok; ++half) {
            for (std::size_t k = 0; k < M; ++k)
                trial[k] = X[k] + scale * step[k];
            ok = residual(trial, constraint, pScale, F, J, &out);
            if (!ok)
                scale *= 0.5;
        }
        if (!ok)
            return false;
        std::copy(trial, trial + M, X);
        if (scale == 1 && converged) {
            double worst = 0;
            for (std::size_t k = 0; k < M; ++k)
                worst = std::max(worst, std::abs(F[k]));
            if (worst > 1e-9)
                return false;
            double maxLnK = 0;
            for (std::size_t i = 0; i < N; ++i)
                maxLnK = std::max(maxLnK, std::abs(out.lnK[i]));
            if (maxLnK < 1e-7 && std::abs(X[1] - X[2]) < 1e-6)
                return false; // both phases the same
            if (dXdS) {
                for (std::size_t k = 0; k < M; ++k)
                    dXdS[k] = k + 1 == M ? 1.0 : 0.0;
                if (!solveLinear(J, dXdS, M))
                    return false;
            }
            s = out;
            return true;
        }
    }
    return false;
}

double PhaseEquilibrium::wilsonLnK(std::size_t i, double T, double p) const {
    const MixtureComponent& c = model_.components[i];
    return std::log(c.pcrit / p) + 5.373 * (1.0 + c.omega) * (1.0 - c.Tcrit / T);
}

bool PhaseEquilibrium::wilsonStart(SaturationPoint& s, bool bubble,
                                   const Constraint& constraint) const {
    const std::size_t N = size();
    // sum z K (bubble) or sum z / K (dew) at (T, p); K = y/x of Wilson's correlation
    auto lnSum = [&](double T, double p) {
        double sum = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const double lk = wilsonLnK(i, T, p);
            sum += z_[i] * std::exp(bubble ? lk : -lk);
        }
        return std::log(sum);
    };
    if (constraint.kind == Constraint::Kind::Temperature) {
        s.T = constraint.value;
        s.p = bubble ? std::exp(lnSum(s.T, 1.0)) : std::exp(-lnSum(s.T, 1.0));
    } else if (constraint.kind == Constraint::Kind::Pressure) {
        s.p = constraint.value;
        // K rises with T: bisection on ln T
        double lo = std::log(20.0), hi = std::log(3000.0);
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (lo + hi);
            const double g = lnSum(std::exp(mid), s.p);
            ((bubble ? g < 0 : g > 0) ? lo : hi) = mid;
        }
        s.T = std::exp(0.5 * (lo + hi));
    } else {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        const double lk = wilsonLnK(i, s.T, s.p);
        s.lnK[i] = bubble ? lk : -lk;
    }
    return std::isfinite(s.T) && std::isfinite(s.p) && s.p > 0;
}

bool PhaseEquilibrium::solveFromScratch(SaturationPoint& s, bool bubble,
                                        const Constraint& constraint) const {
    if (constraint.kind == Constraint::Kind::Variable || constraint.kind == Constraint::Kind::Gap ||
        !wilsonStart(s, bubble, constraint))
        return false;
    const std::size_t N = size();
    // Successive substitution: phase densities at (T, p), K from the fugacity coefficients,
    // then p (or T) from the sum of the incipient phase's fractions.
    for (int iter = 0; iter < 200; ++iter) {
        const Composition y = incipient(s);
        const double rb = model_.density(s.T, s.p, z_, bubble);
        const double ri = model_.density(s.T, s.p, y, !bubble);
        if (!std::isfinite(rb) || !std::isfinite(ri))
            return false;
        PhaseState A, B;
        if (!model_.phase(s.T, 1.0 / rb, z_, A) || !model_.phase(s.T, 1.0 / ri, y, B))
            return false;
        s.rhoBulk = rb;
        s.rhoIncipient = ri;
        double change = 0, sum = 0, dsum = 0;
        for (std::size_t i = 0; i < N; ++i) {
            // ln phi = ln f - ln(x p); K of the incipient phase = phi_bulk / phi_incipient
            const double lnPhiBulk = A.lnf[i] - std::log(z_[i] * s.p);
            const double lnPhiInc = B.lnf[i] - std::log(y[i] * s.p);
            const double lk = lnPhiBulk - lnPhiInc;
            change = std::max(change, std::abs(lk - s.lnK[i]));
            s.lnK[i] = lk;
            const double k = z_[i] * std::exp(lk);
            sum += k;
            // d ln K / dT of Wilson's correlation, sign of the incipient phase
            const MixtureComponent& c = model_.components[i];
            dsum += k * (bubble ? 1.0 : -1.0) * 5.373 * (1.0 + c.omega) * c.Tcrit / (s.T * s.T);
        }
        const double lnS = std::log(sum);
        if (!std::isfinite(lnS))
            return false;
        if (constraint.kind == Constraint::Kind::Temperature) {
            // K of the incipient phase goes as p^-1 (bubble) or p (dew)
            s.p *= bubble ? sum : 1.0 / sum;
        } else {
            const double slope = dsum / sum;
            double dT = -lnS / slope;
            dT = std::clamp(dT, -0.1 * s.T, 0.1 * s.T);
            s.T += dT;
        }
        if ((std::abs(lnS) < 1e-3 && change < 1e-3 && iter >= 2) || (iter > 40 && change < 1e-2))
            break;
    }
    return solve(s, constraint);
}

double PhaseEquilibrium::fugacityResidual(const SaturationPoint& s) const {
    const Composition y = incipient(s);
    PhaseState A, B;
    if (!model_.phase(s.T, 1.0 / s.rhoBulk, z_, A) ||
        !model_.phase(s.T, 1.0 / s.rhoIncipient, y, B))
        return HUGE_VAL;
    double worst = 0;
    for (std::size_t i = 0; i < size(); ++i)
        worst = std::max(worst, std::abs(B.lnf[i] - A.lnf[i]));
    return worst;
}

double PhaseEquilibrium::pressureResidual(const SaturationPoint& s) const {
    const Composition y = incipient(s);
    PhaseState A, B;
    if (!model_.phase(s.T, 1.0 / s.rhoBulk, z_, A) ||
        !model_.phase(s.T, 1.0 / s.rhoIncipient, y, B))
        return HUGE_VAL;
    return std::abs(B.p - A.p) / std::abs(A.p);
}

} // namespace kv::refprops
