// The nine calls against CoolProp's values of the same equations (tests/data/refprops), for
// every fluid over its whole table range (-70 degC or the triple point up to Tc - 3 K).
//
// Tolerances: pressure and specific volume 1e-8 relative; temperature 1e-6 K; enthalpy 1e-8
// relative to the enthalpy difference it belongs to (latent heat at the row's saturation
// temperature), since absolute enthalpies depend on the reference state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>

#include "refprops/FluidLibrary.h"
#include "refprops/LibrarySupport.h"
#include "refprops/RefData.h"

namespace kv::refprops::test {
namespace {

const RefTable& table(const std::string& name) {
    static std::map<std::string, RefTable> tables;
    auto it = tables.find(name);
    if (it == tables.end())
        it = tables.emplace(name, RefTable(name)).first;
    return it->second;
}

double rel(double a, double b) {
    return std::abs(a - b) / std::abs(b);
}

// latent heat at Tsat from the saturation table (nearest row)
class LatentHeat {
public:
    explicit LatentHeat(const std::string& fluid) {
        for (const auto& r : table("saturation.csv").rowsOf(fluid))
            byT_[num(r, "T_K")] = num(r, "H_V_IIR_Jkg") - num(r, "H_L_IIR_Jkg");
    }
    double operator()(double Tsat) const {
        auto it = byT_.lower_bound(Tsat - 1e-6);
        return it == byT_.end() ? std::prev(it)->second : it->second;
    }

private:
    std::map<double, double> byT_;
};

class Accuracy : public ::testing::TestWithParam<std::string> {};

TEST_P(Accuracy, Saturation) {
    const Fluid& f = programLibrary().get(GetParam());
    const auto rows = table("saturation.csv").rowsOf(GetParam());
    ASSERT_GT(rows.size(), 50u);
    double ep = 0, eh = 0, ev = 0;
    for (const auto& r : rows) {
        const double T = num(r, "T_K");
        const double lh = num(r, "H_V_IIR_Jkg") - num(r, "H_L_IIR_Jkg");
        ep = std::max({ep, rel(f.pDew(T), num(r, "P_D_Pa")), rel(f.pBubble(T), num(r, "P_B_Pa"))});
        eh = std::max({eh, std::abs(f.hSatLiquid(T) - num(r, "H_L_IIR_Jkg")) / lh,
                       std::abs(f.hSatVapour(T) - num(r, "H_V_IIR_Jkg")) / lh});
        ev = std::max({ev, rel(f.vSatLiquid(T), num(r, "v_L_m3kg")),
                       rel(f.vSatVapour(T), num(r, "v_V_m3kg"))});
    }
    RecordProperty("max_rel_p", std::to_string(ep));
    std::printf("%s saturation: p %.2e  h %.2e  v %.2e\n", GetParam().c_str(), ep, eh, ev);
    EXPECT_LE(ep, 1e-8);
    EXPECT_LE(eh, 1e-8);
    EXPECT_LE(ev, 1e-8);
}

TEST_P(Accuracy, DewAndBubbleTemperature) {
    const Fluid& f = programLibrary().get(GetParam());
    const auto rows = table("tdew.csv").rowsOf(GetParam());
    ASSERT_GT(rows.size(), 50u);
    double et = 0;
    int n = 0;
    for (const auto& r : rows) {
        const double p = num(r, "p_Pa");
        if (has(r, "T_D_K")) {
            et = std::max(et, std::abs(f.tDew(p) - num(r, "T_D_K")));
            ++n;
        } else if (num(r, "in_range_D") == 0) {
            EXPECT_EQ(f.tDew(p), f.minTemperature()) << p;
        }
        if (has(r, "T_B_K")) {
            et = std::max(et, std::abs(f.tBubble(p) - num(r, "T_B_K")));
            ++n;
        } else if (num(r, "in_range_B") == 0) {
            EXPECT_EQ(f.tBubble(p), f.minTemperature()) << p;
        }
    }
    std::printf("%s T_D/T_B: %.2e K over %d values\n", GetParam().c_str(), et, n);
    EXPECT_LE(et, 1e-6);
}

TEST_P(Accuracy, Vapour) {
    const Fluid& f = programLibrary().get(GetParam());
    const auto rows = table("vapour.csv").rowsOf(GetParam());
    ASSERT_GT(rows.size(), 100u);
    const LatentHeat latent(GetParam());
    double ev = 0, ehtp = 0, ehtv = 0;
    for (const auto& r : rows) {
        const double T = num(r, "T_K"), p = num(r, "p_Pa"), v = num(r, "v_m3kg");
        const double lh = latent(num(r, "Tsat_K"));
        ev = std::max(ev, rel(f.vTP(T, p), v));
        // CoolProp's own H_TP stops one iterate early; its H_TV at the printed v is the exact
        // value.
        ehtp = std::max(ehtp, std::abs(f.hTP(T, p) - num(r, "h_TV_IIR_Jkg")) / lh);
        ehtv = std::max(ehtv, std::abs(f.hTV(T, v) - num(r, "h_TV_IIR_Jkg")) / lh);
    }
    std::printf("%s vapour: v %.2e  h_TP %.2e  h_TV %.2e\n", GetParam().c_str(), ev, ehtp, ehtv);
    EXPECT_LE(ev, 1e-8);
    EXPECT_LE(ehtp, 1e-8);
    EXPECT_LE(ehtv, 1e-8);
}

TEST_P(Accuracy, SubcooledLiquid) {
    const Fluid& f = programLibrary().get(GetParam());
    const auto rows = table("liquid.csv").rowsOf(GetParam());
    ASSERT_GT(rows.size(), 50u);
    const LatentHeat latent(GetParam());
    double ev = 0, eh = 0, eself = 0;
    for (const auto& r : rows) {
        const double T = num(r, "T_K"), p = num(r, "p_Pa");
        const double lh = latent(num(r, "Tsat_K"));
        ev = std::max(ev, rel(f.vTP(T, p), num(r, "v_m3kg")));
        eh = std::max(eh, std::abs(f.hTP(T, p) - num(r, "h_TP_IIR_Jkg")) / lh);
        // The reference's v is fully converged but its h_TP is not (one iterate early): at the
        // reference's v our own enthalpy must agree with our H_TP to rounding.
        eself = std::max(eself, std::abs(f.hTP(T, p) - f.hTV(T, num(r, "v_m3kg"))) / lh);
    }
    std::printf("%s liquid: v %.2e  h_TP %.2e (own h at the reference v %.2e)\n",
                GetParam().c_str(), ev, eh, eself);
    EXPECT_LE(eself, 1e-11);
    EXPECT_LE(ev, 1e-8);
    EXPECT_LE(eh, 1e-8);
}

TEST_P(Accuracy, CriticalTemperature) {
    for (const auto& r : table("critical.csv").rowsOf(GetParam())) {
        EXPECT_NEAR(programLibrary().TC(GetParam()), num(r, "Tc_K"), 1e-9);
        EXPECT_NEAR(programLibrary().get(GetParam()).minTemperature(), num(r, "Tmin_K"), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Fluids, Accuracy,
                         ::testing::Values("R717", "R134a", "R22", "R404A", "R407C", "R410A",
                                           "R507A", "R12", "R32", "R1234yf", "R1234ze(E)", "R290",
                                           "R744", "R125", "R143a"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string s;
                             for (char c : info.param)
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     s += c;
                             return s;
                         });

} // namespace
} // namespace kv::refprops::test
