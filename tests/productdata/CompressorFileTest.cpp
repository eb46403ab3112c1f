#include "productdata/CompressorFile.h"
#include "CompressorFixture.h"
#include "TestConfig.h"
#include "support/FailingDevice.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "units/UnitSets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>

using kvtest::compressor;
using kvtest::TempDir;

namespace {

QString qs(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

const QString kUnitsFile = QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx");

// The supply list of the separating hood window: four general entries, then one per letter.
const QStringList kSupplyList = {"50 Hz",
                                 "60 Hz",
                                 "FU",
                                 "----",
                                 "Z 220-240V/3/50Hz",
                                 "Y 380-420V/3/50Hz",
                                 "X 440-480V/3/60Hz",
                                 "W 220-240V/3/60Hz",
                                 "V 500V/3/50Hz",
                                 "U 380V/3/60Hz",
                                 "S 230V/1/50Hz",
                                 "R FU",
                                 "E special"};

QStringList names(const CompressorLoadResult& result) {
    QStringList out;
    for (const auto& m : result.Models)
        out << m.Record.ModelName;
    return out;
}

class CompressorFileTest : public ::testing::Test {
protected:
    QString writeFile(const QList<CompressorRecord>& records) {
        const QString path = qs(dir.file("kvn/TC134a.kvn"));
        std::filesystem::create_directories(dir.file("kvn"));
        EXPECT_TRUE(WriteCompressorFile(path, records));
        return path;
    }
    TempDir dir;
};

} // namespace

TEST_F(CompressorFileTest, FileNameFromPrefixAndRefrigerant) {
    const QString kvn = qs(dir.file("kvn"));
    std::filesystem::create_directories(dir.file("kvn"));
    dir.write("kvn/tc717.KVN", "");
    EXPECT_EQ(CompressorFileName(kvn, "TC", "R134a"), kvn + "/TC134a.kvn");
    EXPECT_EQ(CompressorFileName(kvn, "SC", "r404A"), kvn + "/SC404A.kvn");
    EXPECT_EQ(CompressorFileName(kvn, "TC", "R717"), kvn + "/tc717.KVN"); // found without case
    EXPECT_EQ(CompressorFileName(kvn, "TC", "407C"), QString());
    EXPECT_EQ(CompressorFileName(kvn, "TC", ""), QString());
    EXPECT_EQ(CompressorFileName(kvn, "TC", "R/../../etc/passwd"), QString());
}

TEST_F(CompressorFileTest, MissingFileAndNameWithoutRGiveNoModels) {
    const auto missing = LoadCompressorFile(qs(dir.file("kvn/TC22.kvn")), 0, kSupplyList, nullptr);
    EXPECT_TRUE(missing.Models.isEmpty());
    EXPECT_FALSE(missing.ReadFailed);
    const auto noName = LoadCompressorFile(QString(), 0, kSupplyList, nullptr);
    EXPECT_TRUE(noName.Models.isEmpty());
}

TEST_F(CompressorFileTest, SortsStablyByStoredDisplacementAndSkipsHiddenModels) {
    auto hidden = compressor("hidden", 5);
    hidden.Hidden = true;
    const QString path = writeFile({compressor("B", 20), compressor("C1", 30), hidden,
                                    compressor("A", 10), compressor("C2", 30)});
    for (int selection : {0, 5}) { // hidden whatever the selection
        const auto result = LoadCompressorFile(path, selection, kSupplyList, nullptr);
        EXPECT_FALSE(result.ReadFailed);
        EXPECT_EQ(names(result), (QStringList{"A", "B", "C1", "C2"})) << selection;
    }
}

TEST_F(CompressorFileTest, SupplySelectionPicksLettersInLetterOrder) {
    const QString path = writeFile({compressor("VZ", 10, "VZ"), compressor("XR", 20, "XR"),
                                    compressor("S", 30, "s"), compressor("none", 40, "Q")});
    struct Case {
        int selection;
        QStringList models;
        QString letters;
        QList<int> entries;
        QList<int> listIndexes;
    };
    const Case cases[] = {
        {0, {"VZ", "XR"}, "ZR", {1, 1}, {4, 11}}, // letter order, not entry order, decides
        {1, {"XR"}, "X", {0}, {6}},
        {2, {"XR"}, "R", {1}, {11}},
        {3, {}, "", {}, {}},
        {10, {"S"}, "S", {0}, {10}}, // lower-case code in the file
        {13, {}, "", {}, {}},
    };
    for (const auto& c : cases) {
        const auto result = LoadCompressorFile(path, c.selection, kSupplyList, nullptr);
        EXPECT_EQ(names(result), c.models) << c.selection;
        for (int i = 0; i < result.Models.size() && i < c.letters.size(); ++i) {
            const auto& m = result.Models[i].Match;
            EXPECT_EQ(m.SupplyLetter, c.letters[i]) << c.selection;
            EXPECT_EQ(m.SupplyEntryIndex, c.entries[i]) << c.selection;
            EXPECT_EQ(m.SupplyListIndex, c.listIndexes[i]) << c.selection;
            EXPECT_TRUE(result.Models[i].LimitsOk);
        }
    }
    // With only the four general entries the index is the letter's position.
    const auto general = LoadCompressorFile(path, 0, {"a", "b", "c", "d"}, nullptr);
    ASSERT_EQ(general.Models.size(), 2);
    EXPECT_EQ(general.Models[0].Match.SupplyListIndex, 0); // Z
    EXPECT_EQ(general.Models[1].Match.SupplyListIndex, 7); // R
}

TEST_F(CompressorFileTest, MissingCompoundCountDependsOnSpeedControl) {
    auto kept = compressor("kept", 10, "R");
    kept.MaxCompoundCount = 3;
    const QString path = writeFile({compressor("zero", 5, "R"), kept});
    for (auto [selection, expected] : {std::pair{2, 2}, {11, 2}, {0, 6}}) {
        const auto result = LoadCompressorFile(path, selection, kSupplyList, nullptr);
        ASSERT_EQ(result.Models.size(), 2);
        EXPECT_EQ(result.Models[0].Record.MaxCompoundCount, expected) << selection;
        EXPECT_EQ(result.Models[1].Record.MaxCompoundCount, 3);
    }
}

TEST_F(CompressorFileTest, CutOffRecordIsAReadFailureThatKeepsWholeRecords) {
    const QString path = writeFile({compressor("B", 20), compressor("A", 10)});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(1000, '\x01'));
    f.close();
    const auto result = LoadCompressorFile(path, 0, kSupplyList, nullptr);
    EXPECT_TRUE(result.ReadFailed);
    EXPECT_EQ(result.Path, path);
    EXPECT_EQ(names(result), (QStringList{"A", "B"}));
}

