// Phase equilibrium of the blends: the reference implementation's saturation points and critical
// points of the same model, equal fugacities along the lines, the expansions against the
// equilibrium, Lemmon's published dew and bubble equations of the older blends, and the region
// next to the critical point.
#include <gtest/gtest.h>

#include <cmath>

#include "refprops/BlendSaturation.h"
#include "refprops/LinearSolve.h"
#include "refprops/MixtureSupport.h"
#include "refprops/PhaseEnvelope.h"

namespace kv::refprops::test {
namespace {

const BlendSaturation& saturationOf(const char* name) {
    const BlendSaturation* s = programLibrary().get(name).mixture();
    if (!s)
        throw std::runtime_error(std::string(name) + " is not a blend");
    return *s;
}

TEST(MixtureEquilibrium, MatchesTheReferenceImplementation) {
    // CoolProp's values of the same parameters at its own mole fractions
    const RefTable table("mixture_saturation.csv");
    ASSERT_EQ(table.size(), 40u);
    for (const auto& row : table.rows()) {
        const std::string name = row.at("fluid");
        SCOPED_TRACE(name + " " + row.at("call") + " Q=" + row.at("Q"));
        MixtureDefinition def = blendDefinition(name);
        def.z = fractions(row.at("x"));
        const PhaseEquilibrium eq(def.model, def.z);
        const PhaseEnvelope envelope(eq, def.Tmin);
        const bool bubble = num(row, "Q") == 0;
        const bool byPressure = row.at("call") == "PQ";
        const double value = byPressure ? num(row, "p_Pa") : num(row, "T_K");
        SaturationPoint s;
        ASSERT_TRUE(envelope.start(bubble, byPressure, value, s));
        PhaseEquilibrium::Constraint constraint{
            byPressure ? PhaseEquilibrium::Constraint::Kind::Pressure
                       : PhaseEquilibrium::Constraint::Kind::Temperature,
            0, value};
        ASSERT_TRUE(eq.solve(s, constraint));
        ASSERT_EQ(s.bubble(), bubble);
        if (byPressure)
            EXPECT_NEAR(s.T, num(row, "T_K"), 1e-10 * s.T);
        else
            EXPECT_NEAR(s.p, num(row, "p_Pa"), 1e-10 * s.p);
        // (the reference's densities carry its density solver's tolerance)
        const double rl = bubble ? s.rhoBulk : s.rhoIncipient;
        const double rv = bubble ? s.rhoIncipient : s.rhoBulk;
        EXPECT_NEAR(rl, num(row, "rho_liquid"), 3e-8 * rl);
        EXPECT_NEAR(rv, num(row, "rho_vapour"), 3e-8 * rv);
        EXPECT_LE(eq.fugacityResidual(s), 1e-12);
    }
}

TEST(MixtureEquilibrium, CriticalPointsOfBinaries) {
    const RefTable table("mixture_critical.csv");
    ASSERT_GE(table.size(), 7u);
    for (const auto& row : table.rows()) {
        SCOPED_TRACE(row.at("fluid") + "/" + row.at("fluid2") + " " + row.at("x1"));
        const MixtureDefinition def =
            binaryDefinition(row.at("source"), row.at("fluid"), row.at("fluid2"), num(row, "x1"));
        const PhaseEquilibrium eq(def.model, def.z);
        const PhaseEnvelope envelope(eq, def.Tmin);
        EXPECT_NEAR(envelope.Tc(), num(row, "Tc_K"), 1e-7 * envelope.Tc());
        EXPECT_NEAR(envelope.pc(), num(row, "pc_Pa"), 1e-7 * envelope.pc());
        EXPECT_NEAR(envelope.rhoc(), num(row, "rhoc"), 1e-4 * envelope.rhoc());
    }
}

TEST(MixtureEquilibrium, FugacitiesAreEqualAlongTheLines) {
    for (const char* name : kBlends) {
        SCOPED_TRACE(name);
        const BlendSaturation& sat = saturationOf(name);
        const PhaseEquilibrium& eq = sat.equilibrium();
        for (bool bubble : {false, true}) {
            const double lo = sat.Tmin(), hi = sat.TsatMax(bubble);
            for (int i = 0; i <= 40; ++i) {
                // up to a millikelvin below the end of the line
                const double T = lo + (hi - 1e-3 - lo) * i / 40.0;
                const SaturationPoint s = sat.exactAtT(bubble, T);
                EXPECT_EQ(s.bubble(), bubble);
                EXPECT_LE(eq.fugacityResidual(s), 1e-10) << T;
                EXPECT_LE(eq.pressureResidual(s), 1e-9) << T;
                // and back from the pressure, on the part of the line where p rises with T
                if (T <= sat.envelope().branchTmax(bubble, true)) {
                    EXPECT_NEAR(sat.exactAtP(bubble, s.p).T, T, 1e-10 * T);
                }
            }
        }
    }
}

TEST(MixtureEquilibrium, ExpansionsReproduceTheEquilibrium) {
    // The calls evaluate load-time expansions where they were found to reproduce the
    // equilibrium; on a dense grid they must agree with it to 1e-10.
    for (const char* name : kBlends) {
        SCOPED_TRACE(name);
        const BlendSaturation& sat = saturationOf(name);
        for (bool bubble : {false, true}) {
            const double lo = sat.Tmin(), hi = sat.TsatMax(bubble) - 1e-3;
            double worstP = 0, worstRho = 0, worstT = 0;
            for (int i = 0; i <= 499; ++i) {
                const double T = lo + (hi - lo) * i / 499.0;
                const SaturationPoint s = sat.exactAtT(bubble, T);
                worstP = std::max(worstP, std::abs(sat.pressure(bubble, T) / s.p - 1));
                worstRho = std::max(worstRho, std::abs(sat.density(bubble, T) / s.rhoBulk - 1));
                if (T <= sat.envelope().branchTmax(bubble, true))
                    worstT = std::max(worstT, std::abs(sat.temperature(bubble, s.p) / T - 1));
            }
            EXPECT_LE(worstP, 1e-10);
            EXPECT_LE(worstRho, 1e-10);
            EXPECT_LE(worstT, 1e-10);
        }
    }
}

TEST(MixtureEquilibrium, PublishedLinesOfTheOlderBlends) {
    // Lemmon's dew and bubble equations of R404A, R407C, R410A and R507A (2003) were fitted to
    // the mixture model of the same blends: the two agree to their fit.
    const struct {
        const char *pseudo, *mix;
        double tolP, tolH; // relative; J/kg
    } cases[] = {{"R404A", "R404A.mix", 3e-4, 40},
                 {"R407C", "R407C.mix", 3e-4, 40},
                 {"R410A", "R410A.mix", 3e-4, 150},
                 {"R507A", "R507A.mix", 3e-4, 40}};
    const FluidLibrary& lib = programLibrary();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mix);
        const Fluid &a = lib.get(c.pseudo), &b = lib.get(c.mix);
        EXPECT_NEAR(b.criticalTemperature(), a.criticalTemperature(), 0.1);
        for (double t = -40; t <= 50; t += 5) {
            const double T = t + 273.15;
            EXPECT_NEAR(b.pDew(T), a.pDew(T), c.tolP * a.pDew(T)) << t;
            EXPECT_NEAR(b.pBubble(T), a.pBubble(T), c.tolP * a.pBubble(T)) << t;
            EXPECT_NEAR(b.hSatLiquid(T), a.hSatLiquid(T), c.tolH) << t;
            EXPECT_NEAR(b.tDew(a.pDew(T)), T, 0.015) << t;
        }
    }
}

