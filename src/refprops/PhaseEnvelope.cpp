#include "refprops/PhaseEnvelope.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace kv::refprops {

namespace {

constexpr std::size_t kEnvelopeVars = PhaseEquilibrium::kMaxVars;
constexpr std::size_t kNone = PhaseEnvelope::npos;
constexpr double kMaxStep = 0.03; // largest change of any ln variable from node to node
constexpr std::size_t kMaxNodes = 4000;

void toX(const SaturationPoint& s, std::size_t n, double* X) {
    X[0] = std::log(s.T);
    X[1] = std::log(s.rhoBulk);
    X[2] = std::log(s.rhoIncipient);
    for (std::size_t i = 0; i < n; ++i)
        X[3 + i] = s.lnK[i];
}

SaturationPoint fromX(const double* X, std::size_t n) {
    SaturationPoint s;
    s.T = std::exp(X[0]);
    s.rhoBulk = std::exp(X[1]);
    s.rhoIncipient = std::exp(X[2]);
    for (std::size_t i = 0; i < n; ++i)
        s.lnK[i] = X[3 + i];
    return s;
}

// bubble side: the bulk phase is the denser one
double sideOf(const SaturationPoint& s) {
    return std::log(s.rhoBulk / s.rhoIncipient);
}

} // namespace

PhaseEnvelope::PhaseEnvelope(const PhaseEquilibrium& eq, double Tmin) : Tmin_(Tmin) {
    trace(eq);
    makeBranches();
}

