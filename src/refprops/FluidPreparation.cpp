// The preparation of a fluid once its data are read: checks, limits, the load-time expansions
// and the reference state.
#include "refprops/Fluid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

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

} // namespace

// ---------------------------------------------------------------------------------------------
// Preparation

void Fluid::prepareBlend() {
    // The saturation lines are the blend's (traced and fitted when it was built); what the calls
    // add are their limits.
    Tmin_ = blend->Tmin();
    if (!(Tmin_ > 0) || !(Tmin_ < blend->Tc()) || !(blend->Tc() <= Tmax))
        throw std::runtime_error("inconsistent saturation range of the blend");
    rhoMax_ = 1.5 * blend->density(true, Tmin_);
    pDewMin_ = blend->pSatMin(false);
    pBubbleMin_ = blend->pSatMin(true);
    pDewMax_ = blend->pSatMax(false);
    pBubbleMax_ = blend->pSatMax(true);
    TDewMax_ = blend->TsatMax(false);
    TBubbleMax_ = blend->TsatMax(true);
    // (above the lower of the two lines' ends the phase test has no lines to go by)
    glideTop_ = std::min(TDewMax_, TBubbleMax_);
    fitTmax_ = std::min(blend->fitTmax(false), blend->fitTmax(true));
    // the blend's ideal-gas part sums its components': one expansion over the whole range
    eos.fitIdeal(eos.Tr / Tmax, eos.Tr / Tmin_);
    if (!(rhoMax_ > 0) || !std::isfinite(rhoMax_))
        throw std::runtime_error("no liquid density of the blend");
}

