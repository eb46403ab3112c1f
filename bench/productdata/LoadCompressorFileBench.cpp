// Loading a data file of 60 models with filtering, sorting and unit conversion: what a selection
// window does on every change of refrigerant or supply.
#include "productdata/CompressorFile.h"
#include "units/UnitSets.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QList<CompressorRecord> sixtyModels() {
    QList<CompressorRecord> records;
    for (int i = 0; i < 60; ++i) {
        CompressorRecord r;
        r.ModelName = QStringLiteral("4KC-%1.2Y").arg(60 - i);
        r.Displacement50Item.Value = 5.0 + (60 - i) * 4.9;
        r.Displacement50Item.UnitIndex = 2;
        for (int s = 0; s < 5; ++s) {
            r.Supplies[s].SupplyCode.Text = QString(QLatin1Char("YZXWR"[s]));
            r.Supplies[s].SupplyFrequency.Value = 50;
        }
        r.NoteItem.Text = QString(200, QLatin1Char('n'));
        r.EvapTempMinItem.Value = -40;
        r.EvapTempMinItem.UnitIndex = 1;
        r.Components[0].Parameter2756.UnitText = QStringLiteral("kg");
        r.CapacityPolynomial.Valid = true;
        records.append(r);
    }
    return records;
}

void LoadSixtyModels(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TC134a.kvn"));
    WriteCompressorFile(path, sixtyModels());
    std::unique_ptr<TUserParams> units;
    SetSIUnits(units, QStringLiteral(KV_UNITS_FILE));
    for (auto _ : state) {
        auto result = LoadCompressorFile(path, 0, {}, units.get());
        benchmark::DoNotOptimize(result);
        if (result.Models.size() != 60)
            state.SkipWithError("models missing");
    }
    state.SetBytesProcessed(state.iterations() * 60 * CompressorRecord::Size);
}
BENCHMARK(LoadSixtyModels)->Unit(benchmark::kMillisecond);

} // namespace