void PhaseEnvelope::trace(const PhaseEquilibrium& eq) {
    const std::size_t N = eq.size(), M = N + 3;
    using Constraint = PhaseEquilibrium::Constraint;
    SaturationPoint s;
    Constraint constraint{Constraint::Kind::Temperature, 0, Tmin_};
    double dXdS[kEnvelopeVars];
    if (!eq.solveFromScratch(s, true, constraint) || !eq.solve(s, constraint, dXdS))
        throw std::runtime_error("no bubble point at the lowest temperature");
    Node first;
    first.s = s;
    std::copy(dXdS, dXdS + M, first.dXdT);
    nodes_.push_back(first);

    double X[kEnvelopeVars] = {}, t[kEnvelopeVars] = {};
    toX(s, N, X);
    double tmax = 0;
    for (std::size_t j = 0; j < M; ++j)
        tmax = std::max(tmax, std::abs(dXdS[j]));
    for (std::size_t j = 0; j < M; ++j)
        t[j] = dXdS[j] / tmax; // towards rising temperature
    double L = 0.01;
    bool dewSide = false;
    while (true) {
        if (nodes_.size() > kMaxNodes || L < 1e-9)
            throw std::runtime_error("the phase envelope could not be traced");
        // hold fixed the variable that changes fastest along the curve: ln T or an ln K (a
        // density would let the iteration slide onto the trivial solution near the critical point)
        std::size_t k = 0;
        for (std::size_t j = 3; j < M; ++j)
            if (std::abs(t[j]) > std::abs(t[k]))
                k = j;
        double pred[kEnvelopeVars] = {};
        // ln T and the ln K move by L at most, the densities by 0.2
        double tmaxAll = std::abs(t[0]);
        for (std::size_t j = 3; j < M; ++j)
            tmaxAll = std::max(tmaxAll, std::abs(t[j]));
        const double tRho = std::max(std::abs(t[1]), std::abs(t[2]));
        const double step = std::min(L / tmaxAll, 0.2 / tRho);
        for (std::size_t j = 0; j < M; ++j)
            pred[j] = X[j] + step * t[j];
        SaturationPoint next = fromX(pred, N);
        next.p = nodes_.back().s.p;
        Constraint sp{Constraint::Kind::Variable, k, pred[k]};
        int iterations = 0;
        double dn[kEnvelopeVars] = {};
        bool ok = eq.solve(next, sp, dn, &iterations);
        double Xn[kEnvelopeVars] = {};
        if (ok) {
            toX(next, N, Xn);
            double jump = 0;
            for (std::size_t j = 0; j < M; ++j)
                jump = std::max(jump, std::abs(Xn[j] - pred[j]));
            ok = jump <= 0.5 * step * tmaxAll + 1e-12; // not a solution on some other curve
        }
        if (!ok) {
            L *= 0.5;
            continue;
        }
        // derivatives along the curve, oriented the way the trace goes
        double dmax = 0, dot = 0;
        for (std::size_t j = 0; j < M; ++j)
            dmax = std::max(dmax, std::abs(dn[j]));
        for (std::size_t j = 0; j < M; ++j)
            dot += dn[j] * t[j];
        const double sign = dot < 0 ? -1.0 : 1.0;
        for (std::size_t j = 0; j < M; ++j)
            t[j] = sign * dn[j] / dmax;
        Node node;
        node.s = next;
        for (std::size_t j = 0; j < M; ++j)
            node.dXdT[j] = dn[j] / dn[0]; // infinite where T turns; interpolation checks
        dewSide = dewSide || sideOf(next) < 0;
        nodes_.push_back(node);
        std::copy(Xn, Xn + M, X);
        if (dewSide && next.T <= Tmin_) {
            // the last node exactly at Tmin, started between the two last nodes
            const std::size_t b = nodes_.size() - 1;
            const Node& a = nodes_[b - 1];
            const double f =
                (std::log(Tmin_) - std::log(a.s.T)) / (std::log(next.T) - std::log(a.s.T));
            double Xa[kEnvelopeVars], Xs[kEnvelopeVars];
            toX(a.s, N, Xa);
            for (std::size_t j = 0; j < M; ++j)
                Xs[j] = Xa[j] + f * (X[j] - Xa[j]);
            SaturationPoint last = fromX(Xs, N);
            Constraint sT{Constraint::Kind::Temperature, 0, Tmin_};
            double dl[kEnvelopeVars];
            if (!eq.solve(last, sT, dl) || sideOf(last) > 0)
                throw std::runtime_error("no dew point at the lowest temperature");
            nodes_.back().s = last;
            std::copy(dl, dl + M, nodes_.back().dXdT);
            locateCritical(eq);
            break;
        }
        if (!dewSide && next.T > 3.0 * nodes_.front().s.T)
            throw std::runtime_error("the bubble line does not reach a critical point");
        if (iterations <= 3)
            L = std::min(1.5 * L, kMaxStep);
        else if (iterations >= 6)
            L *= 0.6;
    }
}

