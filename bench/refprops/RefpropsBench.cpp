// Speed of the property calls through the C++ API (name lookup included), over varied inputs as
// the cycle calculation makes them: saturation temperatures -40..+50 degC (at most 2 K under the
// critical point), dew and bubble pressures of those, vapour states 0.5..40 K above the dew point
// at the dew pressure (T_PH: their enthalpies). T_PH_started inverts as the discharge gas
// temperatures of one calculation do: 40 models at one pressure, 20..60 K above the dew point and
// within 16 K of each other, each call starting from the one before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "refprops/FluidLibrary.h"
#include "refprops/refprops.h"

namespace {

using kv::refprops::FluidLibrary;

const FluidLibrary& lib() {
    static FluidLibrary l(KV_REFLIBS_DIR);
    return l;
}

struct Inputs {
    std::vector<double> T, pd, pb, Tv, v, h;
    std::vector<double> pModels, hModels; // discharge states, kModels at each pressure
};

constexpr std::size_t kN = 4096;
constexpr std::size_t kModels = 40;

const Inputs& inputs(const std::string& fluid) {
    static std::map<std::string, Inputs> cache;
    auto it = cache.find(fluid);
    if (it != cache.end())
        return it->second;
    Inputs in;
    std::mt19937_64 rng(12345);
    const auto& f = lib().get(fluid);
    // (R744 is critical at 31 degC)
    std::uniform_real_distribution<double> T(233.15, std::min(323.15, f.criticalTemperature() - 2)),
        sh(0.5, 40.0);
    for (std::size_t i = 0; i < kN; ++i) {
        const double t = T(rng);
        in.T.push_back(t);
        in.pd.push_back(f.pDew(t));
        in.pb.push_back(f.pBubble(t));
        in.Tv.push_back(t + sh(rng));
        in.v.push_back(f.vTP(in.Tv.back(), in.pd.back()));
        in.h.push_back(f.hTP(in.Tv.back(), in.pd.back()));
    }
    std::uniform_real_distribution<double> discharge(20.0, 60.0), spread(-8.0, 8.0);
    for (std::size_t i = 0; i < kN; i += kModels) {
        const double t = T(rng), p = f.pDew(t), base = t + discharge(rng);
        for (std::size_t k = 0; k < kModels && i + k < kN; ++k) {
            in.pModels.push_back(p);
            in.hModels.push_back(f.hTP(base + spread(rng), p));
        }
    }
    return cache.emplace(fluid, std::move(in)).first->second;
}

template <class Call> void run(benchmark::State& state, const std::string& fluid, Call call) {
    const Inputs& in = inputs(fluid);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(in, i));
        i = (i + 1) & (kN - 1);
    }
}

void registerAll() {
    // pure fluids, a pseudo-pure blend and the blends of the mixture model
    for (std::string fluid :
         {"R22", "R134a", "R404A", "R717", "R744", "R404A.mix", "R407C.mix", "R410A.mix",
          "R507A.mix", "R448A", "R449A", "R452A", "R454C", "R455A", "R513A"}) {
        const FluidLibrary& l = lib();
        auto add = [&](const char* call, auto fn) {
            benchmark::RegisterBenchmark((std::string(call) + "/" + fluid).c_str(),
                                         [fluid, fn](benchmark::State& s) { run(s, fluid, fn); });
        };
        add("TC", [&l, fluid](const Inputs&, std::size_t) { return l.TC(fluid); });
        add("P_D", [&l, fluid](const Inputs& in, std::size_t i) { return l.P_D(fluid, in.T[i]); });
        add("T_D", [&l, fluid](const Inputs& in, std::size_t i) { return l.T_D(fluid, in.pd[i]); });
        add("T_B", [&l, fluid](const Inputs& in, std::size_t i) { return l.T_B(fluid, in.pb[i]); });
        add("H_L", [&l, fluid](const Inputs& in, std::size_t i) { return l.H_L(fluid, in.T[i]); });
        add("V_TP", [&l, fluid](const Inputs& in, std::size_t i) {
            return l.V_TP(fluid, in.Tv[i], in.pd[i]);
        });
        add("H_TV", [&l, fluid](const Inputs& in, std::size_t i) {
            return l.H_TV(fluid, in.Tv[i], in.v[i]);
        });
        add("H_TP", [&l, fluid](const Inputs& in, std::size_t i) {
            return l.H_TP(fluid, in.Tv[i], in.pd[i]);
        });
        add("T_PH", [&l, fluid](const Inputs& in, std::size_t i) {
            return l.T_PH(fluid, in.pd[i], in.h[i]);
        });
        add("T_PH_started", [&l, fluid, start = kv::refprops::VapourStart{}](
                                const Inputs& in, std::size_t i) mutable {
            return l.T_PH(fluid, in.pModels[i], in.hModels[i], start);
        });
        // the C interface adds its error bookkeeping
        add("C_H_TP", [fluid](const Inputs& in, std::size_t i) {
            return H_TP(fluid.c_str(), in.Tv[i], in.pd[i]);
        });
        add("C_T_PH", [fluid](const Inputs& in, std::size_t i) {
            return T_PH(fluid.c_str(), in.pd[i], in.h[i]);
        });
    }
}

const int registered = (ILK_Set_Fluids(KV_REFLIBS_DIR), registerAll(), 0);

} // namespace
