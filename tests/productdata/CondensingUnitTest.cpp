#include "CycleFixture.h"
#include "platform/BinaryReader.h"
#include "productdata/CompressorFile.h"
#include "productdata/CondensingUnitFile.h"
#include "productdata/CycleCalculation.h"
#include "support/FailingDevice.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "texts/Language.h"
#include "units/UnitSets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cmath>

#include <memory>

using kvtest::fluids;
using kvtest::ratedCompressor;
using kvtest::TempDir;

namespace {

const QString kShippedUnitsFile = QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx");

CondensingUnitRecord airCooledUnit(const QString& name, const QString& compressorType,
                                   int count = 1) {
    CondensingUnitRecord u;
    u.UnitName = name;
    u.CompressorType = compressorType;
    u.CompressorCount = count;
    u.CoolingMedium = 0;
    u.AirCondenserPresent = true;
    u.AirFlowItem.Present = true;
    u.AirFlowItem.Value = 4000; // m³/h
    u.AirFlowItem.UnitIndex = 2;
    u.AirFlowItem.QuantityIndex = 15;
    u.AirCondenserUAItem.Value = 1000; // W/K
    u.AirCondenserUAItem.Present = true;
    return u;
}

CondensingUnitRecord waterCooledUnit(const QString& name, const QString& compressorType) {
    CondensingUnitRecord u;
    u.UnitName = name;
    u.CompressorType = compressorType;
    u.CompressorCount = 1;
    u.CoolingMedium = 1;
    u.WaterCondenserPresent = true;
    u.WaterFlowItem.Present = true;
    u.WaterFlowItem.Value = 0.4; // kg/s
    u.WaterCondenserUAItem.Value = 2500;
    return u;
}

std::unique_ptr<TUserParams> siUnits() {
    std::unique_ptr<TUserParams> units;
    SetSIUnits(units, kShippedUnitsFile);
    return units;
}

class CondensingUnitFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir.file("kvn")); }
    QString kvn() const { return QString::fromStdString(dir.file("kvn").string()); }
    void writeFiles(const QList<CompressorRecord>& compressors,
                    const QList<CondensingUnitRecord>& units) {
        ASSERT_TRUE(WriteCompressorFile(kvn() + "/TC134a.kvn", compressors));
        ASSERT_TRUE(WriteUnitFile(kvn() + "/CU134a.kvn", units));
    }
    QStringList load(int medium, int selection = 0) {
        const auto result = LoadUnitFile(kvn(), "R134a", medium, selection, {}, nullptr);
        QStringList names;
        for (const auto& b : result.Units)
            names << b.Name + "=" + b.Compressor.ModelName;
        return names;
    }
    TempDir dir;
};

} // namespace

TEST(CondensingUnitRecord, FieldsSitAtTheirOffsets) {
    CondensingUnitRecord u = airCooledUnit("CU-1", "4KC-7.2Y", 2);
    u.UnitLegendA[0].ValueItem.ValueText = QStringLiteral("L");
    u.UnitConnections[3].Items[0].Text = QStringLiteral("conn");
    u.FanBlock.Count1304.Value = 3;
    u.FanBlock.Present = true;
    u.ReceiverVolumeItem.Value = 12.5;
    u.UnitComponent3.Parameter2756.UnitText = QStringLiteral("mm");
    u.UnitCondTempMaxItem.Value = 55;
    u.UnitSpeedRefKind = -1;
    u.UnitNominalSpeedItem.Value = 50;
    u.UnitWithinLimits = true;
    const QByteArray bytes = u.toBytes();
    ASSERT_EQ(bytes.size(), 53512);
    BinaryReader b(bytes);
    EXPECT_EQ(b.shortString(0, 255), QStringLiteral("CU-1"));
    EXPECT_EQ(b.shortString(2168, 255), QStringLiteral("4KC-7.2Y"));
    EXPECT_EQ(b.i32(2964), 2);
    EXPECT_EQ(b.shortString(4408 + 264, 255), QStringLiteral("L"));
    EXPECT_EQ(b.shortString(21052 + 264, 255), QStringLiteral("conn"));
    EXPECT_EQ(b.f64(32952 + 264), 4000.0);
    EXPECT_EQ(b.f64(33544), 1000.0);
    EXPECT_EQ(b.u8(33608), 1);
    EXPECT_EQ(b.i32(36100 + 264), 3);
    EXPECT_EQ(b.u8(38404), 1);
    EXPECT_EQ(b.f64(46412 + 264), 12.5);
    EXPECT_EQ(b.shortString(47068 + 2756 + 293, 20), QStringLiteral("mm"));
    EXPECT_EQ(b.f64(51928), 55.0);
    EXPECT_EQ(b.i32(52912), -1);
    EXPECT_EQ(b.f64(52916 + 264), 50.0);
    EXPECT_EQ(b.u8(53508), 1);
    EXPECT_EQ(CondensingUnitRecord::read(bytes).toBytes(), bytes);
}

