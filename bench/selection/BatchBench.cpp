// Batch selection of 500 design points of the demo catalogue (three families, by capacity): on
// one core, on all cores, and as a script does it without batch, one select process per point.
// Throughput in selections per second (items_per_second).
#include "cli/BatchRun.h"

#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPoints = 500;

// The select options of point i.
QStringList pointOptions(int i) {
    const int family = i % 3;
    const QString refrigerant = QStringList{"R134a", "R404A", "R507"}[(i / 3) % 3];
    const double capacity = family == 0   ? 4 + (i % 9) * 4
                            : family == 1 ? 60 + (i % 7) * 30
                                          : 3 + (i % 5) * 2;
    QStringList o{"--family",
                  QStringList{"tc", "sc", "cu"}[family],
                  "--refrigerant",
                  refrigerant,
                  "--supply",
                  "0",
                  "--t0",
                  QString::number(QList<int>{-25, -10, -5, 0}[i % 4]),
                  "--tc",
                  QString::number(family == 2 ? 30 : 35 + (i % 3) * 5),
                  "--superheat",
                  "10",
                  "--useful-superheat",
                  "7",
                  "--capacity",
                  QString::number(capacity)};
    if (family != 2)
        o << "--subcooling"
          << "0";
    return o;
}

const BatchPoints& points() {
    static const BatchPoints p = [] {
        QByteArray csv = "family,refrigerant,supply,t0,tc,superheat,useful_superheat,capacity,"
                         "subcooling\n";
        for (int i = 0; i < kPoints; ++i) {
            const QStringList o = pointOptions(i);
            QStringList values;
            for (qsizetype k = 1; k < o.size(); k += 2)
                values << o[k];
            csv += values.join(',').toUtf8() + "\n";
        }
        return ReadBatchPoints(
            csv, BatchBaseRequest(QStringLiteral(KV_PROGRAM_DIR "/"), Language(), false));
    }();
    return p;
}

void runBatch(benchmark::State& state, int threads) {
    for (auto _ : state) {
        const QList<BatchOutcome> outcomes = RunBatch(points(), threads);
        benchmark::DoNotOptimize(outcomes.size());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_BatchOneCore(benchmark::State& state) {
    runBatch(state, 1);
}
void BM_BatchAllCores(benchmark::State& state) {
    runBatch(state, 0);
}
void BM_BatchTwoThreads(benchmark::State& state) {
    runBatch(state, 2);
}

// One kryonvel-cli select process per point, for the first 20 points.
void BM_SelectProcessPerPoint(benchmark::State& state) {
    constexpr int kSample = 20;
    const QString cli = QStringLiteral(KV_PROGRAM_DIR "/kryonvel-cli");
    for (auto _ : state) {
        for (int i = 0; i < kSample; ++i) {
            QProcess p;
            p.start(cli, QStringList{"select"} + pointOptions(i) + QStringList{"--format", "json"});
            p.waitForFinished();
            benchmark::DoNotOptimize(p.readAllStandardOutput().size());
        }
    }
    state.SetItemsProcessed(state.iterations() * kSample);
}

} // namespace

BENCHMARK(BM_BatchOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BatchTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BatchAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SelectProcessPerPoint)->Unit(benchmark::kMillisecond)->UseRealTime();
