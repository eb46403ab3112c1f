#pragma once
// The phase envelope of a blend: saturation points traced from the bubble point at the lowest
// temperature up the bubble line, through the critical point and down the dew line (Michelsen's
// continuation: each step is predicted from the last point's derivatives along the curve, and
// the quantity held fixed is the one that changes fastest, so the trace passes the critical
// point and the turning points of T and p). It locates the critical point and gives the
// starting values of every later equilibrium calculation.
#include <cstddef>
#include <vector>

#include "refprops/PhaseEquilibrium.h"

namespace kv::refprops {

class PhaseEnvelope {
public:
    struct Node {
        SaturationPoint s;
        double dXdT[PhaseEquilibrium::kMaxVars] = {}; // derivatives along the curve by ln T
    };

    // Traces the envelope; throws std::runtime_error when it cannot.
    PhaseEnvelope(const PhaseEquilibrium& eq, double Tmin);

    double Tc() const { return Tc_; }
    double pc() const { return pc_; }
    double rhoc() const { return rhoc_; }
    double Tmin() const { return Tmin_; }
    const std::vector<Node>& nodes() const { return nodes_; }

    // The part of the curve a call works on: the bubble line from Tmin up to where T or p stop
    // rising (the critical point, or its highest pressure), and the dew line from Tmin up to the
    // critical point (by pressure) or to Tc (by temperature).
    struct Branch {
        std::size_t first = 0, last = 0; // node indices, first at Tmin
        int step = 1;                    // +1 along the bubble line, -1 along the dew line
    };
    const Branch& branch(bool bubble, bool byPressure) const;
    // Highest temperature and pressure of a branch (its end, or Tc/pc at the critical point).
    double branchTmax(bool bubble, bool byPressure) const;
    double branchPmax(bool bubble, bool byPressure) const;

    // Starting value of a saturation point on a branch at temperature T or pressure p; false
    // outside the branch.
    bool start(bool bubble, bool byPressure, double value, SaturationPoint& out) const;
    // The neighbouring nodes on a branch around the value: the bracket of the fallback iteration.
    // b is npos between the branch's last node and the critical point.
    bool bracket(bool bubble, bool byPressure, double value, std::size_t& a, std::size_t& b) const;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Between the critical point and the nodes where the phases' densities differ by a fraction
    // of a percent the equilibrium equations turn ill-conditioned: there the saturation point
    // comes from the expansion in ln(rho_bulk/rho_incipient) through the exact solutions around
    // the critical point. False where the value lies outside that band.
    bool nearCritical(bool bubble, bool byPressure, double value, SaturationPoint& out) const;

private:
    void trace(const PhaseEquilibrium& eq);
    void locateCritical(const PhaseEquilibrium& eq);
    void makeBranches();
    SaturationPoint interpolate(std::size_t a, std::size_t b, double lnT) const;

    double Tmin_ = 0, Tc_ = 0, pc_ = 0, rhoc_ = 0;
    bool criticalAtEnd_ = false; // the critical point closes the branch instead of a node
    std::size_t firstDew_ = 0;   // first node on the dew side of the critical point
    std::vector<Node> nodes_;
    Branch bubbleT_, bubbleP_, dewT_, dewP_;
    // the solutions at gaps 2D, D, 0 (the critical point), -D, -2D: ln T, ln rho_bulk,
    // ln rho_incipient, ln K_i, and ln p
    bool hasBand_ = false;
    double bandGap_[5] = {};
    double bandX_[5][PhaseEquilibrium::kMaxVars + 1] = {};
};

} // namespace kv::refprops
