// One operating point and one condenser balance with the real property library: the work of
// one result table cell and of one condensing unit column.
#include "productdata/CondensingUnitFile.h"
#include "productdata/CycleCalculation.h"
#include "refprops/FluidLibrary.h"
#include "units/UnitSets.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const kv::refprops::FluidLibrary& library() {
    static const kv::refprops::FluidLibrary lib(KV_REFLIBS);
    return lib;
}

CompressorRecord compressor() {
    CompressorRecord r;
    r.CapacityPolynomial.C = {25000, 800, -250, 5, -2, 0.5, 0.01, -0.005, 0.002, -0.003};
    r.CapacityPolynomial.Valid = true;
    r.PowerPolynomial.C = {1500, -10, 60, 0.1, 0.2, 0.3, 0, 0, 0, 0};
    r.PowerPolynomial.Valid = true;
    r.SuctionRefKind = 0; // rated at 20 °C suction gas and 0 K subcooling
    r.SuctionRefItem.Value = 20;
    r.LiquidRefKind = -1;
    r.NominalSpeedItem.Value = 50;
    r.MinFrequencyItem.Value = 30;
    r.MaxFrequencyItem.Value = 70;
    r.Supplies[0].Voltage.Value = 400;
    r.Supplies[0].Phases.Value = 3;
    r.PowerFactorC0 = 0.82;
    r.CondTempMaxItem.Value = 60;
    r.CondTempMaxItem.UnitIndex = 1;
    return r;
}

void OperatingPointAt(benchmark::State& state, const char* fluid) {
    const CompressorRecord r = compressor();
    const QString name = QString::fromLatin1(fluid);
    // Varied conditions, as a result table over several inputs would give.
    const double t0s[] = {-30, -20, -10, -5, 0, 5};
    const double tcs[] = {30, 35, 40, 45, 50};
    std::size_t i = 0;
    for (auto _ : state) {
        OperatingPoint p;
        double f = 50;
        const double t0 = t0s[i % 6];
        const double tc = tcs[i % 5];
        ++i;
        const bool ok =
            CalculateOperatingPoint(r, 0, name, t0, tc, 3, 10, 5, 0, f, false, library(), p);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(p);
        if (!ok)
            state.SkipWithError("calculation failed");
    }
}
BENCHMARK_CAPTURE(OperatingPointAt, R134a, "R134a");
BENCHMARK_CAPTURE(OperatingPointAt, R404A, "R404A");

void Balance(benchmark::State& state, int medium) {
    std::unique_ptr<TUserParams> units;
    SetSIUnits(units, QStringLiteral(KV_UNITS_FILE));
    TVC1 bundle;
    bundle.Compressor = compressor();
    bundle.SupplyEntryIndex = 0;
    CondensingUnitRecord& u = bundle.Unit;
    u.CompressorCount = 1;
    u.CoolingMedium = medium;
    u.AirCondenserPresent = u.WaterCondenserPresent = true;
    u.AirFlowItem = {0, 0, {}, 4000, {}, 2, 15, true};
    u.AirCondenserUAItem.Value = 1000;
    u.WaterFlowItem = {0, 0, {}, 0.4, {}, 0, 11, true};
    u.WaterCondenserUAItem.Value = 2500;
    const double inlet = medium == 0 ? 32 : 25;
    for (auto _ : state) {
        OperatingPoint p;
        double f = 50;
        double tc = 0;
        const int status =
            CondensingUnitBalance(bundle, QStringLiteral("R404A"), false, inlet, -10, 0, 10, 5, f,
                                  library(), *units, Language::English(), p, tc);
        benchmark::DoNotOptimize(tc);
        if (status != BalanceFound)
            state.SkipWithError("no balance");
    }
}
BENCHMARK_CAPTURE(Balance, AirCooled, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Balance, WaterCooled, 1)->Unit(benchmark::kMicrosecond);

} // namespace
