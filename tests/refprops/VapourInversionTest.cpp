// T_PH, the temperature of the vapour from pressure and enthalpy: it must undo H_TP wherever the
// vapour exists, and refuse an enthalpy that lies under the dew point instead of answering with
// a liquid or two-phase temperature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "refprops/LibrarySupport.h"
#include "refprops/refprops.h"

namespace kv::refprops::test {
namespace {

TEST(VapourInversion, UndoesHtpOnTheVapourSideOfEveryFluid) {
    const FluidLibrary& l = programLibrary();
    for (const std::string& name : l.names()) {
        const Fluid& f = l.get(name);
        SCOPED_TRACE(name);
        // from -60 degC (at a few pascals the equations give no vapour density) to the critical
        // point
        const double lo = std::max(f.minTemperature() + 1, 213.15),
                     hi = f.criticalTemperature() - 1;
        for (int i = 0; i <= 8; ++i) {
            const double td = lo + (hi - lo) * i / 8.0;
            const double p = f.pDew(td);
            for (double sh : {0.0, 0.001, 0.5, 5.0, 20.0, 60.0, 120.0}) {
                const double T = td + sh;
                if (T > f.Tmax)
                    break;
                const double h = f.hTP(T, p);
                EXPECT_NEAR(l.T_PH(name, p, h), T, 2e-7) << "td " << td << " sh " << sh;
            }
        }
        // above the critical pressure every state of the equation is one phase
        const double pc = f.pDew(f.criticalTemperature());
        for (double p : {1.05 * pc, 2.0 * pc}) {
            if (p > f.pMax)
                continue;
            for (double T : {f.criticalTemperature() - 20, f.criticalTemperature() + 5,
                             f.criticalTemperature() + 80}) {
                if (T > f.Tmax)
                    continue;
                EXPECT_NEAR(l.T_PH(name, p, f.hTP(T, p)), T, 2e-7) << "p " << p << " T " << T;
            }
        }
    }
}

TEST(VapourInversion, StartsOfThePureFluidsLandOnTheExactInverse) {
    // The pure fluids start from a table of vapour states (dew temperatures a kelvin apart):
    // between its dew temperatures and superheats, just above the dew point (the last 1e-7 K
    // count as the dew point itself), past its last superheat and in the last kelvins under the
    // critical point it has none for, the answer is the exact inverse of H_TP.
    const FluidLibrary& l = programLibrary();
    for (const char* name : {"R22", "R134a", "R717", "R744", "R32", "R290"}) {
        const Fluid& f = l.get(name);
        SCOPED_TRACE(name);
        const double lo = std::max(f.minTemperature() + 1, 213.15), tc = f.criticalTemperature();
        for (double td = lo + 0.37; td < tc - 0.5; td += (td < tc - 12 ? 6.9 : 1.3)) {
            const double p = f.pDew(td);
            for (double sh : {1e-4, 0.02, 1.7, 5.5, 12.0, 23.0, 44.0, 101.0, 135.0}) {
                if (td + sh > f.Tmax)
                    break;
                EXPECT_NEAR(l.T_PH(name, p, f.hTP(td + sh, p)), td + sh, 1e-8)
                    << "td " << td << " sh " << sh;
            }
        }
    }
}

TEST(VapourInversion, RefusesEnthalpiesBelowTheDewPoint) {
    // Where the general inversion would give the liquid or fail somewhere inside, the vapour
    // call says at once that the state is no vapour.
    const FluidLibrary& l = programLibrary();
    for (const char* name : {"R134a", "R717", "R404A", "R407C.mix", "R513A"}) {
        const Fluid& f = l.get(name);
        SCOPED_TRACE(name);
        const double p = f.pDew(273.15);
        const double hv = f.hTP(273.15, p);
        EXPECT_EQ(codeOf([&] { l.T_PH(name, p, hv - 50); }), ErrorCode::TwoPhase);
        const double liquid = f.hTP(f.tBubble(p) - 10, p);
        EXPECT_EQ(codeOf([&] { l.T_PH(name, p, liquid); }), ErrorCode::TwoPhase);
        EXPECT_NEAR(f.tPH(p, liquid), f.tBubble(p) - 10, 1e-6); // the general call: liquid
        EXPECT_EQ(codeOf([&] { l.T_PH(name, p, NAN); }), ErrorCode::InvalidArgument);
        EXPECT_EQ(codeOf([&] { l.T_PH(name, -1, hv); }), ErrorCode::InvalidArgument);
    }
    EXPECT_EQ(codeOf([&] { l.T_PH("R999", 1e5, 4e5); }), ErrorCode::UnknownFluid);
}

TEST(VapourInversion, AStartFromThePreviousAnswerChangesNoTemperature) {
    // Models one after another at one pressure, in both directions and with jumps, then a
    // second pressure and a state under the dew point: the started calls answer as the plain
    // ones, and a start never hides that a state is no vapour.
    const FluidLibrary& l = programLibrary();
    for (const char* name : {"R22", "R744", "R717", "R404A", "R407C.mix", "R448A"}) {
        const Fluid& f = l.get(name);
        SCOPED_TRACE(name);
        VapourStart start;
        for (double tc : {298.15, 273.15}) {
            const double p = f.pDew(tc);
            for (double sh : {40.0, 42.0, 41.5, 70.0, 0.2, 90.0, 45.0}) {
                if (tc + sh > f.Tmax)
                    continue;
                const double h = f.hTP(tc + sh, p);
                EXPECT_NEAR(l.T_PH(name, p, h, start), l.T_PH(name, p, h), 1e-9)
                    << "tc " << tc << " sh " << sh;
            }
            const double below = f.hTP(tc, p) - 2000;
            EXPECT_EQ(codeOf([&] { l.T_PH(name, p, below, start); }), ErrorCode::TwoPhase);
            EXPECT_NEAR(l.T_PH(name, p, f.hTP(tc + 30, p), start), tc + 30, 2e-7);
        }
    }
}

TEST(VapourInversion, CInterfaceGivesNaNWithTheReason) {
    ASSERT_GT(ILK_Set_Fluids(reflibsDir().c_str()), 0);
    const double p = P_D("R134a", 263.15);
    const double h = H_TP("R134a", 333.15, p);
    EXPECT_NEAR(T_PH("R134a", p, h), 333.15, 2e-7);
    EXPECT_EQ(ILK_Error(), ILK_OK);
    EXPECT_TRUE(std::isnan(T_PH("R134a", p, H_L("R134a", 263.15))));
    EXPECT_EQ(ILK_Error(), ILK_TWO_PHASE);
    EXPECT_NE(std::string(ILK_Error_Text()).find("dew point"), std::string::npos);
    EXPECT_TRUE(std::isnan(T_PH(nullptr, p, h)));
    EXPECT_EQ(ILK_Error(), ILK_INVALID_ARGUMENT);
}

} // namespace
} // namespace kv::refprops::test
