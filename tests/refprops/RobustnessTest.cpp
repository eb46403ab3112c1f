// Every call on hostile inputs ends, quickly, in a number or a RefpropsError: the iterations are
// bounded for any input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "refprops/FluidFile.h"
#include "refprops/FluidLibrary.h"
#include "refprops/RefData.h"
#include "support/TempDir.h"

namespace kv::refprops::test {
namespace {

TEST(Robustness, AnyInputGivesANumberOrAnError) {
    static FluidLibrary lib(reflibsDir());
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const double temps[] = {-1,      0,      1e-300, 50,       150,    199.99,   200,
                            216.592, 250,    300,    304.1282, 345.27, 405.5599, 405.56,
                            500,     724.99, 2000,   1e6,      inf,    nan};
    const double pressures[] = {-1,    0,        1e-300,      1e-3, 5000, 1e5,  2e6, 3.7348e6,
                                4.9e6, 7.3773e6, 1.1363391e7, 5e7,  1e9,  1e12, inf, nan};
    const double volumes[] = {-1, 0, 1e-300, 1e-4, 1e-3, 2e-3, 0.01, 0.1, 1, 1e3, 1e300, inf, nan};
    int numbers = 0, errors = 0;
    auto probe = [&](auto call) {
        try {
            const double r = call();
            EXPECT_TRUE(std::isfinite(r));
            ++numbers;
        } catch (const RefpropsError&) {
            ++errors;
        }
    };
    for (const std::string& name : lib.names()) {
        const Fluid& f = lib.get(name);
        for (double T : temps) {
            probe([&] { return f.pDew(T); });
            probe([&] { return f.pBubble(T); });
            probe([&] { return f.hSatLiquid(T); });
            for (double p : pressures) {
                probe([&] { return f.vTP(T, p); });
                probe([&] { return f.hTP(T, p); });
            }
            for (double v : volumes)
                probe([&] { return f.hTV(T, v); });
        }
        for (double p : pressures) {
            probe([&] { return f.tDew(p); });
            probe([&] { return f.tBubble(p); });
        }
    }
    EXPECT_GT(numbers, 1000);
    EXPECT_GT(errors, 1000);
}

} // namespace
} // namespace kv::refprops::test

namespace kv::refprops::test {
namespace {

TEST(Robustness, StatesAtTheCriticalPoint) {
    // Where p hardly changes with rho the density solver ends by bracketing.
    static FluidLibrary lib(reflibsDir());
    for (const char* name : {"R134a", "R717", "R744"}) {
        const Fluid& f = lib.get(name);
        ASSERT_NE(f.pure(), nullptr) << name;
        const double Tc = f.criticalTemperature(), pc = f.pure()->p(Tc);
        const double v = f.vTP(Tc * (1 + 1e-9), pc);
        EXPECT_NEAR(v * f.eos.M * f.pure()->rhoL(Tc), 1.0, 5e-2)
            << name; // about the critical density
        EXPECT_TRUE(std::isfinite(f.hTP(Tc * (1 + 1e-9), pc)));
        EXPECT_NEAR(f.hTV(Tc * (1 + 1e-9), v), f.hTP(Tc * (1 + 1e-9), pc),
                    1e-6 * std::abs(f.hTP(Tc, pc)));
    }
}

} // namespace
} // namespace kv::refprops::test

// Guards against a fluid file that is a FIFO blocking the start and one linked to /dev/zero
// being read up to the size cap.
TEST(Robustness, FluidFilesAreReadOnlyWhenRegular) {
    kvtest::TempDir dir;
    for (const auto& path : {dir.makeFifo("R1.json"), dir.endlessDevice("R2.json")}) {
        try {
            kv::refprops::readFluidFileText(path.string());
            ADD_FAILURE() << path << " was read";
        } catch (const std::runtime_error& ex) {
            EXPECT_NE(std::string(ex.what()).find("not a regular file"), std::string::npos)
                << ex.what();
        }
    }
    EXPECT_EQ(kv::refprops::readFluidFileText(dir.write("R3.json", "{}").string()), "{}");
}