void PhaseEnvelope::locateCritical(const PhaseEquilibrium& eq) {
    // Solutions at the gaps ln(rho_bulk/rho_incipient) = 2D, D, -D, -2D on either side of the
    // critical point, where the equations are still well-conditioned; the quartic through them
    // gives the critical point at gap 0 (where the phases become one and all ln K vanish).
    const std::size_t N = eq.size(), M = N + 3;
    std::size_t first = 0; // first node on the dew side
    while (first < nodes_.size() && sideOf(nodes_[first].s) > 0)
        ++first;
    if (first == 0 || first >= nodes_.size())
        throw std::runtime_error("the phase envelope has no critical point");
    using Constraint = PhaseEquilibrium::Constraint;
    for (double D : {0.005, 0.01, 0.02, 0.04}) {
        const double gaps[4] = {2 * D, D, -D, -2 * D};
        SaturationPoint sol[4];
        bool ok = true;
        for (int q = 0; q < 4 && ok; ++q) {
            // start between the nodes around the gap (the gap falls along the trace)
            std::size_t i = 0;
            while (i + 2 < nodes_.size() && sideOf(nodes_[i + 1].s) > gaps[q])
                ++i;
            double Xa[kEnvelopeVars] = {}, Xb[kEnvelopeVars] = {}, Xs[kEnvelopeVars] = {};
            toX(nodes_[i].s, N, Xa);
            toX(nodes_[i + 1].s, N, Xb);
            const double ga = Xa[1] - Xa[2], gb = Xb[1] - Xb[2];
            const double f = ga != gb ? (gaps[q] - ga) / (gb - ga) : 0.5;
            for (std::size_t j = 0; j < M; ++j)
                Xs[j] = Xa[j] + f * (Xb[j] - Xa[j]);
            sol[q] = fromX(Xs, N);
            sol[q].p = nodes_[i].s.p;
            ok = eq.solve(sol[q], Constraint{Constraint::Kind::Gap, 0, gaps[q]}) &&
                 (q < 2) == (sideOf(sol[q]) > 0);
        }
        if (!ok)
            continue;
        // Lagrange weights at 0 for the nodes -2D, -D, D, 2D (symmetric)
        const double w[4] = {-1.0 / 6, 2.0 / 3, 2.0 / 3, -1.0 / 6};
        double lnT = 0, lnp = 0, lnrho = 0;
        for (int q = 0; q < 4; ++q) {
            lnT += w[q] * std::log(sol[q].T);
            lnp += w[q] * std::log(sol[q].p);
            lnrho += w[q] * 0.5 * std::log(sol[q].rhoBulk * sol[q].rhoIncipient);
        }
        Tc_ = std::exp(lnT);
        pc_ = std::exp(lnp);
        rhoc_ = std::exp(lnrho);
        // the band: 2D, D, critical point, -D, -2D
        const int order[5] = {0, 1, -1, 2, 3};
        for (int k = 0; k < 5; ++k) {
            double* x = bandX_[k];
            if (order[k] < 0) {
                bandGap_[k] = 0;
                x[0] = lnT;
                x[1] = x[2] = lnrho;
                for (std::size_t i = 0; i < N; ++i)
                    x[3 + i] = 0;
                x[kEnvelopeVars] = lnp;
            } else {
                const SaturationPoint& p = sol[order[k]];
                bandGap_[k] = gaps[order[k]];
                toX(p, N, x);
                x[kEnvelopeVars] = std::log(p.p);
            }
        }
        hasBand_ = true;
        // the trace's nodes inside the band give way to the four solutions
        std::vector<Node> kept;
        bool inserted = false;
        for (const Node& n : nodes_) {
            const double g = sideOf(n.s);
            if (std::abs(g) < 2 * D)
                continue;
            if (!inserted && g < 0) {
                for (int q = 0; q < 4; ++q) {
                    Node c;
                    c.s = sol[q];
                    double d[kEnvelopeVars];
                    if (eq.solve(c.s, Constraint{Constraint::Kind::Temperature, 0, sol[q].T}, d))
                        std::copy(d, d + M, c.dXdT);
                    else
                        std::fill(c.dXdT, c.dXdT + M, std::numeric_limits<double>::infinity());
                    kept.push_back(c);
                }
                inserted = true;
            }
            kept.push_back(n);
        }
        nodes_ = std::move(kept);
        return;
    }
    // no refinement possible: the point between the two nodes where the phases meet
    const Node &a = nodes_[first - 1], &b = nodes_[first];
    const double f = sideOf(a.s) / (sideOf(a.s) - sideOf(b.s));
    Tc_ = std::exp((1 - f) * std::log(a.s.T) + f * std::log(b.s.T));
    pc_ = std::exp((1 - f) * std::log(a.s.p) + f * std::log(b.s.p));
    rhoc_ = std::exp((1 - f) * std::log(a.s.rhoBulk) + f * std::log(b.s.rhoBulk));
}