TEST(MixtureEquilibrium, NextToTheCriticalPoint) {
    // No expansion there: the equilibrium is solved, by the other path where the first fails.
    for (const char* name : {"R449A", "R455A", "R410A.mix"}) {
        SCOPED_TRACE(name);
        const BlendSaturation& sat = saturationOf(name);
        for (double below : {0.5, 0.05, 1e-3}) {
            for (bool bubble : {false, true}) {
                const double T = sat.TsatMax(bubble) - below;
                const SaturationPoint s = sat.exactAtT(bubble, T);
                EXPECT_EQ(s.bubble(), bubble);
                EXPECT_LE(sat.equilibrium().fugacityResidual(s), 1e-10);
                EXPECT_NEAR(sat.pressure(bubble, T), s.p, 1e-12 * s.p);
            }
            EXPECT_LT(sat.pressure(false, sat.Tc() - below), sat.pressure(true, sat.Tc() - below));
        }
        // the dew line up to the critical pressure
        const double p = sat.pc() * (1 - 1e-5);
        const SaturationPoint d = sat.exactAtP(false, p);
        EXPECT_NEAR(d.p, p, 1e-12 * p);
        EXPECT_LE(sat.equilibrium().fugacityResidual(d), 1e-10);
    }
}

TEST(MixtureEquilibrium, FromNothingAsFromTheEnvelope) {
    // Wilson's estimate and successive substitution reach the same points as the continuation.
    const BlendSaturation& sat = saturationOf("R455A");
    using Constraint = PhaseEquilibrium::Constraint;
    for (bool bubble : {false, true})
        for (double T : {210.0, 260.0, 320.0}) {
            SaturationPoint s;
            ASSERT_TRUE(sat.equilibrium().solveFromScratch(
                s, bubble, Constraint{Constraint::Kind::Temperature, 0, T}));
            EXPECT_NEAR(s.p, sat.exactAtT(bubble, T).p, 1e-12 * s.p);
        }
    SaturationPoint s;
    ASSERT_TRUE(sat.equilibrium().solveFromScratch(
        s, false, Constraint{Constraint::Kind::Pressure, 0, 300000.0}));
    EXPECT_NEAR(s.T, sat.exactAtP(false, 300000.0).T, 1e-12 * s.T);
}

TEST(MixtureEquilibrium, LinearSolverPivotsAndReportsSingularSystems) {
    // Guards the Newton steps of both equilibrium solvers: a zero leading element needs a row
    // exchange, and a singular or non-finite system must fail rather than give a step.
    double A[9] = {0, 2, 1, 1, 1, 1, 2, 1, 3}, b[3] = {7, 6, 13};
    ASSERT_TRUE(solveLinear(A, b, 3));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(b[i], 1.0 + static_cast<double>(i), 1e-14) << i;
    const double inf = HUGE_VAL;
    struct Case {
        const char* what;
        double A[4];
    } const failing[] = {
        {"singular", {1, 2, 2, 4}}, {"zero", {0, 0, 0, 0}}, {"infinite", {inf, 1, 1, 1}}};
    for (const Case& c : failing) {
        double a[4] = {c.A[0], c.A[1], c.A[2], c.A[3]}, r[2] = {1, 1};
        EXPECT_FALSE(solveLinear(a, r, 2)) << c.what;
    }
}

} // namespace
} // namespace kv::refprops::test
