// The preparation of a fluid once its data are read: checks, limits, the load-time expansions
// and the reference state.
#include "refprops/Fluid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "refprops/BlendSaturation.h"

namespace kv::refprops {

namespace {

constexpr double kIirT = 273.15;   // K
constexpr double kIirH = 200000.0; // J/kg

} // namespace

// ---------------------------------------------------------------------------------------------
// Load-time expansions

namespace {

// Fits f over [a, b] and marks the intervals where the expansion reproduces f within tol
// (relative to max(|f|, scale)) at test points between its nodes: there the calls use it as it
// is; elsewhere they compute f itself.
PiecewiseChebyshev fitChecked(const std::function<double(double)>& f, double a, double b,
                              double scale, double tol) {
    PiecewiseChebyshev fit = PiecewiseChebyshev::fit(f, a, b, 12, 0.25 * tol, 128);
    for (std::size_t i = 0; i < fit.size(); ++i) {
        const double lo = fit.intervalStart(i), hi = fit.intervalEnd(i);
        bool ok = true;
        for (double u : {-0.93, -0.61, -0.22, 0.17, 0.55, 0.88}) {
            const double x = 0.5 * (lo + hi) + 0.5 * (hi - lo) * u;
            const double exact = f(x);
            ok = ok && std::abs(fit(x) - exact) <= tol * std::max(std::abs(exact), scale);
        }
        fit.setTrusted(i, ok);
    }
    return fit;
}

// Saturation temperature as a function of ln p over [ln lo, ln hi], from T(p) (within 4e-15,
// about 1e-12 K).
PiecewiseChebyshev fitSaturationTemperature(const std::function<double(double)>& tOfP, double lo,
                                            double hi) {
    auto inverse = [&](double y) { return tOfP(std::clamp(std::exp(y), lo, hi)); };
    return fitChecked(inverse, std::log(lo), std::log(hi), 0.0, 4e-15);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Preparation of each kind: the range of the saturation calls, then what the calls evaluate

void Fluid::checkRange(double upper) const {
    if (!(upper - Tmin_ <= 2000.0) || !(Tmax <= 1e5) || !(Tmax > Tmin_))
        throw std::runtime_error("temperature range of the equation is not plausible");
}

void Fluid::prepareSaturation(PureSaturation& s) {
    if (s.p.empty() || s.rhoL.empty() || s.rhoV.empty())
        throw std::runtime_error(
            "a pure fluid needs the superancillary p, rhoL and rhoV expansions");
    Tmin_ = s.p.xmin();
    if (!(s.Tc > Tmin_) || std::abs(s.p.xmax() - s.Tc) > 1e-6 * s.Tc ||
        std::abs(s.rhoL.xmin() - Tmin_) > 1e-9 * Tmin_ ||
        std::abs(s.rhoV.xmin() - Tmin_) > 1e-9 * Tmin_ || s.rhoL.xmax() < s.Tc * (1 - 1e-9) ||
        s.rhoV.xmax() < s.Tc * (1 - 1e-9) || !(s.Tc <= Tmax))
        throw std::runtime_error("superancillary ranges do not match the critical point");
    pcTrue_ = s.p(s.Tc);
    rhoMax_ = 1.5 * s.rhoL(Tmin_);
    if (!(pcTrue_ > 0) || !(rhoMax_ > 0) || !std::isfinite(pcTrue_) || !std::isfinite(rhoMax_))
        throw std::runtime_error("superancillary values are not usable");
    checkRange(s.Tc);

    pDewMin_ = pBubbleMin_ = s.p(Tmin_);
    pDewMax_ = pBubbleMax_ = pcTrue_;
    fitTDew_ =
        fitSaturationTemperature([&](double p) { return s.p.inverse(p); }, pDewMin_, pcTrue_);
    fitTBubble_ = fitTDew_;
}

void Fluid::prepareSaturation(PseudoPureSaturation& s) {
    if (s.pL.empty() || s.pV.empty() || s.rhoL.empty() || s.rhoV.empty())
        throw std::runtime_error("a pseudo-pure blend needs the pL, pV, rhoL and rhoV equations");
    s.Tc = s.pL.Tr;
    Tmin_ = std::max(s.pL.Tmin, s.pV.Tmin);
    if (!(Tmin_ > 0) || !(Tmin_ < s.Tc) || s.pV.Tr != s.Tc || !(s.Tc <= Tmax))
        throw std::runtime_error("inconsistent saturation range of the blend");
    fitLnPV_ = PiecewiseChebyshev::fit([&](double T) { return s.pV.logValue(T, nullptr); }, Tmin_,
                                       s.Tc, 12, 1e-14, 64);
    fitLnPL_ = PiecewiseChebyshev::fit([&](double T) { return s.pL.logValue(T, nullptr); }, Tmin_,
                                       s.Tc, 12, 1e-14, 64);
    rhoMax_ = 1.5 * s.rhoL(Tmin_);
    if (!(rhoMax_ > 0) || !std::isfinite(rhoMax_))
        throw std::runtime_error("liquid density equation not usable");
    // Saturated densities as expansions of their own: exact solutions of p(T, rho) = pV(T) or
    // pL(T) at the nodes, so that the calls start next to the root.
    fitTmax_ = 0;
    for (double below : {0.5, 1.0, 2.0, 4.0, 8.0, 16.0}) {
        const double top = s.Tc - below;
        if (top <= Tmin_ + 1.0)
            break;
        try {
            fitTmax_ = 0; // (the densities solved directly while fitting)
            PiecewiseChebyshev dew = PiecewiseChebyshev::fit(
                [&](double T) { return dewDensity(s, T); }, Tmin_, top, 12, 1e-13, 128);
            PiecewiseChebyshev bubble = PiecewiseChebyshev::fit(
                [&](double T) { return bubbleDensity(s, T); }, Tmin_, top, 12, 1e-13, 128);
            fitDewRho_ = std::move(dew);
            fitBubbleRho_ = std::move(bubble);
            fitTmax_ = top;
            break;
        } catch (const std::exception&) {
            fitTmax_ = 0;
        }
    }
    if (fitTmax_ == 0)
        throw std::runtime_error("no saturated densities of the blend found");
    rhoMax_ = 1.5 * fitBubbleRho_(Tmin_);
    glideTop_ = s.Tc;
    checkRange(s.Tc);

    pDewMin_ = s.pV(Tmin_);
    pBubbleMin_ = s.pL(Tmin_);
    // The equations need not rise all the way to Tr: the highest pressure they reach.
    pDewMax_ = s.pV(s.pV.Tr);
    pBubbleMax_ = s.pL(s.pL.Tr);
    TDewMax_ = TBubbleMax_ = s.Tc;
    for (int k = 1; k <= 400; ++k) {
        const double T = s.Tc - (s.Tc - Tmin_) * 0.05 * k / 400.0;
        if (s.pV(T) > pDewMax_) {
            pDewMax_ = s.pV(T);
            TDewMax_ = T;
        }
        if (s.pL(T) > pBubbleMax_) {
            pBubbleMax_ = s.pL(T);
            TBubbleMax_ = T;
        }
    }
    fitTDew_ = fitSaturationTemperature([&](double p) { return invertPseudoPure(s, true, p); },
                                        pDewMin_, pDewMax_);
    fitTBubble_ = fitSaturationTemperature([&](double p) { return invertPseudoPure(s, false, p); },
                                           pBubbleMin_, pBubbleMax_);
}

void Fluid::prepareSaturation(MixtureSaturation& s) {
    // The saturation lines are the blend's (traced and fitted when it was built); what the calls
    // add are their limits and the expansions of T over ln p are the blend's own.
    if (!s.lines)
        throw std::runtime_error("the blend has no saturation lines");
    const BlendSaturation& blend = *s.lines;
    Tmin_ = blend.Tmin();
    if (!(Tmin_ > 0) || !(Tmin_ < blend.Tc()) || !(blend.Tc() <= Tmax))
        throw std::runtime_error("inconsistent saturation range of the blend");
    rhoMax_ = 1.5 * blend.density(true, Tmin_);
    pDewMin_ = blend.pSatMin(false);
    pBubbleMin_ = blend.pSatMin(true);
    pDewMax_ = blend.pSatMax(false);
    pBubbleMax_ = blend.pSatMax(true);
    TDewMax_ = blend.TsatMax(false);
    TBubbleMax_ = blend.TsatMax(true);
    // (above the lower of the two lines' ends the phase test has no lines to go by)
    glideTop_ = std::min(TDewMax_, TBubbleMax_);
    fitTmax_ = std::min(blend.fitTmax(false), blend.fitTmax(true));
    // the blend's ideal-gas part sums its components': one expansion over the whole range
    eos.fitIdeal(eos.Tr / Tmax, eos.Tr / Tmin_);
    if (!(rhoMax_ > 0) || !std::isfinite(rhoMax_))
        throw std::runtime_error("no liquid density of the blend");
    checkRange(blend.Tc());
}

template <class S> void Fluid::preparePhaseTable(const S& s) {
    // saturated densities every 0.1 K up to where the blends' expansions end
    tableRhoV_.clear();
    tableRhoL_.clear();
    tableTmax_ = S::hasGlide ? fitTmax_ : s.upperTemperature();
    const std::size_t cells =
        tableTmax_ > Tmin_ ? static_cast<std::size_t>((tableTmax_ - Tmin_) * 10.0) : 0;
    for (std::size_t i = 0; i <= cells; ++i) {
        const double T = Tmin_ + 0.1 * static_cast<double>(i);
        if constexpr (std::is_same_v<S, PseudoPureSaturation>) {
            tableRhoV_.push_back(fitDewRho_(T));
            tableRhoL_.push_back(fitBubbleRho_(T));
        } else {
            tableRhoV_.push_back(dewDensity(s, T));
            tableRhoL_.push_back(bubbleDensity(s, T));
        }
    }
    tableTmax_ = Tmin_ + 0.1 * static_cast<double>(cells);
}

void Fluid::prepare() {
    eos.finish();
    if (!(eos.Tr > 0) || !(eos.rhor > 0) || !(eos.R > 0) || !(eos.M > 0))
        throw std::runtime_error("reducing state, gas constant and molar mass must be positive");
    eos.ideal.Tr = eos.Tr;
    if (!(Tmax > 0) || !(pMax > 0))
        throw std::runtime_error("temperature and pressure limits must be positive");

    glideTop_ = 0;
    std::visit([&](auto& s) { prepareSaturation(s); }, saturation);
    std::visit([&](const auto& s) { preparePhaseTable(s); }, saturation);
    const double upper = criticalTemperature();

    // enthalpy of saturated liquid as a function of T
    fitHL_ = PiecewiseChebyshev();
    try {
        // (not the last half kelvin, where h_L turns steep and the direct value is quick enough)
        const double top = std::min(pure() ? upper : fitTmax_, upper - 0.5);
        fitHL_ = fitChecked([&](double T) { return satLiquid(T).hMolar; }, Tmin_, top,
                            10.0 * eos.R * eos.Tr, 1e-13);
    } catch (const std::exception&) {
        fitHL_ = PiecewiseChebyshev(); // the calls compute every value
    }

    hOffset_ = 0;
    if (kIirT > Tmin_ && kIirT < upper)
        hOffset_ = kIirH - satLiquid(kIirT).hMolar / eos.M;
    if (!std::isfinite(hOffset_))
        throw std::runtime_error("enthalpy at the reference state is not finite");

    vapourStarts_ = std::make_shared<VapourStarts>();
}

const Fluid::VapourStarts& Fluid::vapourStarts(const PureSaturation& s) const {
    VapourStarts& v = *vapourStarts_;
    std::call_once(v.made, [&] { makeVapourStarts(s, v); });
    return v;
}

void Fluid::makeVapourStarts(const PureSaturation& s, VapourStarts& out) const {
    // up to 10 K under the critical point, where the vapour's cp turns steep and the linear
    // interpolation between the dew temperatures too coarse; above, and wherever a state is
    // missing, T_PH walks from the dew point
    const double top = s.upperTemperature() - 10.0;
    try {
        out.fitHV = fitChecked([&](double T) { return hMolarAt(T, s.rhoV(T)); }, Tmin_, top + 0.5,
                               10.0 * eos.R * eos.Tr, 1e-11);
    } catch (const std::exception&) {
        out.fitHV = PiecewiseChebyshev();
        return;
    }
    VapourStartTable table;
    table.t0 = Tmin_;
    for (int k = 0;; ++k) {
        const double td = Tmin_ + VapourStartTable::kSpacing * k;
        if (td > top)
            break;
        const double p = s.p(td), rhoDew = s.rhoV(td), hDew = hMolarAt(td, rhoDew);
        VapourStartTable::Node node;
        for (int j = 0; j < VapourStartTable::kSuperheats; ++j) {
            const double T = td + VapourStartTable::kSuperheat[j];
            if (T > Tmax)
                break;
            double rho = rhoDew, h = hDew;
            if (j > 0) {
                try {
                    const DensityResult r = singlePhase(s, T, p);
                    rho = r.rho;
                    h = r.hMolar;
                } catch (const std::exception&) {
                    break;
                }
            }
            // the slopes at constant p, from the Jacobian of the vapour Newton step
            const double tau = eos.Tr / T;
            const ResidualDerivs r = eos.residualForVapour(tau, rho / eos.rhor);
            const IdealDerivs ideal = eos.idealTauDerivs(tau);
            const double pT = rho * eos.R * (1.0 + r.m1 - r.x), pRho = eos.dpdrho(T, r);
            const double hT = eos.R * (1.0 + r.m1 - ideal.i2 - r.t2 - r.x),
                         hRho = eos.enthalpyDensityDeriv(T, r) / rho;
            const double det = pT * hRho - pRho * hT;
            const double dh = h - hDew;
            if (!std::isfinite(det) || det == 0 || !(rho > 0) || (j > 0 && !(dh > node.dh[j - 1])))
                break;
            node.dh[j] = dh;
            node.dT[j] = VapourStartTable::kSuperheat[j];
            node.y[j] = std::log(rho / rhoDew);
            node.dTdh[j] = -pRho / det;
            node.dydh[j] = pT / det / rho;
            node.count = j + 1;
        }
        table.nodes.push_back(node);
    }
    out.table = std::move(table);
}

} // namespace kv::refprops