bool PhaseEnvelope::nearCritical(bool bubble, bool byPressure, double value,
                                 SaturationPoint& out) const {
    if (!hasBand_ || !(value > 0))
        return false;
    const std::size_t col = byPressure ? kEnvelopeVars : 0;
    // value of column c of the quartic through the band at gap g
    auto at = [&](std::size_t c, double g) {
        double sum = 0;
        for (int k = 0; k < 5; ++k) {
            double w = 1;
            for (int m = 0; m < 5; ++m)
                if (m != k)
                    w *= (g - bandGap_[m]) / (bandGap_[k] - bandGap_[m]);
            sum += w * bandX_[k][c];
        }
        return sum;
    };
    const double target = std::log(value);
    // the bubble side lies at positive gaps up to D, the dew side at negative ones
    double lo = 0, hi = bubble ? bandGap_[1] : bandGap_[3];
    double flo = at(col, lo) - target, fhi = at(col, hi) - target;
    if (flo == 0)
        hi = lo;
    else if (!(flo * fhi <= 0))
        return false;
    for (int iter = 0; iter < 200 && std::abs(hi - lo) > 1e-16; ++iter) {
        const double mid = 0.5 * (lo + hi);
        const double fm = at(col, mid) - target;
        if ((fm < 0) == (flo < 0)) {
            lo = mid;
            flo = fm;
        } else {
            hi = mid;
        }
    }
    const double g = std::abs(hi) > 0 ? hi : (bubble ? 1e-12 : -1e-12);
    double X[kEnvelopeVars] = {};
    for (std::size_t c = 0; c < kEnvelopeVars; ++c)
        X[c] = at(c, g);
    out = fromX(X, kMaxComponents);
    out.p = std::exp(at(kEnvelopeVars, g));
    if (byPressure)
        out.p = value;
    else
        out.T = value;
    return true;
}

void PhaseEnvelope::makeBranches() {
    if (!(Tc_ > 0))
        throw std::runtime_error("no critical point found");
    firstDew_ = 0;
    while (firstDew_ < nodes_.size() && sideOf(nodes_[firstDew_].s) > 0)
        ++firstDew_;
    if (firstDew_ == 0 || firstDew_ >= nodes_.size())
        throw std::runtime_error("the phase envelope has no dew line");
    auto rising = [&](std::size_t from, int step, std::size_t stop, bool byP) {
        std::size_t last = from;
        for (std::size_t i = from; i != stop;
             i = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) + step)) {
            const std::size_t j = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) + step);
            if (j == stop)
                break;
            const double a = byP ? nodes_[i].s.p : nodes_[i].s.T;
            const double b = byP ? nodes_[j].s.p : nodes_[j].s.T;
            if (!(b > a))
                break;
            last = j;
        }
        return last;
    };
    const std::size_t end = nodes_.size() - 1;
    bubbleT_ = {0, rising(0, 1, firstDew_, false), 1};
    bubbleP_ = {0, rising(0, 1, firstDew_, true), 1};
    dewT_ = {end, rising(end, -1, firstDew_ - 1, false), -1};
    dewP_ = {end, rising(end, -1, firstDew_ - 1, true), -1};
}

const PhaseEnvelope::Branch& PhaseEnvelope::branch(bool bubble, bool byPressure) const {
    return bubble ? (byPressure ? bubbleP_ : bubbleT_) : (byPressure ? dewP_ : dewT_);
}

namespace {
bool reachesCritical(const PhaseEnvelope::Branch& br, std::size_t firstDew) {
    return br.step > 0 ? br.last + 1 == firstDew : br.last == firstDew;
}
} // namespace

double PhaseEnvelope::branchTmax(bool bubble, bool byPressure) const {
    const Branch& br = branch(bubble, byPressure);
    const double end = nodes_[br.last].s.T;
    if (reachesCritical(br, firstDew_))
        return Tc_;
    return std::min(end, Tc_); // the dew line may go on beyond Tc: the calls stop there
}

