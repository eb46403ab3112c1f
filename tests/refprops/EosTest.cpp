// The equation-of-state engine: hand-derived derivatives against automatic differentiation of
// the templated term formulas, the superancillaries against the equation's own phase
// equilibrium, and physical identities of the property calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "refprops/FastExp.h"
#include "refprops/FluidLibrary.h"
#include "refprops/LibrarySupport.h"
#include "refprops/RefData.h"

namespace kv::refprops::test {
namespace {

const char* const kFluids[] = {"R717",       "R134a", "R22",  "R404A", "R407C",
                               "R410A",      "R507A", "R12",  "R32",   "R1234yf",
                               "R1234ze(E)", "R290",  "R744", "R125",  "R143a"};

void expectClose(double a, double b, double scale, const char* what, double tau, double delta) {
    EXPECT_LE(std::abs(a - b), 1e-12 * scale)
        << what << " at tau " << tau << " delta " << delta << ": " << a << " vs " << b;
}

TEST(Eos, AnalyticDerivativesMatchAutomaticDifferentiation) {
    for (const char* name : kFluids) {
        SCOPED_TRACE(name);
        const HelmholtzEos& eos = programLibrary().get(name).eos;
        for (double tau : {0.5, 0.8, 0.97, 1.0, 1.03, 1.3, 1.9})
            for (double delta : {1e-4, 0.01, 0.3, 0.9, 0.999, 1.2, 2.5, 3.3}) {
                const ResidualDerivs f = eos.residual(tau, delta), a = eos.residualAD(tau, delta);
                // scale of the sums: |alphar| and its scaled derivatives are of order one or delta
                const double s =
                    1.0 + std::abs(a.a) + std::abs(a.m1) + std::abs(a.m2) + std::abs(a.m3);
                expectClose(f.a, a.a, s, "alphar", tau, delta);
                expectClose(f.m1, a.m1, s, "m1", tau, delta);
                expectClose(f.m2, a.m2, s, "m2", tau, delta);
                expectClose(f.m3, a.m3, 10 * s, "m3", tau, delta);
                expectClose(f.t1, a.t1, s + std::abs(a.t1), "t1", tau, delta);
                expectClose(f.x, a.x, s + std::abs(a.x), "x", tau, delta);
                expectClose(f.t2, a.t2, s + std::abs(a.t2), "t2", tau, delta);
            }
        for (double tau : {0.3, 0.7, 1.0, 1.5, 2.5}) {
            EXPECT_NEAR(eos.idealTauDeriv(tau), eos.idealTauDerivAD(tau),
                        1e-12 * (1 + std::abs(eos.idealTauDerivAD(tau))));
            // the closed form of tau^2 d2alpha0/dtau2 against nested dual numbers
            using D2 = Dual<Dual<double>>;
            const D2 x = eos.ideal.alpha0(D2(Dual<double>(tau, 1.0), Dual<double>(1.0, 0.0)));
            const double i2 = tau * tau * x.d.d;
            const IdealDerivs both = eos.idealTauDerivs(tau);
            EXPECT_EQ(both.i1, eos.idealTauDeriv(tau)) << "tau " << tau;
            EXPECT_NEAR(both.i2, i2, 1e-11 * (1 + std::abs(i2))) << "tau " << tau;
        }
    }
}

TEST(Eos, NonAnalyticTermDerivativesMatchFiniteDifferences) {
    // The carbon dioxide terms are evaluated by automatic differentiation only; central
    // differences of the plain formula are the independent check.
    const HelmholtzEos& eos = programLibrary().get("R744").eos;
    ASSERT_EQ(eos.nonAnalytic.size(), 3u);
    for (const NonAnalyticTerm& term : eos.nonAnalytic)
        for (double tau : {0.95, 1.02, 1.1})
            for (double delta : {0.6, 0.97, 1.05, 1.5}) {
                HelmholtzEos one;
                one.nonAnalytic = {term};
                one.finish();
                const ResidualDerivs ad = one.residual(tau, delta);
                auto f = [&](double t, double d) { return term.alphar(t, d); };
                const double h = 1e-4;
                const double fd = (f(tau, delta + h) - f(tau, delta - h)) / (2 * h);
                const double fdd =
                    (f(tau, delta + h) - 2 * f(tau, delta) + f(tau, delta - h)) / (h * h);
                const double ft = (f(tau + h, delta) - f(tau - h, delta)) / (2 * h);
                const double ftd = (f(tau + h, delta + h) - f(tau + h, delta - h) -
                                    f(tau - h, delta + h) + f(tau - h, delta - h)) /
                                   (4 * h * h);
                const double scale = 1e-6 * (1 + std::abs(ad.m2) / (delta * delta));
                EXPECT_NEAR(ad.a, f(tau, delta), 1e-15);
                EXPECT_NEAR(ad.m1 / delta, fd, scale);
                EXPECT_NEAR((ad.m2 - ad.m1) / (delta * delta), fdd, 1e3 * scale);
                EXPECT_NEAR(ad.t1 / tau, ft, scale);
                EXPECT_NEAR(ad.x / (tau * delta), ftd, 1e3 * scale);
            }
}

TEST(Eos, NonAnalyticTermsOfTheHotPathsMatchTheDualNumberEvaluation) {
    // The evaluations without a third delta derivative take the carbon dioxide terms side by
    // side in vector lanes with the branch-free exponential and logarithm; the full evaluation
    // (dual numbers over the written-out partials) and automatic differentiation of the plain
    // formula must agree with them, each term alone and all three in one group (relative to the
    // terms' own sizes: their sum cancels), in the critical region and away from it.
    const std::vector<NonAnalyticTerm>& terms = programLibrary().get("R744").eos.nonAnalytic;
    ASSERT_EQ(terms.size(), 3u);
    std::vector<HelmholtzEos> single(terms.size());
    for (std::size_t i = 0; i < terms.size(); ++i) {
        single[i].nonAnalytic = {terms[i]};
        single[i].finish();
    }
    HelmholtzEos all;
    all.nonAnalytic = terms;
    all.finish();
    using Field = double ResidualDerivs::*;
    const std::pair<Field, const char*> fields[] = {
        {&ResidualDerivs::a, "alphar"}, {&ResidualDerivs::m1, "m1"}, {&ResidualDerivs::m2, "m2"},
        {&ResidualDerivs::t1, "t1"},    {&ResidualDerivs::x, "x"},   {&ResidualDerivs::t2, "t2"}};
    // the scale of a term's derivatives: within the mixed ones its pieces cancel as well
    auto size = [&](const ResidualDerivs& r) {
        double s = 0;
        for (const auto& f : fields)
            s += std::abs(r.*(f.first));
        return s;
    };
    double worst = 0;
    for (double tau : {0.7, 0.9, 0.95, 0.99, 1.0, 1.02, 1.1, 1.3})
        for (double delta : {0.02, 0.3, 0.6, 0.9, 0.97, 0.999, 1.003, 1.05, 1.5, 2.5}) {
            SCOPED_TRACE(testing::Message() << "tau " << tau << " delta " << delta);
            double scaleAll = 0;
            for (const HelmholtzEos& one : single) {
                const ResidualDerivs fast = one.residualForVapour(tau, delta);
                const double scale = size(one.residual(tau, delta));
                scaleAll += scale;
                for (const ResidualDerivs& exact :
                     {one.residual(tau, delta), one.residualAD(tau, delta)})
                    for (const auto& [field, what] : fields) {
                        const double err = std::abs(fast.*field - exact.*field) / scale;
                        worst = std::max(worst, err);
                        EXPECT_LE(err, 1e-13)
                            << what << ": " << fast.*field << " vs " << exact.*field;
                    }
            }
            for (const auto& [field, what] : fields)
                EXPECT_NEAR(all.residualForVapour(tau, delta).*field,
                            all.residual(tau, delta).*field, 1e-13 * scaleAll)
                    << what;
            // every hot path sums the same lanes; the solver's m3 leaves out only the third
            // delta derivative (m3 = m1 + 3 delta^2 a_dd + delta^3 a_ddd, m2 = m1 + delta^2 a_dd)
            const ResidualDerivs vapour = all.residualForVapour(tau, delta),
                                 solver = all.residualForSolver(tau, delta),
                                 full = all.residual(tau, delta);
            for (const ResidualDerivs& r :
                 {solver, all.residualForPolish(tau, delta), all.residualForEnthalpy(tau, delta)}) {
                EXPECT_EQ(r.m1, vapour.m1);
                EXPECT_EQ(r.t1, vapour.t1);
            }
            EXPECT_EQ(solver.m2, vapour.m2);
            EXPECT_EQ(solver.x, vapour.x);
            EXPECT_NEAR(solver.m3, 3.0 * full.m2 - 2.0 * full.m1,
                        1e-12 * (std::abs(full.m2) + std::abs(full.m1)));
        }
    std::printf("non-analytic lanes against the dual numbers: %.2e relative\n", worst);
}

TEST(Eos, FastLogarithmIsCorrectToTheLastPlaces) {
    // the inner loops' logarithm against the library's over the whole normal range and around 1
    double worst = 0;
    for (int e = -1020; e <= 1020; e += 7)
        for (double m : {1.0, 1.0 + 1e-15, 1.1, 1.4142135623730951, 1.5, 1.9999999}) {
            const double x = std::ldexp(m, e), exact = std::log(x);
            const double err = std::abs(fastLog(x) - exact) / std::max(std::abs(exact), 1e-300);
            worst = std::max(worst, err);
            EXPECT_LE(err, 4e-16) << "x " << x;
        }
    for (double x : {1.0 - 1e-12, 1.0 + 1e-9, 0.999, 1.001, 0.75, 0.7071, 0.7072}) {
        const double exact = std::log(x);
        EXPECT_LE(std::abs(fastLog(x) - exact), 4e-16 * std::abs(exact)) << "x " << x;
    }
    EXPECT_EQ(fastLog(1.0), 0.0);
    std::printf("fastLog against std::log: %.2e relative\n", worst);
}

TEST(Eos, SuperancillariesReproduceThePhaseEquilibrium) {
    // At the superancillary's T, rho' and rho'' the equation of state gives equal pressure
    // (= the superancillary pressure) and equal Gibbs energy in both phases.
    for (const char* name : kFluids) {
        const Fluid& f = programLibrary().get(name);
        const PureSaturation* sa = f.pure();
        if (!sa)
            continue;
        SCOPED_TRACE(name);
        // from -70 degC (or the triple point) up to just below the critical point
        const double Tlo = std::max(f.minTemperature(), 203.15), Tc = f.criticalTemperature();
        double worstRho = 0, worstG = 0;
        for (int i = 0; i <= 60; ++i) {
            const double T = Tlo + (Tc - 0.5 - Tlo) * i / 60.0;
            const double rl = sa->rhoL(T), rv = sa->rhoV(T), ps = sa->p(T);
            const double tau = f.eos.Tr / T;
            const ResidualDerivs L = f.eos.residual(tau, rl / f.eos.rhor),
                                 V = f.eos.residual(tau, rv / f.eos.rhor);
            // pressure mismatch as the density change that would remove it (the liquid is stiff)
            const double dl = (f.eos.pressure(T, rl, L) - ps) / (rl * f.eos.dpdrho(T, L));
            const double dv = (f.eos.pressure(T, rv, V) - ps) / (rv * f.eos.dpdrho(T, V));
            const double dg = f.eos.gibbsOverRT(tau, rl / f.eos.rhor, L) -
                              f.eos.gibbsOverRT(tau, rv / f.eos.rhor, V);
            worstRho = std::max({worstRho, std::abs(dl), std::abs(dv)});
            worstG = std::max(worstG, std::abs(dg));
        }
        std::printf("%s superancillary vs EOS: density %.2e, g/RT %.2e\n", name, worstRho, worstG);
        EXPECT_LE(worstRho, 1e-10);
        EXPECT_LE(worstG, 1e-10);
    }
}

TEST(Eos, SuperancillaryCheckPointsOfTheFluidFiles) {
    for (const char* name : kFluids) {
        const PureSaturation* sa = programLibrary().get(name).pure();
        if (!sa)
            continue;
        std::ifstream in(reflibsDir() + "/" + name + ".json");
        const nlohmann::json j = nlohmann::json::parse(in);
        const auto& cps = j.at("superancillary").at("checkPoints");
        ASSERT_FALSE(cps.empty()) << name;
        for (const auto& cp : cps) {
            const double T = cp.at("T");
            EXPECT_NEAR(sa->p(T) / cp.at("p").get<double>(), 1.0, 1e-10) << name;
            EXPECT_NEAR(sa->rhoL(T) / cp.at("rhoL").get<double>(), 1.0, 1e-12) << name;
            EXPECT_NEAR(sa->rhoV(T) / cp.at("rhoV").get<double>(), 1.0, 1e-12) << name;
        }
    }
}

TEST(Eos, CallsAreMutuallyConsistent) {
    // The cycle calculation relies on H_TV at the volume from V_TP being H_TP; round trips of the
    // saturation calls return their input.
    for (const char* name : kFluids) {
        const Fluid& f = programLibrary().get(name);
        SCOPED_TRACE(name);
        for (double t0 = -40; t0 <= 40; t0 += 10) {
            const double T = t0 + 273.15;
            if (T > f.criticalTemperature() - 3)
                break;
            const double pd = f.pDew(T), pb = f.pBubble(T);
            EXPECT_NEAR(f.tDew(pd), T, 1e-9);
            EXPECT_NEAR(f.tBubble(pb), T, 1e-9);
            for (double sh : {0.0, 0.5, 10.0, 40.0}) {
                const double v = f.vTP(T + sh, pd);
                EXPECT_NEAR(f.hTV(T + sh, v), f.hTP(T + sh, pd),
                            1e-9 * std::abs(f.hTP(T + sh, pd)));
                EXPECT_NEAR(f.tPH(pd, f.hTP(T + sh, pd)), T + sh, 1e-7);
            }
            // saturated vapour: V_TP at the dew point is the dew-point volume
            EXPECT_NEAR(f.vTP(T, pd) / f.vSatVapour(T), 1.0, 1e-10);
            EXPECT_NEAR(f.hTP(T, pd), f.hSatVapour(T), 1e-6);
            // subcooled liquid lies below the bubble point enthalpy, converging to it
            EXPECT_LT(f.hTP(T - 5, pb * 1.0000001), f.hSatLiquid(T));
        }
        EXPECT_NEAR(f.hSatLiquid(273.15), 200000.0, 1e-8);
    }
}

} // namespace
} // namespace kv::refprops::test

