// The library's behaviour at its interface: names and aliases, errors, damaged or missing
// files, the C interface and calls from several threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "refprops/FluidLibrary.h"
#include "refprops/LibrarySupport.h"
#include "refprops/RefData.h"
#include "refprops/refprops.h"
#include "support/TempDir.h"

namespace kv::refprops::test {
namespace {

TEST(Library, LoadsTheProgramFluids) {
    FluidLibrary whole(reflibsDir());
    EXPECT_EQ(whole.readAll(), static_cast<int>(programLibrary().names().size()));
    EXPECT_TRUE(whole.loadErrors().empty()) << whole.loadErrors().front();
    for (const char* name : {"R717", "R134a", "R22", "R404A", "R407C", "R410A", "R507A", "R12",
                             "R32", "R1234yf", "R1234ze(E)", "R290", "R744"})
        EXPECT_NE(programLibrary().find(name), nullptr) << name;
    EXPECT_FALSE(programLibrary().get("R134a").citation.empty());
}

TEST(Library, NamesIgnoreCaseAndKnowAliases) {
    const struct {
        const char* alias;
        const char* name;
    } cases[] = {{"r134A", "R134a"},  {"R507", "R507A"},           {"r507a", "R507A"},
                 {"NH3", "R717"},     {"Ammonia", "R717"},         {"co2", "R744"},
                 {"PROPANE", "R290"}, {"r1234ZE(e)", "R1234ze(E)"}};
    for (const auto& c : cases) {
        const Fluid* f = programLibrary().find(c.alias);
        ASSERT_NE(f, nullptr) << c.alias;
        EXPECT_EQ(f->name, c.name);
    }
    EXPECT_EQ(programLibrary().find("R134"), nullptr);
    EXPECT_EQ(programLibrary().find(""), nullptr);
}

TEST(Library, UnknownNames) {
    EXPECT_EQ(programLibrary().TC("R999"), -1000.0);
    EXPECT_EQ(codeOf([] { programLibrary().P_D("R999", 250); }), ErrorCode::UnknownFluid);
    EXPECT_EQ(codeOf([] { programLibrary().H_TP("", 250, 1e5); }), ErrorCode::UnknownFluid);
}

TEST(Library, DewTemperatureBelowTheRangeIsTheLowestTemperature) {
    // The input checks take T_D at 5000 Pa as the lowest evaporating temperature.
    EXPECT_EQ(programLibrary().T_D("R404A", 5000), 200.0);
    EXPECT_EQ(programLibrary().T_B("R410A", 5000), 200.0);
    EXPECT_EQ(programLibrary().T_D("R744", 5000), programLibrary().get("R744").minTemperature());
    EXPECT_NEAR(programLibrary().T_D("R744", 5000), 216.592, 1e-9);
    EXPECT_EQ(programLibrary().T_D("R717", 5000), 195.495);
    EXPECT_GT(programLibrary().T_D("R134a", 5000), 169.85); // in range there
}

TEST(Library, InputsOutsideTheRangeAreErrors) {
    const double nan = std::nan("");
    const struct {
        std::function<void()> call;
        ErrorCode code;
    } cases[] = {
        {[] { programLibrary().P_D("R134a", 150); },
         ErrorCode::OutOfRange}, // below the triple point
        {[] { programLibrary().P_D("R134a", 380); },
         ErrorCode::OutOfRange}, // above the critical temperature
        {[] { programLibrary().H_L("R404A", 350); }, ErrorCode::OutOfRange}, // above the blend's Tc
        {[] { programLibrary().T_D("R134a", 5e6); },
         ErrorCode::OutOfRange}, // above the critical pressure
        {[] { programLibrary().T_D("R134a", 0); },
         ErrorCode::InvalidArgument}, // non-positive pressure
        {[] { programLibrary().T_B("R404A", -1); }, ErrorCode::InvalidArgument},
        {[=] { programLibrary().P_D("R717", nan); }, ErrorCode::InvalidArgument},
        {[=] { programLibrary().V_TP("R717", 300, nan); }, ErrorCode::InvalidArgument},
        {[] { programLibrary().V_TP("R717", 800, 1e5); },
         ErrorCode::OutOfRange}, // above the equation's Tmax
        {[] { programLibrary().H_TP("R134a", 300, 1e9); }, ErrorCode::OutOfRange}, // above pmax
        {[] { programLibrary().H_TV("R134a", 300, 0); }, ErrorCode::InvalidArgument},
        {[] { programLibrary().H_TV("R134a", 300, 1e-9); }, ErrorCode::OutOfRange},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(codeOf(cases[i].call), cases[i].code) << "case " << i;
}

TEST(Library, StatesInsideTheGlideOfABlendAreErrors) {
    const double T = 263.15;
    const double pd = programLibrary().P_D("R407C", T),
                 pb = programLibrary().get("R407C").pBubble(T);
    ASSERT_LT(pd, pb);
    EXPECT_EQ(codeOf([&] { programLibrary().V_TP("R407C", T, 0.5 * (pd + pb)); }),
              ErrorCode::TwoPhase);
    EXPECT_NO_THROW(programLibrary().V_TP("R407C", T, pd)); // the dew point itself is vapour
}

TEST(Library, TwoPhaseVolumeGivesTheMixtureEnthalpy) {
    const Fluid& f = programLibrary().get("R134a");
    const double T = 268.15;
    const double vl = f.vSatLiquid(T), vv = f.vSatVapour(T), hl = f.hSatLiquid(T),
                 hv = f.hSatVapour(T);
    EXPECT_NEAR(f.hTV(T, 0.5 * (vl + vv)), 0.5 * (hl + hv), 1e-8 * hv);
    EXPECT_NEAR(f.hTV(T, vv * (1 + 1e-12)), hv, 1e-6);
}

TEST(Library, MissingFolderLeavesEveryFluidUnknown) {
    FluidLibrary l("/nonexistent/Reflibs");
    EXPECT_EQ(l.names().size(), 0u);
    EXPECT_EQ(l.TC("R134a"), -1000.0);
    EXPECT_EQ(codeOf([&] { l.P_D("R134a", 250); }), ErrorCode::UnknownFluid);
}

TEST(Library, DamagedFileMakesOnlyThatFluidUnknown) {
    kvtest::TempDir dir;
    namespace fs = std::filesystem;
    fs::copy_file(reflibsDir() + "/R404A.json", dir.file("R404A.json"));
    const std::string good = kvtest::readAll(reflibsDir() + "/R134a.json");
    dir.write("R134a.json", good.substr(0, good.size() / 2)); // truncated
    dir.write("R22.json", std::string("\0\x01garbage", 9));
    std::string wrong = kvtest::readAll(reflibsDir() + "/R410A.json");
    wrong.replace(wrong.find("\"molarMass\""), 11, "\"molarMasS\"");
    dir.write("R410A.json", wrong);
    std::string badCritical = kvtest::readAll(reflibsDir() + "/R32.json");
    const std::size_t critical = badCritical.find("\"T\"", badCritical.find("\"critical\""));
    badCritical.insert(badCritical.find_first_of("0123456789", critical), "-");
    dir.write("R32.json", badCritical);
    FluidLibrary l(dir.str());
    // found at the first call that names them
    for (const char* name : {"R134a", "R22", "R410A", "R32"}) {
        EXPECT_EQ(l.TC(name), -1000.0) << name;
        EXPECT_EQ(codeOf([&] { l.P_D(name, 250); }), ErrorCode::UnknownFluid) << name;
    }
    EXPECT_EQ(l.TC("R404A"), 345.27);
    // read whole, the folder lists only what reads well, and says why the rest does not
    EXPECT_EQ(l.readAll(), 1);
    EXPECT_EQ(l.names(), std::vector<std::string>{"R404A"});
    EXPECT_EQ(l.loadErrors().size(), 4u);
    EXPECT_EQ(l.TC("R404A"), 345.27);
}

TEST(Library, LoadingReadsTheHeadsOfTheFilesOnly) {
    kvtest::TempDir dir;
    const std::string good = kvtest::readAll(reflibsDir() + "/R134a.json");
    // the names come first; what follows is read at the first call
    const std::size_t body = good.find("\"citation\"");
    ASSERT_NE(body, std::string::npos);
    dir.write("R134a.json", good);
    std::string head = good.substr(0, body);
    head.replace(head.find("\"R134a\""), 7, "\"A\"");
    dir.write("A.json", head + "garbage");
    const struct {
        const char* file;
        const char* text;
        bool listed;
    } heads[] = {
        {"B.json",
         R"({ "version" : 1, "aliases":["B-1", "b\"2"] ,"format":"kryonvel-fluid",)"
         R"("name":"B")",
         true},
        {"C.json",
         R"({"skip":{"a":[1,{"b":"}"}]},"format":"kryonvel-mixture","version":1,)"
         R"("name":"C","aliases":[]})",
         true},
        {"D.json", R"({"format":"kryonvel-fluid","version":2,"name":"D","aliases":[]})", false},
        {"E.json", R"({"format":"kryonvel-fluid","version":1,"name":"","aliases":[]})", false},
        {"F.json", R"({"format":"other","version":1,"name":"F","aliases":[]})", false},
        {"G.json", R"({"format":"kryonvel-fluid","version":1,"name":"G"})", false},
        {"H.json", R"(["format","kryonvel-fluid"])", false},
        {"I.json", R"({"format":"kryonvel-fluid","version":1,"name":"I","aliases":"I")", false},
        {"J.json", R"({"format" "kryonvel-fluid","version":1,"name":"J","aliases":[]})", false},
    };
    for (const auto& h : heads)
        dir.write(h.file, h.text);
    FluidLibrary l(dir.str());
    std::vector<std::string> listed = {"A", "R134a"};
    for (const auto& h : heads)
        if (h.listed)
            listed.push_back(std::string(h.file, 1));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(l.names(), listed);
    EXPECT_EQ(l.loadErrors().size(), std::size(heads) - (listed.size() - 2));
    EXPECT_EQ(l.aliases("b-1"), (std::vector<std::string>{"B-1", "b\"2"}));
    EXPECT_EQ(l.TC("A"), -1000.0);
    EXPECT_EQ(l.TC("b\"2"), -1000.0);
    EXPECT_NEAR(l.P_D("R134a", 273.15), programLibrary().P_D("R134a", 273.15), 1e-6);
    EXPECT_EQ(l.readAll(), 1);
    EXPECT_EQ(l.names(), std::vector<std::string>{"R134a"});
}