double PhaseEnvelope::branchPmax(bool bubble, bool byPressure) const {
    const Branch& br = branch(bubble, byPressure);
    return reachesCritical(br, firstDew_) ? pc_ : nodes_[br.last].s.p;
}

bool PhaseEnvelope::bracket(bool bubble, bool byPressure, double value, std::size_t& a,
                            std::size_t& b) const {
    const Branch& br = branch(bubble, byPressure);
    auto at = [&](std::size_t i) { return byPressure ? nodes_[i].s.p : nodes_[i].s.T; };
    if (!(value >= at(br.first)))
        return false;
    for (std::size_t i = br.first; i != br.last;
         i = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) + br.step)) {
        const std::size_t j = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) + br.step);
        if (value <= at(j)) {
            a = i;
            b = j;
            return true;
        }
    }
    const double top = byPressure ? branchPmax(bubble, true) : branchTmax(bubble, false);
    if (value <= top && reachesCritical(br, firstDew_)) {
        a = br.last;
        b = kNone; // between the last node and the critical point
        return true;
    }
    return false;
}

SaturationPoint PhaseEnvelope::interpolate(std::size_t a, std::size_t b, double lnT) const {
    double Xa[kEnvelopeVars], Xb[kEnvelopeVars], X[kEnvelopeVars];
    toX(nodes_[a].s, kMaxComponents, Xa);
    double pb;
    if (b == kNone) {
        // the critical point: one phase, K = 1
        Xb[0] = std::log(Tc_);
        Xb[1] = Xb[2] = std::log(rhoc_);
        for (std::size_t i = 0; i < kMaxComponents; ++i)
            Xb[3 + i] = 0;
        pb = pc_;
    } else {
        toX(nodes_[b].s, kMaxComponents, Xb);
        pb = nodes_[b].s.p;
    }
    const double h = Xb[0] - Xa[0];
    const double t = h != 0 ? (lnT - Xa[0]) / h : 0.0;
    const double h00 = (1 + 2 * t) * (1 - t) * (1 - t), h10 = t * (1 - t) * (1 - t);
    const double h01 = t * t * (3 - 2 * t), h11 = t * t * (t - 1);
    for (std::size_t j = 0; j < kEnvelopeVars; ++j) {
        const double da = nodes_[a].dXdT[j];
        const double db = b == kNone ? HUGE_VAL : nodes_[b].dXdT[j];
        // cubic where the slopes fit the step (not next to a turning point of T)
        const double span = 4 * std::abs(Xb[j] - Xa[j]) + 1e-3;
        if (std::isfinite(da) && std::isfinite(db) && std::abs(h * da) <= span &&
            std::abs(h * db) <= span)
            X[j] = h00 * Xa[j] + h10 * h * da + h01 * Xb[j] + h11 * h * db;
        else
            X[j] = Xa[j] + t * (Xb[j] - Xa[j]);
    }
    SaturationPoint s = fromX(X, kMaxComponents);
    s.T = std::exp(lnT);
    s.p = std::exp(std::log(nodes_[a].s.p) + t * (std::log(pb) - std::log(nodes_[a].s.p)));
    return s;
}

bool PhaseEnvelope::start(bool bubble, bool byPressure, double value, SaturationPoint& out) const {
    std::size_t a = 0, b = 0;
    if (!bracket(bubble, byPressure, value, a, b))
        return false;
    double lnT = std::log(value);
    if (byPressure) {
        // ln T about linear in ln p between neighbouring nodes
        const double pa = nodes_[a].s.p, pb = b == kNone ? pc_ : nodes_[b].s.p;
        const double Ta = nodes_[a].s.T, Tb = b == kNone ? Tc_ : nodes_[b].s.T;
        const double f = pb != pa ? std::log(value / pa) / std::log(pb / pa) : 0.0;
        lnT = std::log(Ta) + f * std::log(Tb / Ta);
    }
    out = interpolate(a, b, lnT);
    return true;
}

} // namespace kv::refprops