TEST_F(CondensingUnitFileTest, CompressorTypeMatchesWithoutBlanksAndCase) {
    CompressorRecord abc = ratedCompressor();
    abc.ModelName = "abc 12";
    CompressorRecord other = ratedCompressor();
    other.ModelName = "ABC1";
    writeFiles({other, abc}, {airCooledUnit("U1", "ABC 12"), airCooledUnit("ABC12/XY", ""),
                              airCooledUnit("AB/XY", ""), airCooledUnit("U4", "nothing")});
    EXPECT_EQ(load(0), (QStringList{"U1=abc 12", "ABC12/XY=abc 12"}));
}

TEST_F(CondensingUnitFileTest, FiltersByMediumSortsStablyAndTakesCompressorLimits) {
    CompressorRecord small = ratedCompressor();
    small.ModelName = "S";
    small.Displacement50Item.Value = 20;
    small.Hidden = true; // hidden compressors still serve condensing units
    CompressorRecord big = ratedCompressor();
    big.ModelName = "B";
    big.Displacement50Item.Value = 40;
    CondensingUnitRecord own = airCooledUnit("own limits", "S", 2);
    own.UnitCondTempMaxItem.Value = 50;
    own.UnitCondTempMaxItem.UnitIndex = 1;
    own.UnitCondTempMaxItem.Present = true;
    writeFiles({small, big}, {airCooledUnit("B1", "B"), own, airCooledUnit("S1", "S"),
                              waterCooledUnit("W1", "B")});
    EXPECT_EQ(load(0), (QStringList{"S1=S", "B1=B", "own limits=S"})); // 20, 40, 2 x 20 = 40
    EXPECT_EQ(load(1), (QStringList{"W1=B"}));
    EXPECT_TRUE(load(0, 1).isEmpty()); // no 60 Hz supply

    auto units = siUnits();
    const auto result = LoadUnitFile(kvn(), "R134a", 0, 0, {}, units.get());
    ASSERT_EQ(result.Units.size(), 3);
    EXPECT_EQ(result.Units[0].Unit.UnitCondTempMaxItem.Value, 60); // the compressor's
    EXPECT_TRUE(result.Units[2].Unit.UnitCondTempMaxItem.Present);
    EXPECT_EQ(result.Units[2].Unit.UnitCondTempMaxItem.Value, 50); // its own
    EXPECT_EQ(result.Units[0].Unit.AirFlowItem.UnitText, QString::fromUtf8("m³/h"));
}

TEST_F(CondensingUnitFileTest, MissingOrDamagedFiles) {
    EXPECT_TRUE(load(0).isEmpty());
    writeFiles({ratedCompressor()}, {airCooledUnit("U", "4KC-7.2Y")});
    QFile f(kvn() + "/CU134a.kvn");
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("tail");
    f.close();
    const auto result = LoadUnitFile(kvn(), "R134a", 0, 0, {}, nullptr);
    EXPECT_TRUE(result.ReadFailed);
    EXPECT_EQ(result.FailedPath, kvn() + "/CU134a.kvn");
    EXPECT_EQ(result.Units.size(), 1);
    EXPECT_TRUE(LoadUnitFile(kvn(), "407C", 0, 0, {}, nullptr).Units.isEmpty());
}

