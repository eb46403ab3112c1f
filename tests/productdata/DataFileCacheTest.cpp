// The data file cache of batch runs: each path gives what reading that file gives, damage
// included, and what a caller does with its copy never reaches the next caller.
#include "productdata/DataFileCache.h"
#include "CompressorFixture.h"
#include "TestConfig.h"
#include "productdata/CompressorFile.h"
#include "productdata/CondensingUnitFile.h"
#include "support/TempDir.h"
#include "units/UnitSets.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using kvtest::compressor;

namespace {

// The loads with and without the cache both get this list, so a difference between their models
// cannot come from the supplies asked for.
const QStringList kCacheSupplyList = {"50 Hz", "60 Hz", "FU", "----", "Z", "Y"};

// Keeps the file's order and any repeated names, so comparing two results also catches records
// that were swapped, lost or added.
QStringList names(const QList<CompressorRecord>& records) {
    QStringList out;
    for (const CompressorRecord& r : records)
        out << r.ModelName;
    return out;
}

// GoogleTest builds a new fixture object for each test, so the tests can reuse a name such as
// TC134a.kvn, each with its own TempDir.
class DataFileCacheTest : public ::testing::Test {
protected:
    // Only forms the path and creates nothing, which is how a test can ask for a file that does
    // not exist.
    QString path(const char* name) const { return QString::fromStdString(dir.file(name).string()); }
    QString writeCompressors(const char* name, const QList<CompressorRecord>& records) {
        const QString p = path(name);
        EXPECT_TRUE(WriteCompressorFile(p, records));
        return p;
    }
    kvtest::TempDir dir;
};

} // namespace

TEST_F(DataFileCacheTest, EachPathGivesWhatReadingItGivesEveryTime) {
    const QString r134a =
        writeCompressors("TC134a.kvn", {compressor("B", 20), compressor("A", 10)});
    const QString r404a = writeCompressors("TC404A.kvn", {compressor("C", 5)});
    const QString cut = writeCompressors("TC507.kvn", {compressor("D", 1), compressor("E", 2)});
    // One and a half records remain: D is whole and E is cut in its middle. Reading then returns
    // false but still hands over D, and the cache has to repeat both halves of that answer.
    ASSERT_TRUE(QFile::resize(cut, CompressorRecord::Size * 3 / 2));
    CondensingUnitRecord unit;
    unit.UnitName = "U-1";
    ASSERT_TRUE(WriteUnitFile(path("CU134a.kvn"), {unit}));

    DataFileCache cache;
    // The first round meets an empty cache, the second one that has already been asked for each
    // path. Both must agree with a direct read.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // TC22.kvn is never written, so a missing file goes through the same comparison as the two
        // whole files and the cut one.
        for (const QString& p : {r134a, r404a, cut, path("TC22.kvn")}) {
            SCOPED_TRACE(p.toStdString());
            QList<CompressorRecord> read, cached;
            const bool complete = ReadCompressorRecords(p, read);
            EXPECT_EQ(cache.compressorRecords(p, cached), complete);
            EXPECT_EQ(names(cached), names(read));
        }
        QList<CondensingUnitRecord> units;
        EXPECT_TRUE(cache.unitRecords(path("CU134a.kvn"), units));
        ASSERT_EQ(units.size(), 1);
        EXPECT_EQ(units[0].UnitName, "U-1");
    }
    // Without a cache the same call reads the file.
    QList<CompressorRecord> direct;
    EXPECT_FALSE(ReadCompressorRecords(cut, direct, nullptr));
    EXPECT_EQ(names(direct), QStringList{"D"});
}

TEST_F(DataFileCacheTest, WhatACallerChangesStaysWithItsCopy) {
    const QString p = writeCompressors("TC134a.kvn", {compressor("B", 20), compressor("A", 10)});
    DataFileCache cache;
    QList<CompressorRecord> first;
    cache.compressorRecords(p, first);
    // One change inside a record and one to the list's length: a cache that shared either with its
    // caller would give "changed" or a single name below.
    first[0].ModelName = "changed";
    first.removeLast();
    QList<CompressorRecord> second;
    cache.compressorRecords(p, second);
    EXPECT_EQ(names(second), (QStringList{"B", "A"}));

    // Loading converts its models into the user's units: a second load through the cache
    // converts from the file's values again, never from the first load's.
    std::unique_ptr<TUserParams> units;
    SetImperialUnits(units, QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx"));
    ASSERT_TRUE(units);
    // Loaded without the cache, this is the reference for both cached loads.
    const auto fresh = LoadCompressorFile(p, 0, kCacheSupplyList, units.get());
    // The second pass is the one that matters: had the first converted the cached records in
    // place, it would convert values already in imperial units. Exact comparison of the doubles
    // works because equal input goes through the same arithmetic.
    for (int load = 0; load < 2; ++load) {
        const auto cached = LoadCompressorFile(p, 0, kCacheSupplyList, units.get(), &cache);
        ASSERT_EQ(cached.Models.size(), fresh.Models.size());
        for (qsizetype m = 0; m < fresh.Models.size(); ++m) {
            EXPECT_EQ(cached.Models[m].Record.ModelName, fresh.Models[m].Record.ModelName);
            EXPECT_EQ(cached.Models[m].Record.Displacement50Item.Value,
                      fresh.Models[m].Record.Displacement50Item.Value);
            EXPECT_EQ(cached.Models[m].Record.EvapTempMinItem.Value,
                      fresh.Models[m].Record.EvapTempMinItem.Value);
        }
    }
}

TEST_F(DataFileCacheTest, ThreadsAskingAtOnceAllGetTheWholeFile) {
    QList<CompressorRecord> records;
    for (int i = 0; i < 20; ++i)
        records << compressor(QStringLiteral("M%1").arg(i), i + 1);
    const QString p = writeCompressors("TC134a.kvn", records);
    DataFileCache cache;
    constexpr int kThreads = 8;
    // Sized before the threads start, so each writes only its own element and the vector never
    // reallocates under them; no lock is needed.
    std::vector<QStringList> got(kThreads);
    std::vector<std::thread> threads;
    // The thread number is captured by value because the loop goes on changing it while the
    // threads run.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            QList<CompressorRecord> mine;
            cache.compressorRecords(p, mine);
            mine[0].ModelName = QStringLiteral("thread %1").arg(t); // each writes its own copy
            // Leaves out the first name, which this thread has just overwritten, so M1 to M19
            // remain to be compared.
            got[t] = names(mine).mid(1);
        });
    // Joining all threads first makes their writes to the results visible to the checks that
    // follow.
    for (std::thread& t : threads)
        t.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(got[t], names(records).mid(1));
}
