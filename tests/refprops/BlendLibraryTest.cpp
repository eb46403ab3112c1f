// The blends of the mixture model at the library's interface: the nine calls, their glide, the
// states inside it, damaged blend files and their first use from several threads.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "refprops/MixtureSupport.h"
#include "refprops/refprops.h"
#include "support/TempDir.h"

namespace kv::refprops::test {
namespace {

TEST(Blends, TheNineCallsAgreeWithEachOther) {
    const FluidLibrary& lib = programLibrary();
    for (const char* name : kBlends) {
        SCOPED_TRACE(name);
        const Fluid& f = lib.get(name);
        EXPECT_GT(lib.TC(name), 340.0);
        // the IIR reference: bubble-point liquid at 0 degC
        EXPECT_NEAR(lib.H_L(name, 273.15), 200000.0, 1e-6);
        for (double t = -40; t <= 50; t += 10) {
            const double T = t + 273.15;
            const double pd = lib.P_D(name, T), pb = f.pBubble(T);
            EXPECT_NEAR(lib.T_D(name, pd), T, 1e-9 * T);
            EXPECT_NEAR(lib.T_B(name, pb), T, 1e-9 * T);
            EXPECT_LE(pd, pb * (1 + 1e-12));
            EXPECT_LE(lib.T_B(name, pd), T + 1e-9); // the bubble point at the dew pressure
            for (double superheat : {0.5, 10.0, 40.0}) {
                const double v = lib.V_TP(name, T + superheat, pd);
                EXPECT_NEAR(lib.H_TV(name, T + superheat, v), lib.H_TP(name, T + superheat, pd),
                            1e-9 * lib.H_TP(name, T + superheat, pd));
            }
            // the saturated states are the limits of the single-phase ones
            EXPECT_NEAR(lib.H_TP(name, T - 1e-7, pb), lib.H_L(name, T), 1e-3);
            EXPECT_NEAR(lib.H_TP(name, T + 1e-7, pd), f.hSatVapour(T), 1e-3);
            EXPECT_LT(lib.H_TP(name, T - 5, pb), lib.H_L(name, T));
        }
    }
}

TEST(Blends, GlideAtConstantPressure) {
    const FluidLibrary& lib = programLibrary();
    const struct {
        const char* name;
        double lo, hi; // K, glide between bubble and dew point at 300 kPa
    } cases[] = {{"R449A", 5.5, 6.2},  {"R448A", 6.0, 6.6},      {"R452A", 4.0, 4.4},
                 {"R454C", 8.0, 8.6},  {"R455A", 12.8, 13.6},    {"R407C.mix", 6.3, 6.8},
                 {"R513A", 0.0, 0.05}, {"R410A.mix", 0.05, 0.15}};
    for (const auto& c : cases) {
        const double glide = lib.T_D(c.name, 300000) - lib.T_B(c.name, 300000);
        EXPECT_GE(glide, c.lo) << c.name;
        EXPECT_LE(glide, c.hi) << c.name;
    }
}

TEST(Blends, NamesRangesAndErrors) {
    const FluidLibrary& lib = programLibrary();
    // the four older blends keep their pseudo-pure equations; .mix names the mixture model
    EXPECT_TRUE(lib.get("R404A").isPseudoPure());
    EXPECT_TRUE(lib.get("r404a.MIX").isMixture());
    EXPECT_EQ(lib.get("R507.mix").name, "R507A.mix");
    for (const char* name : kBlends) {
        SCOPED_TRACE(name);
        const Fluid& f = lib.get(name);
        EXPECT_EQ(f.minTemperature(), 200.0);
        // the lowest evaporating temperature the input checks accept
        const double pLow = f.pDew(200.0);
        if (pLow > 5000) {
            EXPECT_EQ(lib.T_D(name, 5000), 200.0);
        }
        EXPECT_EQ(codeOf([&] { lib.P_D(name, 199.0); }), ErrorCode::OutOfRange);
        EXPECT_EQ(codeOf([&] { lib.P_D(name, f.criticalTemperature() + 1); }),
                  ErrorCode::OutOfRange);
        EXPECT_EQ(codeOf([&] { lib.T_D(name, 1e8); }), ErrorCode::OutOfRange);
        EXPECT_EQ(codeOf([&] { lib.V_TP(name, 300, -1); }), ErrorCode::InvalidArgument);
        // inside the glide there is no single-phase state
        const double T = 263.15, pd = f.pDew(T), pb = f.pBubble(T);
        if (pb > pd * 1.001) {
            EXPECT_EQ(codeOf([&] { lib.V_TP(name, T, 0.5 * (pd + pb)); }), ErrorCode::TwoPhase);
        }
    }
}

TEST(Blends, TwoPhaseStatesAtConstantVolume) {
    // Inside the dome the state is the equilibrium of liquid and vapour of the compositions the
    // flash gives them: continuous at both ends and rising with the volume.
    const FluidLibrary& lib = programLibrary();
    for (const char* name : {"R449A", "R455A", "R410A.mix"}) {
        SCOPED_TRACE(name);
        const Fluid& f = lib.get(name);
        const double T = 263.15;
        const double vl = f.vSatLiquid(T), vv = f.vSatVapour(T);
        const double hl = f.hSatLiquid(T), hv = f.hSatVapour(T);
        EXPECT_NEAR(lib.H_TV(name, T, vl * (1 + 1e-9)), hl, 1e-4 * (hv - hl));
        EXPECT_NEAR(lib.H_TV(name, T, vv * (1 - 1e-9)), hv, 1e-4 * (hv - hl));
        double last = hl;
        for (int i = 1; i < 20; ++i) {
            const double v = vl * std::pow(vv / vl, i / 20.0);
            const double h = lib.H_TV(name, T, v);
            EXPECT_GT(h, last) << i;
            last = h;
        }
        EXPECT_LT(last, hv);
    }
}

TEST(Blends, DamagedBlendFilesLeaveOnlyThemUnknown) {
    kvtest::TempDir dir;
    namespace fs = std::filesystem;
    for (const char* c : {"R32", "R125", "R134a", "R1234yf"})
        fs::copy_file(reflibsDir() + "/" + c + ".json", dir.file(std::string(c) + ".json"));
    const std::string good = blendFileText("R449A");
    dir.write("R449A.json", good);
    auto variant = [&](const char* name, const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json j = nlohmann::json::parse(good);
        j["name"] = name;
        change(j);
        dir.write(std::string(name) + ".json", j.dump());
    };
    variant("R449B", [](nlohmann::json& j) { j["components"][1]["fluid"] = "R999"; });
    variant("R449C", [](nlohmann::json& j) { j["components"][0]["massFraction"] = 0.5; });
    variant("R449D", [](nlohmann::json& j) { j["pairs"].erase(2); });
    variant("R449E", [](nlohmann::json& j) { j["pairs"][3]["reducing"]["betaT"] = -1.0; });
    variant("R449F", [](nlohmann::json& j) { j["pairs"][0]["F"] = "one"; });
    variant("R449G", [](nlohmann::json& j) { j["components"][2]["fluid"] = "R32"; });
    dir.write("R449X.json", good.substr(0, good.size() / 3));
    // well-formed, but no bubble point at its lowest temperature: unusable at its first call
    variant("R449H", [](nlohmann::json& j) {
        j["Tmin"] = 380.0;
        j["aliases"] = {"R449-380"};
    });

    FluidLibrary l(dir.str());
    // each is unknown at its first call; read whole, the folder lists only what reads well
    for (const char* name : {"R449B", "R449C", "R449D", "R449E", "R449F", "R449G"})
        EXPECT_EQ(codeOf([&] { l.P_D(name, 263.15); }), ErrorCode::UnknownFluid) << name;
    EXPECT_EQ(l.readAll(), 6);
    EXPECT_EQ(l.names(),
              (std::vector<std::string>{"R1234yf", "R125", "R134a", "R32", "R449A", "R449H"}));
    EXPECT_EQ(l.loadErrors().size(), 7u);
    EXPECT_NEAR(l.P_D("R449A", 263.15), programLibrary().P_D("R449A", 263.15), 1e-9);
    EXPECT_EQ(l.TC("R449B"), -1000.0);
    EXPECT_EQ(l.TC("R449H"), -1000.0);
    EXPECT_EQ(codeOf([&] { l.P_D("R449H", 390.0); }), ErrorCode::NoConvergence);
    // the library hands out prepared fluids only; its names it gives without preparing
    EXPECT_EQ(codeOf([&] { l.get("R449H"); }), ErrorCode::NoConvergence);
    EXPECT_EQ(l.aliases("r449h"), std::vector<std::string>{"R449-380"});
    EXPECT_EQ(codeOf([&] { l.get("R449-380"); }), ErrorCode::NoConvergence);
}

TEST(Blends, FirstUseFromSeveralThreads) {
    // A blend is prepared when first asked for; threads that ask at once wait for the one
    // preparation and then all get the same numbers.
    auto work = [](const FluidLibrary& lib, std::vector<double>& out) {
        for (const char* f : {"R449A", "R455A", "R513A"})
            for (double t = 233.15; t < 320; t += 7.3) {
                const double p = lib.P_D(f, t);
                out.push_back(p);
                out.push_back(lib.T_B(f, p));
                out.push_back(lib.H_L(f, t));
                const double v = lib.V_TP(f, t + 10, p);
                out.push_back(v);
                out.push_back(lib.H_TV(f, t + 10, v));
                out.push_back(lib.H_TP(f, t + 10, p));
            }
    };
    std::vector<double> single;
    work(programLibrary(), single);
    FluidLibrary fresh(reflibsDir());
    std::vector<std::vector<double>> results(4);
    std::vector<std::thread> threads;
    for (auto& r : results)
        threads.emplace_back(work, std::cref(fresh), std::ref(r));
    for (auto& t : threads)
        t.join();
    for (const auto& r : results)
        EXPECT_EQ(r, single);
}

TEST(Blends, CInterface) {
    ASSERT_GT(ILK_Set_Fluids(reflibsDir().c_str()), 20.0);
    EXPECT_EQ(TC("R449A"), programLibrary().TC("R449A"));
    EXPECT_EQ(T_D("r449a", 300000), programLibrary().T_D("R449A", 300000));
    EXPECT_EQ(ILK_Error(), ILK_OK);
    EXPECT_TRUE(std::isnan(
        V_TP("R449A", 263.15,
             0.5 * (P_D("R449A", 263.15) + programLibrary().get("R449A").pBubble(263.15)))));
    EXPECT_EQ(ILK_Error(), ILK_TWO_PHASE);
}

} // namespace
} // namespace kv::refprops::test
