// A 10 x 10 performance table of the data sheet on the demonstration catalogue, as a change of
// an input recalculates it: validation, the grid and every cell with its texts. A separating
// hood compressor, and a condensing unit of two compressors whose every cell is a condenser
// balance.
#include "cli/ModelDataSheet.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace {

void tableOf(benchmark::State& state, const QStringList& model, const QStringList& t0,
             const QStringList& tc) {
    ModelDataSheet sheet;
    QString error;
    TableOptions table;
    table.t0Range = t0;
    table.tcRange = tc;
    if (PrepareModelDataSheet(model, table, KV_PROGRAM_DIR "/", sheet, error) != 0) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    PerformancePage& page = *sheet.page;
    for (auto _ : state) {
        page.conditionChanged();
        benchmark::DoNotOptimize(page.grid().points().size());
    }
    if (page.grid().points().size() != 100)
        state.SkipWithError("the table does not hold 100 cells");
}

void SeparatingHoodTable10x10(benchmark::State& state) {
    tableOf(state,
            {"--family", "tc", "--refrigerant", "R134a", "--model", "2KH3-5.2", "--superheat", "10",
             "--useful-superheat", "10", "--subcooling", "0"},
            {"-25", "6.5", "3.5"}, {"15", "46.5", "3.5"});
}

void TwoCompressorUnitTable10x10(benchmark::State& state) {
    tableOf(state,
            {"--family", "cu", "--refrigerant", "R404A", "--model", "4KH7-26/LD", "--superheat",
             "10", "--useful-superheat", "10"},
            {"-40", "-4", "4"}, {"15", "42", "3"});
}

} // namespace

BENCHMARK(SeparatingHoodTable10x10)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoCompressorUnitTable10x10)->Unit(benchmark::kMillisecond);
