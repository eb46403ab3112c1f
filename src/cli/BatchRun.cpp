#include "cli/BatchRun.h"

#include "productdata/DataFileCache.h"
#include "refprops/FluidLibrary.h"
#include "selection/ResultRow.h"
#include "selection/SelectionRun.h"
#include "shell/ProgramPaths.h"
#include "units/TUserParams.h"

#include <QThread>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The unit sets one thread works with, read at its first point in each set.
class ThreadUnits {
public:
    explicit ThreadUnits(QString folder) : m_folder(std::move(folder)) {}

    TUserParams* get(bool imperial, QString& error) {
        std::unique_ptr<TUserParams>& units = imperial ? m_imperial : m_si;
        if (!units)
            units = RequestUnits(m_folder, imperial, error);
        return units.get();
    }

private:
    QString m_folder;
    std::unique_ptr<TUserParams> m_si;
    std::unique_ptr<TUserParams> m_imperial;
};

BatchOutcome runPoint(const BatchPoint& point, ThreadUnits& units,
                      const kv::refprops::FluidLibrary& fluids, DataFileCache& files) {
    BatchOutcome o;
    if (!point.Error.isEmpty()) {
        o.Status = 2;
        o.Messages << point.Error;
        return o;
    }
    QString error;
    TUserParams* unitSet = units.get(point.Request.Imperial, error);
    if (!unitSet) {
        o.Status = 1;
        o.Messages << error;
        return o;
    }
    SelectionRun run(point.Request, &fluids, unitSet, &files);
    o.Status = run.run();
    o.Messages << run.warnings();
    if (o.Status != 0) {
        o.Messages << run.errors();
        return o;
    }
    const SelectionView& view = run.view();
    const SelectionEngine& engine = run.engine();
    const ResultTable& t = engine.table();
    o.Model = view.SelectedModelName;
    o.ShowDeviation = view.ShowDeviation;
    o.Deviation = view.DeviationValue;
    o.DeviationText = view.Deviation;
    o.Messages << run.notes();
    for (int c = 1; c <= t.lastColumn() && !o.Model.isEmpty(); ++c) {
        if (t.text(c, 0) != o.Model)
            continue;
        for (int r = 1; r < t.rowCount(); ++r) {
            o.Keys << resultRowKey(engine.rows().value(r));
            o.Labels << t.label(r);
            o.Cells << t.text(c, r);
            o.Values << t.value(c, r);
        }
        break;
    }
    return o;
}

// The folder of the points: every point of a file is read in the same one.
QString folderOf(const BatchPoints& points) {
    return points.Points.isEmpty() ? QString() : points.Points.constFirst().Request.Folder;
}

} // namespace

QList<BatchOutcome> RunBatch(const BatchPoints& points, int threads,
                             const std::function<void(int done, int total)>& progress,
                             const std::atomic<bool>* cancel) {
    const int total = static_cast<int>(points.Points.size());
    QList<BatchOutcome> outcomes(total);
    for (BatchOutcome& o : outcomes)
        o.Status = 1;
    if (total == 0)
        return outcomes;
    const QString folder = folderOf(points);
    // Loading is not thread-safe, calling is: one library for every thread.
    const kv::refprops::FluidLibrary fluids(ProgramPaths::reflibsIn(folder).toStdString());
    // Reading and decoding the data files is most of a point's time: each is read once.
    DataFileCache files;
    if (threads <= 0)
        threads = std::max(1, QThread::idealThreadCount());
    threads = std::min(threads, total);

    std::atomic<int> next{0};
    std::mutex reporting;
    int done = 0;
    const auto work = [&] {
        ThreadUnits units(folder);
        for (;;) {
            if (cancel && cancel->load())
                return;
            const int i = next.fetch_add(1);
            if (i >= total)
                return;
            outcomes[i] = runPoint(points.Points[i], units, fluids, files);
            const std::lock_guard<std::mutex> lock(reporting);
            ++done;
            if (progress)
                progress(done, total);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    return outcomes;
}

int BatchStatus(const QList<BatchOutcome>& outcomes) {
    int status = 0;
    for (const BatchOutcome& o : outcomes) {
        if (o.Status == 1)
            return 1;
        if (o.Status == 2)
            status = 2;
    }
    return status;
}