TEST_F(CondensingUnitFileTest, ReadFailuresKeepWholeRecordsAndLeaveTheFilesAlone) {
    // A device failing half way through the second unit.
    QByteArray bytes;
    for (const char* name : {"U1", "U2", "U3"})
        bytes += airCooledUnit(name, "4KC-7.2Y").toBytes();
    kvtest::FailingDevice device(bytes, CondensingUnitRecord::Size * 3 / 2, 4096);
    QList<CondensingUnitRecord> records;
    EXPECT_FALSE(ReadUnitRecords(device, records));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].UnitName, QStringLiteral("U1"));

    // The unit file cut in its third record, the compressor file whole.
    writeFiles({ratedCompressor()},
               {airCooledUnit("U1", "4KC-7.2Y"), airCooledUnit("U2", "4KC-7.2Y"),
                airCooledUnit("U3", "4KC-7.2Y")});
    const QString unitPath = kvn() + "/CU134a.kvn";
    const QString compressorPath = kvn() + "/TC134a.kvn";
    ASSERT_TRUE(QFile::resize(unitPath, CondensingUnitRecord::Size * 5 / 2));
    auto result = LoadUnitFile(kvn(), "R134a", 0, 0, {}, nullptr);
    EXPECT_TRUE(result.ReadFailed);
    EXPECT_EQ(result.FailedPath, unitPath);
    EXPECT_EQ(result.Units.size(), 2);
    EXPECT_EQ(QFileInfo(unitPath).size(), CondensingUnitRecord::Size * 5 / 2);

    // The compressor file cut in its only record: no unit finds its compressor.
    ASSERT_TRUE(QFile::resize(unitPath, CondensingUnitRecord::Size));
    ASSERT_TRUE(QFile::resize(compressorPath, CompressorRecord::Size - 1));
    result = LoadUnitFile(kvn(), "R134a", 0, 0, {}, nullptr);
    EXPECT_TRUE(result.ReadFailed);
    EXPECT_EQ(result.FailedPath, compressorPath);
    EXPECT_TRUE(result.Units.isEmpty());
    EXPECT_EQ(QFileInfo(compressorPath).size(), CompressorRecord::Size - 1);

    // More units than any range holds: refused without reading (a sparse file).
    writeFiles({ratedCompressor()}, {airCooledUnit("U1", "4KC-7.2Y")});
    const qint64 huge = qint64(CondensingUnitRecord::Size) * (MaxUnitRecords + 1);
    ASSERT_TRUE(QFile::resize(unitPath, huge));
    result = LoadUnitFile(kvn(), "R134a", 0, 0, {}, nullptr);
    EXPECT_TRUE(result.ReadFailed);
    EXPECT_EQ(result.FailedPath, unitPath);
    EXPECT_TRUE(result.Units.isEmpty());
    EXPECT_EQ(QFileInfo(unitPath).size(), huge);
    EXPECT_EQ(QDir(kvn()).entryList(QDir::Files),
              (QStringList{"CU134a.kvn", "TC134a.kvn"})); // nothing written beside them
}

namespace {

struct Balance {
    int status;
    double tc;
    OperatingPoint point;
    QString warning;
};

Balance balance(TVC1 bundle, double tIn, double t0 = -10, const QString& fluid = "R134a",
                Language language = Language::German()) {
    auto units = siUnits();
    ConvertUnitUnits(bundle, *units);
    Balance b{};
    double f = 50;
    b.status = CondensingUnitBalance(bundle, fluid, false, tIn, t0, 0, 10, 5, f, fluids(), *units,
                                     language, b.point, b.tc);
    b.warning = bundle.Warning;
    return b;
}

TVC1 bundleOf(const CondensingUnitRecord& unit, const CompressorRecord& compressor) {
    TVC1 b;
    b.Name = unit.UnitName;
    b.Unit = unit;
    b.Compressor = compressor;
    b.SupplyEntryIndex = 0;
    return b;
}

} // namespace

