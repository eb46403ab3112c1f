#include "CycleThermo.h"

#include <cmath>

namespace {
constexpr double kZeroCelsius = 273.15;
// Temperature approach of the economiser subcooler and superheat of its vapour, K.
constexpr double EconomiserApproach = 5.0;
} // namespace

CycleState CycleThermo::state(double t0, double tc, bool withEconomiser) const {
    CycleState s;
    const double T0 = t0 + kZeroCelsius;
    const double Tc = tc + kZeroCelsius;
    s.p0 = m_fluid.pDew(T0);
    s.pc = m_fluid.pDew(Tc);
    const double T1 =
        m_rating.suctionIsSuperheat ? T0 + m_rating.suction : m_rating.suction + kZeroCelsius;
    s.v1 = m_fluid.vTP(T1, s.p0);
    s.h1 = m_fluid.hTP(T1, s.p0);
    s.hL = m_fluid.hSatLiquid(Tc - m_rating.subcooling);
    s.wIs = isentropicWork(s.p0, s.h1, s.pc);
    s.hLEco = s.hL;
    if (withEconomiser) {
        // The side port sits near the geometric mean of the two pressures.
        const double pi = std::sqrt(s.p0 * s.pc);
        const double Ti = m_fluid.tDew(pi);
        const double TLiquid = Ti + EconomiserApproach;
        if (TLiquid < Tc - m_rating.subcooling) {
            s.hLEco = m_fluid.hSatLiquid(TLiquid);
            const double hVapour = m_fluid.hTP(Ti + EconomiserApproach, pi);
            // Heat balance of the subcooler: the side stream, throttled from the liquid line,
            // leaves as vapour and takes the heat of the main stream.
            s.ecoMassRatio = (s.hL - s.hLEco) / (hVapour - s.hL);
            s.wIsEco = isentropicWork(pi, hVapour, s.pc);
        }
    }
    return s;
}

double CycleThermo::isentropicWork(double p, double h, double pEnd) const {
    constexpr int Steps = 4;
    const double step = std::log(pEnd / p) / Steps;
    // dh/dlnp = p·v(p, h): along an isentrope dh = v dp.
    auto slope = [this](double lnp, double hh) {
        const double pp = std::exp(lnp);
        return pp * m_fluid.vTP(m_fluid.tPH(pp, hh), pp);
    };
    double lnp = std::log(p);
    const double h0 = h;
    for (int i = 0; i < Steps; ++i) {
        const double k1 = slope(lnp, h);
        const double k2 = slope(lnp + step / 2, h + step / 2 * k1);
        const double k3 = slope(lnp + step / 2, h + step / 2 * k2);
        const double k4 = slope(lnp + step, h + step * k3);
        h += step / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        lnp += step;
    }
    return h - h0;
}