TEST(Library, CInterface) {
    EXPECT_EQ(ILK_Set_Fluids(reflibsDir().c_str()),
              static_cast<double>(programLibrary().names().size()));
    EXPECT_EQ(TC("R404A"), 345.27);
    EXPECT_EQ(ILK_Error(), ILK_OK);
    EXPECT_EQ(TC("nothing"), -1000.0);
    EXPECT_EQ(ILK_Error(), ILK_UNKNOWN_FLUID);
    EXPECT_EQ(P_D("r134a", 273.15), programLibrary().P_D("R134a", 273.15));
    EXPECT_EQ(ILK_Error(), ILK_OK);
    EXPECT_STREQ(ILK_Error_Text(), "");
    EXPECT_TRUE(std::isnan(P_D("R134a", 100)));
    EXPECT_EQ(ILK_Error(), ILK_OUT_OF_RANGE);
    EXPECT_NE(std::string(ILK_Error_Text()).find("R134a"), std::string::npos);
    EXPECT_TRUE(std::isnan(H_TP("R134a", 300, -5)));
    EXPECT_EQ(ILK_Error(), ILK_INVALID_ARGUMENT);
    EXPECT_TRUE(std::isnan(V_TP(nullptr, 300, 1e5)));
    EXPECT_EQ(T_D("R717", 1e5), programLibrary().T_D("R717", 1e5));
    EXPECT_EQ(T_B("R407C", 1e5), programLibrary().T_B("R407C", 1e5));
    EXPECT_EQ(H_L("R22", 250), programLibrary().H_L("R22", 250));
    EXPECT_EQ(V_TP("R22", 280, 2e5), programLibrary().V_TP("R22", 280, 2e5));
    EXPECT_EQ(H_TV("R22", 280, 0.1), programLibrary().H_TV("R22", 280, 0.1));
}

TEST(Library, ThreadsGetTheSameResults) {
    const char* fluids[] = {"R134a", "R404A", "R717", "R744"};
    auto work = [&](std::vector<double>& out) {
        for (int rep = 0; rep < 3; ++rep)
            for (const char* f : fluids)
                for (double t = 233.15; t < 300; t += 3.7) {
                    const double p = programLibrary().P_D(f, t);
                    out.push_back(p);
                    out.push_back(programLibrary().T_B(f, p));
                    out.push_back(programLibrary().H_L(f, t));
                    const double v = programLibrary().V_TP(f, t + 10, p);
                    out.push_back(v);
                    out.push_back(programLibrary().H_TV(f, t + 10, v));
                    out.push_back(programLibrary().H_TP(f, t + 10, p));
                }
    };
    std::vector<double> single;
    work(single);
    std::vector<std::vector<double>> results(4);
    std::vector<std::thread> threads;
    for (auto& r : results)
        threads.emplace_back(work, std::ref(r));
    for (auto& t : threads)
        t.join();
    for (const auto& r : results)
        EXPECT_EQ(r, single);
}

} // namespace
} // namespace kv::refprops::test