TEST(CondensingUnitBalance, AirCooledUnitFindsTheBalanceTemperature) {
    const Balance b = balance(bundleOf(airCooledUnit("U", "C"), ratedCompressor()), 32);
    ASSERT_EQ(b.status, BalanceFound);
    // At the balance the condenser's UA times the mean temperature difference carries the heat.
    const double c = 4000.0 / 3600 * 1007 * (1.275 - 0.0038 * 32);
    const double tOut = 32 + b.point.CondenserCapacity / c;
    const double lmtd = ((b.tc - 32) - (b.tc - tOut)) / std::log((b.tc - 32) / (b.tc - tOut));
    EXPECT_NEAR(1000 * lmtd / b.point.CondenserCapacity, 1.0, 0.011);
    EXPECT_GT(b.tc, 40);
    EXPECT_LT(b.tc, 60);
    EXPECT_TRUE(b.warning.isEmpty());
}

TEST(CondensingUnitBalance, TwoCompressorsDoubleCapacityButNotCop) {
    const Balance one = balance(bundleOf(airCooledUnit("U", "C", 1), ratedCompressor()), 32);
    CondensingUnitRecord twin = airCooledUnit("U", "C", 2);
    twin.AirCondenserUAItem.Value = 2000;
    twin.AirFlowItem.Value = 8000;
    const Balance two = balance(bundleOf(twin, ratedCompressor()), 32);
    ASSERT_EQ(one.status, BalanceFound);
    ASSERT_EQ(two.status, BalanceFound);
    // Twice the condenser for twice the compressors: the same balance, doubled results.
    EXPECT_NEAR(two.tc, one.tc, 0.2);
    double f = 50;
    OperatingPoint single;
    CalculateOperatingPoint(ratedCompressor(), 0, "R134a", -10, two.tc, 0, 10, 5, 0, f, false,
                            fluids(), single);
    EXPECT_NEAR(two.point.Capacity, 2 * single.Capacity, 1e-6);
    EXPECT_NEAR(two.point.PowerInput, 2 * single.PowerInput, 1e-9);
    EXPECT_NEAR(two.point.COP, single.COP, 1e-12);
}

TEST(CondensingUnitBalance, StatusCodes) {
    // Water-cooled, with the secant steps of a stiff condenser.
    const Balance water = balance(bundleOf(waterCooledUnit("W", "C"), ratedCompressor()), 25);
    EXPECT_EQ(water.status, BalanceFound);
    EXPECT_GT(water.tc, 25);

    CondensingUnitRecord noFlow = waterCooledUnit("W", "C");
    noFlow.WaterFlowItem.Present = false;
    const Balance missing = balance(bundleOf(noFlow, ratedCompressor()), 25);
    EXPECT_EQ(missing.status, BalanceNoCondenserData);
    EXPECT_EQ(missing.point.Capacity, -1.0);
    EXPECT_EQ(missing.point.CondenserCapacity, -1.0);

    CondensingUnitRecord tiny = airCooledUnit("U", "C");
    tiny.AirCondenserUAItem.Value = 5;
    EXPECT_EQ(balance(bundleOf(tiny, ratedCompressor()), 32).status, BalanceNoCondenserData);

    CompressorRecord weak = ratedCompressor();
    weak.CapacityPolynomial.C = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    weak.PowerPolynomial.C = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(balance(bundleOf(airCooledUnit("U", "C"), weak), 32).status,
              BalanceCondenserCapacityTooSmall);

    // A condenser far larger than its air flow can serve: the medium leaves at the condensing
    // temperature and the secant steps never settle.
    CondensingUnitRecord starved = airCooledUnit("U", "C");
    starved.AirCondenserUAItem.Value = 5000;
    starved.AirFlowItem.Value = 1000;
    EXPECT_EQ(balance(bundleOf(starved, ratedCompressor()), 0, -10, "R404A").status,
              BalanceNotConverged);

    // A huge condenser in cold air brings the balance down to the evaporating temperature.
    CondensingUnitRecord huge = airCooledUnit("U", "C");
    huge.AirCondenserUAItem.Value = 1e6;
    huge.AirFlowItem.Value = 1e6;
    const Balance cold = balance(bundleOf(huge, ratedCompressor()), -20, -10);
    EXPECT_EQ(cold.status, BalanceBelowEvaporating);
    EXPECT_EQ(cold.point.Capacity, -1.0);
    EXPECT_EQ(cold.point.COP, -1.0);
}