void Fluid::prepare() {
    if (deferred)
        return; // prepared at the first call
    eos.finish();
    if (!(eos.Tr > 0) || !(eos.rhor > 0) || !(eos.R > 0) || !(eos.M > 0))
        throw std::runtime_error("reducing state, gas constant and molar mass must be positive");
    eos.ideal.Tr = eos.Tr;
    if (!(Tmax > 0) || !(pMax > 0))
        throw std::runtime_error("temperature and pressure limits must be positive");

    glideTop_ = 0;
    if (blend) {
        prepareBlend();
    } else if (pseudoPure) {
        if (ancPL.empty() || ancPV.empty() || ancRhoL.empty() || ancRhoV.empty())
            throw std::runtime_error(
                "a pseudo-pure blend needs the pL, pV, rhoL and rhoV equations");
        TcBlend = ancPL.Tr;
        Tmin_ = std::max(ancPL.Tmin, ancPV.Tmin);
        if (!(Tmin_ > 0) || !(Tmin_ < TcBlend) || ancPV.Tr != TcBlend || !(TcBlend <= Tmax))
            throw std::runtime_error("inconsistent saturation range of the blend");
        fitLnPV_ = PiecewiseChebyshev::fit([&](double T) { return ancPV.logValue(T, nullptr); },
                                           Tmin_, TcBlend, 12, 1e-14, 64);
        fitLnPL_ = PiecewiseChebyshev::fit([&](double T) { return ancPL.logValue(T, nullptr); },
                                           Tmin_, TcBlend, 12, 1e-14, 64);
        rhoMax_ = 1.5 * ancRhoL(Tmin_);
        if (!(rhoMax_ > 0) || !std::isfinite(rhoMax_))
            throw std::runtime_error("liquid density equation not usable");
        // Saturated densities as expansions of their own: exact solutions of p(T, rho) = pV(T) or
        // pL(T) at the nodes, so that the calls start next to the root.
        fitTmax_ = 0;
        for (double below : {0.5, 1.0, 2.0, 4.0, 8.0, 16.0}) {
            const double top = TcBlend - below;
            if (top <= Tmin_ + 1.0)
                break;
            try {
                fitTmax_ = 0;
                PiecewiseChebyshev dew = PiecewiseChebyshev::fit(
                    [&](double T) { return blendDewDensity(T); }, Tmin_, top, 12, 1e-13, 128);
                PiecewiseChebyshev bubble = PiecewiseChebyshev::fit(
                    [&](double T) { return blendBubbleDensity(T); }, Tmin_, top, 12, 1e-13, 128);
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
        glideTop_ = TcBlend;
    } else {
        if (saP.empty() || saRhoL.empty() || saRhoV.empty())
            throw std::runtime_error(
                "a pure fluid needs the superancillary p, rhoL and rhoV expansions");
        Tmin_ = saP.xmin();
        if (!(TcTrue > Tmin_) || std::abs(saP.xmax() - TcTrue) > 1e-6 * TcTrue ||
            std::abs(saRhoL.xmin() - Tmin_) > 1e-9 * Tmin_ ||
            std::abs(saRhoV.xmin() - Tmin_) > 1e-9 * Tmin_ || saRhoL.xmax() < TcTrue * (1 - 1e-9) ||
            saRhoV.xmax() < TcTrue * (1 - 1e-9) || !(TcTrue <= Tmax))
            throw std::runtime_error("superancillary ranges do not match the critical point");
        pcTrue_ = saP(TcTrue);
        rhoMax_ = 1.5 * saRhoL(Tmin_);
        if (!(pcTrue_ > 0) || !(rhoMax_ > 0) || !std::isfinite(pcTrue_) || !std::isfinite(rhoMax_))
            throw std::runtime_error("superancillary values are not usable");
    }

    if (!(satUpper() - Tmin_ <= 2000.0) || !(Tmax <= 1e5) || !(Tmax > Tmin_))
        throw std::runtime_error("temperature range of the equation is not plausible");

    // saturation temperature as a function of ln p
    auto fitT = [&](const SaturationAncillary* anc, const PiecewiseChebyshev* lnFit) {
        const double lo = pseudoPure ? (*anc)(Tmin_) : saP(Tmin_);
        const double hi = pseudoPure ? (anc == &ancPV ? pDewMax_ : pBubbleMax_) : pcTrue_;
        auto inverse = [&](double y) {
            const double p = std::clamp(std::exp(y), lo, hi);
            return pseudoPure ? invertBlendPressure(*anc, *lnFit, p) : saP.inverse(p);
        };
        // within 4e-15, about 1e-12 K
        return fitChecked(inverse, std::log(lo), std::log(hi), 0.0, 4e-15);
    };
    if (blend) {
        // the blend's own expansions of T over ln p
    } else if (pseudoPure) {
        pDewMin_ = ancPV(Tmin_);
        pBubbleMin_ = ancPL(Tmin_);
        // The equations need not rise all the way to Tr: the highest pressure they reach.
        pDewMax_ = ancPV(ancPV.Tr);
        pBubbleMax_ = ancPL(ancPL.Tr);
        TDewMax_ = TBubbleMax_ = TcBlend;
        for (int k = 1; k <= 400; ++k) {
            const double T = TcBlend - (TcBlend - Tmin_) * 0.05 * k / 400.0;
            if (ancPV(T) > pDewMax_) {
                pDewMax_ = ancPV(T);
                TDewMax_ = T;
            }
            if (ancPL(T) > pBubbleMax_) {
                pBubbleMax_ = ancPL(T);
                TBubbleMax_ = T;
            }
        }
        fitTDew_ = fitT(&ancPV, &fitLnPV_);
        fitTBubble_ = fitT(&ancPL, &fitLnPL_);
    } else {
        pDewMin_ = pBubbleMin_ = saP(Tmin_);
        pDewMax_ = pBubbleMax_ = pcTrue_;
        fitTDew_ = fitT(nullptr, nullptr);
        fitTBubble_ = fitTDew_;
    }

    tableRhoV_.clear();
    tableRhoL_.clear();
    tableTmax_ = hasGlide() ? fitTmax_ : TcTrue;
    const std::size_t cells =
        tableTmax_ > Tmin_ ? static_cast<std::size_t>((tableTmax_ - Tmin_) * 10.0) : 0;
    for (std::size_t i = 0; i <= cells; ++i) {
        const double T = Tmin_ + 0.1 * static_cast<double>(i);
        tableRhoV_.push_back(blend ? blendDewDensity(T) : pseudoPure ? fitDewRho_(T) : saRhoV(T));
        tableRhoL_.push_back(blend        ? blendBubbleDensity(T)
                             : pseudoPure ? fitBubbleRho_(T)
                                          : saRhoL(T));
    }
    tableTmax_ = Tmin_ + 0.1 * static_cast<double>(cells);

    // enthalpy of saturated liquid as a function of T
    fitHL_ = PiecewiseChebyshev();
    try {
        // (not the last half kelvin, where h_L turns steep and the direct value is quick enough)
        const double top = std::min(hasGlide() ? fitTmax_ : satUpper(), satUpper() - 0.5);
        fitHL_ = fitChecked([&](double T) { return satLiquid(T).hMolar; }, Tmin_, top,
                            10.0 * eos.R * eos.Tr, 1e-13);
    } catch (const std::exception&) {
        fitHL_ = PiecewiseChebyshev(); // the calls compute every value
    }

    hOffset_ = 0;
    if (kIirT > Tmin_ && kIirT < satUpper())
        hOffset_ = kIirH - satLiquid(kIirT).hMolar / eos.M;
    if (!std::isfinite(hOffset_))
        throw std::runtime_error("enthalpy at the reference state is not finite");
}

} // namespace kv::refprops
