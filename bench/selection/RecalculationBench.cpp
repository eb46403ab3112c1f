// A full recalculation of a selection window with 40 models: validation, both evaluations of
// every model, formatted cells, the choice of the selected model and the notes.
#include "productdata/CompressorFile.h"
#include "refprops/FluidLibrary.h"
#include "selection/SelectionEngine.h"
#include "selection/SupplyList.h"
#include "units/UnitSets.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QList<CompressorRecord> fortyModels() {
    QList<CompressorRecord> models;
    for (int i = 0; i < 40; ++i) {
        CompressorRecord r;
        const double size = 1 + i * 0.25;
        r.ModelName = QStringLiteral("KC-%1").arg(i);
        r.Displacement50Item.Value = 10 * size;
        r.Displacement50Item.UnitIndex = 2;
        r.CapacityPolynomial.C = {25000 * size, 800 * size, -250 * size, 5,     -2,
                                  0.5,          0.01,       -0.005,      0.002, -0.003};
        r.CapacityPolynomial.Valid = true;
        r.PowerPolynomial.C = {1500 * size, -10, 60 * size, 0.1, 0.2, 0.3, 0, 0, 0, 0};
        r.PowerPolynomial.Valid = true;
        r.SuctionRefKind = 0;
        r.SuctionRefItem.Value = 20;
        r.LiquidRefKind = -1;
        r.SpeedRefKind = -1;
        r.NominalSpeedItem.Value = 50;
        r.MinFrequencyItem.Value = 30;
        r.MaxFrequencyItem.Value = 70;
        r.EvapTempMinItem.Value = -40;
        r.EvapTempMaxItem.Value = 12.5;
        r.CondTempMinItem.Value = 15;
        r.CondTempMaxItem.Value = 60;
        for (auto* item :
             {&r.EvapTempMinItem, &r.EvapTempMaxItem, &r.CondTempMinItem, &r.CondTempMaxItem})
            item->UnitIndex = 1;
        r.Supplies[0].SupplyCode.Text = QStringLiteral("Y");
        r.Supplies[0].Voltage.Value = 400;
        r.Supplies[0].Phases.Value = 3;
        r.PowerFactorC0 = 0.82;
        models << r;
    }
    return models;
}

void RecalculateFortyModels(benchmark::State& state) {
    QTemporaryDir dir;
    WriteCompressorFile(dir.filePath("TC404A.kvn"), fortyModels());
    std::unique_ptr<TUserParams> units;
    SetSIUnits(units, QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx"));
    const kv::refprops::FluidLibrary fluids(KV_PROGRAM_DIR "/Reflibs");
    SelectionEngine engine(
        ProductFamily::SeparatingHood,
        SelectionContext{*units, fluids, dir.path(), Language::English(), QLatin1Char('.')});
    engine.loadModels("R404A", 0, SupplyList(ProductFamily::SeparatingHood, Language::English()));
    SelectionInputs in;
    in.Refrigerant = "R404A";
    in.SelectionMode = 0;
    in.RequiredCapacity = "30";
    in.ModelIndex = 0;
    in.EvaporatingTemperature = "-10";
    in.CondensingTemperature = "40";
    in.LiquidMode = 1;
    in.Liquid = "0";
    for (auto _ : state) {
        if (!engine.calculate(in))
            state.SkipWithError("calculation refused");
        const SelectionView view = engine.showSelection(in);
        benchmark::DoNotOptimize(engine.notes(in, view, engine.compound(in, view).Visible));
    }
}
BENCHMARK(RecalculateFortyModels)->Unit(benchmark::kMicrosecond);

} // namespace