TEST_F(CompressorFileTest, DeviceFailingHalfWayKeepsTheWholeRecordsBeforeIt) {
    QByteArray bytes;
    for (const char* name : {"A", "B", "C"})
        bytes += compressor(name, 10).toBytes();
    for (const qint64 failAt :
         {qint64(CompressorRecord::Size) * 3 / 2, qint64(CompressorRecord::Size)}) {
        kvtest::FailingDevice device(bytes, failAt, 5000);
        QList<CompressorRecord> records;
        EXPECT_FALSE(ReadCompressorRecords(device, records)) << failAt;
        ASSERT_EQ(records.size(), 1) << failAt;
        EXPECT_EQ(records[0].ModelName, QStringLiteral("A"));
        EXPECT_EQ(records[0].Displacement50Item.Value, 10);
    }
    kvtest::FailingDevice whole(bytes, -1, 5000);
    QList<CompressorRecord> records;
    EXPECT_TRUE(ReadCompressorRecords(whole, records));
    EXPECT_EQ(records.size(), 3);
}

TEST_F(CompressorFileTest, FileCutInARecordOrBeyondTheCapIsAReadFailureAndStaysAsItWas) {
    const QString path = writeFile({compressor("B", 20), compressor("A", 10), compressor("C", 5)});
    ASSERT_TRUE(QFile::resize(path, CompressorRecord::Size * 5 / 2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    const auto cut = LoadCompressorFile(path, 0, kSupplyList, nullptr);
    EXPECT_TRUE(cut.ReadFailed);
    EXPECT_EQ(names(cut), (QStringList{"A", "B"}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    EXPECT_EQ(QDir(qs(dir.file("kvn"))).entryList(QDir::Files), QStringList{"TC134a.kvn"});

    // One record more than any range holds: refused without reading (the file is sparse, so
    // the test costs no disk space), and left alone.
    const qint64 huge = qint64(CompressorRecord::Size) * (MaxCompressorRecords + 1);
    ASSERT_TRUE(QFile::resize(path, huge));
    const auto refused = LoadCompressorFile(path, 0, kSupplyList, nullptr);
    EXPECT_TRUE(refused.ReadFailed);
    EXPECT_TRUE(refused.Models.isEmpty());
    EXPECT_EQ(QFileInfo(path).size(), huge);
    QList<CompressorRecord> records{compressor("left over", 1)};
    EXPECT_FALSE(ReadCompressorRecords(path, records));
    EXPECT_TRUE(records.isEmpty());
}

TEST_F(CompressorFileTest, ConvertsIntoTheUsersUnitsAndAgainAfterAChange) {
    std::unique_ptr<TUserParams> units;
    SetSIUnits(units, kUnitsFile);
    ASSERT_TRUE(units);
    ASSERT_EQ(units->ErrorCode(), 0);

    auto r = compressor("10-X", 36, "Y"); // no 60 Hz displacement stored
    r.EvapTempMinItem.Value = -40;
    r.CondTempMaxItem.Value = 60;
    r.PressureItem1.Value = 2500000; // Pa
    r.PressureItem1.UnitIndex = 0;
    r.MassItem.Value = 120000; // g
    r.MassItem.UnitIndex = 1;
    r.Components[0].Parameter2756.UnitText = QStringLiteral("KG"); // identified, not converted
    r.Components[0].Parameter2756.Value = 2.5;
    r.Components[1].Parameter2756.UnitText = QStringLiteral("-");
    r.Components[2].Parameter2756.UnitText = QStringLiteral("furlong");
    r.Components[2].Parameter2756.QuantityIndex = 42;
    r.SuctionRefItem.Value = 20;
    const QString path = writeFile({r});

    auto result = LoadCompressorFile(path, 0, kSupplyList, units.get());
    ASSERT_EQ(result.Models.size(), 1);
    CompressorRecord& m = result.Models[0].Record;
    EXPECT_EQ(m.AmbientHeatLoss, 900);
    EXPECT_EQ(m.Displacement50Item.Value, 36);
    EXPECT_EQ(m.Displacement50Item.UnitText, QString::fromUtf8("m³/h"));
    EXPECT_NEAR(m.Displacement60Item.Value, 43.2, 1e-12); // 6/5 of the 50 Hz value
    EXPECT_DOUBLE_EQ(m.PressureItem1.Value, 25.0);
    EXPECT_EQ(m.PressureItem1.UnitText, QStringLiteral("bar"));
    EXPECT_DOUBLE_EQ(m.MassItem.Value, 120.0);
    EXPECT_EQ(m.MassItem.UnitText, QStringLiteral("kg"));
    EXPECT_EQ(m.EvapTempMinItem.Value, -40);
    EXPECT_EQ(m.EvapTempMinItem.UnitText, QString::fromUtf8("°C"));
    EXPECT_EQ(m.NominalSpeedItem.UnitText, QStringLiteral("Hz"));
    EXPECT_EQ(m.Components[0].Parameter2756.Value, 2.5);
    EXPECT_EQ(m.Components[0].Parameter2756.UnitText, QStringLiteral("kg"));
    EXPECT_EQ(m.Components[0].Parameter2756.QuantityIndex, 10);
    EXPECT_EQ(m.Components[1].Parameter2756.QuantityIndex, 0);
    EXPECT_EQ(m.Components[2].Parameter2756.QuantityIndex, 42); // unknown unit stays as stored
    EXPECT_EQ(m.Components[2].Parameter2756.UnitText, QStringLiteral("furlong"));
    EXPECT_EQ(m.SuctionRefItem.Value, 20); // rating conditions stay in the file's units

    // The user switches to imperial units: converting again starts from the last conversion.
    SetImperialUnits(units, kUnitsFile);
    ConvertModelUnits(m, *units);
    EXPECT_NEAR(m.EvapTempMinItem.Value, -40.0, 1e-9);
    EXPECT_EQ(m.EvapTempMinItem.UnitText, QString::fromUtf8("°F"));
    EXPECT_NEAR(m.CondTempMaxItem.Value, 140.0, 1e-9);
    EXPECT_NEAR(m.PressureItem1.Value, 362.594, 1e-3);
    EXPECT_EQ(m.PressureItem1.UnitText, QStringLiteral("psi"));
    EXPECT_NEAR(m.Displacement50Item.Value, 36 / 1.6990107955, 1e-6); // cfm
    EXPECT_NEAR(m.MassItem.Value, 264.555, 1e-3);
    SetSIUnits(units, kUnitsFile);
    ConvertModelUnits(m, *units);
    EXPECT_NEAR(m.PressureItem1.Value, 25.0, 1e-12);
    EXPECT_NEAR(m.Displacement50Item.Value, 36.0, 1e-12);
}