TEST(CondensingUnitBalance, AboveTheMaximumCondensingTemperatureWarnsInTheUsersLanguage) {
    CompressorRecord limited = ratedCompressor();
    limited.CondTempMaxItem.Value = 55;
    const Balance b = balance(bundleOf(airCooledUnit("U", "C"), limited), 43, -10,
                              QStringLiteral("R134a"), Language::English());
    ASSERT_GT(b.tc, 56);
    EXPECT_EQ(b.status, BalanceAboveMaxCondensing);
    EXPECT_EQ(b.warning, QString::fromUtf8("Warning! Operation limits exceeded: tc > 55°C"));
}

// Guards against a failed balance handing back the last, overflowing operating point (−inf,
// ±1e250) as its result.
TEST(CondensingUnitBalance, AFailedBalanceLeavesNoValues) {
    CompressorRecord weak = ratedCompressor();
    weak.CapacityPolynomial.C = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    weak.PowerPolynomial.C = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // A power input near the largest double: two compressors overflow to −inf.
    CompressorRecord overflowing = ratedCompressor();
    overflowing.PowerPolynomial.C = {-1.5e308, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* what;
        TVC1 bundle;
        double t0;
        const char* fluid;
        bool imperial;
        bool speedAdjust;
        double frequency;
    };
    const Case cases[] = {
        {"condenser capacity too small", bundleOf(airCooledUnit("U", "C"), weak), -10, "R134a",
         false, false, 50},
        {"power overflows", bundleOf(airCooledUnit("U", "C", 2), overflowing), -10, "R134a", false,
         false, 50},
        {"t0 = 5e-312 with R404A", bundleOf(airCooledUnit("U", "C"), ratedCompressor()), 5e-312,
         "R404A", false, false, 50},
        {"R290 imperial, speed-controlled, 7e-258 Hz",
         bundleOf(airCooledUnit("U", "C"), ratedCompressor()), -10, "R290", true, true, 7e-258},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TUserParams> units;
        if (c.imperial)
            SetImperialUnits(units, kShippedUnitsFile);
        else
            SetSIUnits(units, kShippedUnitsFile);
        TVC1 bundle = c.bundle;
        ConvertUnitUnits(bundle, *units);
        OperatingPoint p;
        double f = c.frequency;
        double tc = 0;
        const int status =
            CondensingUnitBalance(bundle, c.fluid, c.speedAdjust, 32, c.t0, 0, 10, 5, f, fluids(),
                                  *units, Language::English(), p, tc, 10000);
        for (double v : {p.Capacity, p.EvaporatorCapacity, p.PowerInput, p.CondenserCapacity,
                         p.Current, p.MassFlow, p.COP})
            EXPECT_TRUE(std::isfinite(v)) << v;
        EXPECT_TRUE(std::isfinite(tc));
        if (status != BalanceFound && status != BalanceAboveMaxCondensing) {
            EXPECT_EQ(p.Capacity, -1.0) << "status " << status;
            EXPECT_EQ(p.PowerInput, -1.0);
            EXPECT_EQ(p.COP, -1.0);
        }
    }
}