namespace kv::refprops::test {
namespace {

TEST(Eos, LoadTimeExpansionsReproduceTheDirectValues) {
    // H_L and T_D use expansions fitted when the file is loaded where they were checked to
    // reproduce the direct computation; on a dense grid they must agree with it.
    static FluidLibrary l(reflibsDir());
    for (const std::string& name : l.names()) {
        const Fluid& f = l.get(name);
        SCOPED_TRACE(name);
        const double lo = f.minTemperature(), hi = f.criticalTemperature();
        double worstH = 0, worstT = 0;
        for (int i = 0; i <= 997; ++i) {
            const double T = lo + (hi - 0.01 - lo) * i / 997.0;
            const double hl = f.hSatLiquid(T);
            // at the saturated liquid volume H_TV evaluates the equation directly
            const double direct = f.hTV(T, f.vSatLiquid(T));
            worstH = std::max(worstH, std::abs(hl - direct) / (std::abs(direct) + 1e4));
            // (a blend's saturation equations may turn down again just below Tc)
            if (T > hi - 3)
                continue;
            worstT = std::max(worstT, std::abs(f.tDew(f.pDew(T)) - T) / T);
            worstT = std::max(worstT, std::abs(f.tBubble(f.pBubble(T)) - T) / T);
        }
        // R22's equation sums large terms of opposite sign: its own evaluations scatter by 1e-11
        EXPECT_LE(worstH, 1e-10);
        EXPECT_LE(worstT, 1e-12);
    }
}

} // namespace
} // namespace kv::refprops::test
