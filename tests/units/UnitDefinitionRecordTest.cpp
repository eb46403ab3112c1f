#include "units/UnitDefinitionRecord.h"
#include "units/UnitsFile.h"

#include "UnitsFixture.h"
#include "support/FailingDevice.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

using kvtest::unitKind;

namespace {

double rawDouble(const QByteArray& bytes, int offset) {
    // The file is little-endian, like the machines we build on.
    double value = 0.0;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

} // namespace

TEST(UnitDefinitionRecord, FieldsSitAtTheirOffsets) {
    const UnitDefinitionRecord record =
        unitKind(258, QStringLiteral("Volume"), {{"m³", 1.0}, {"cm³", 1e-6}, {"m³/h", 1.0}});
    const QByteArray bytes = record.write();
    ASSERT_EQ(bytes.size(), 252);
    EXPECT_EQ(bytes[0], 6);
    EXPECT_EQ(bytes.mid(1, 6), QByteArray("Volume"));
    EXPECT_EQ(static_cast<unsigned char>(bytes[16]), 2); // 258 little-endian
    EXPECT_EQ(static_cast<unsigned char>(bytes[17]), 1);
    EXPECT_EQ(bytes[18 + 11 * 2], 4);
    EXPECT_EQ(bytes.mid(18 + 11 * 2 + 1, 4), QByteArray("m\xB3/h")); // CP1252 superscript three
    EXPECT_EQ(rawDouble(bytes, 152 + 8 * 1), 1e-6);
    EXPECT_EQ(static_cast<unsigned char>(bytes[248]), 3);
    EXPECT_EQ(bytes.mid(150, 2), QByteArray(2, '\0'));
    EXPECT_EQ(bytes.mid(250, 2), QByteArray(2, '\0'));

    const UnitDefinitionRecord back = UnitDefinitionRecord::read(bytes);
    EXPECT_EQ(back.kindName, record.kindName);
    EXPECT_EQ(back.kindNumber, 258);
    EXPECT_EQ(back.unitNames, record.unitNames);
    EXPECT_EQ(back.factors, record.factors);
    EXPECT_EQ(back.unitCount, 3);
}

TEST(UnitDefinitionRecord, OverlongLengthBytesAreClampedToTheCapacity) {
    QByteArray bytes = unitKind(1, QStringLiteral("T"), {{"K", 1.0}, {"°C", 1.0}}).write();
    bytes[0] = char(200);
    bytes[18] = char(255);
    const UnitDefinitionRecord record = UnitDefinitionRecord::read(bytes);
    EXPECT_EQ(record.kindName.size(), 15);
    EXPECT_EQ(record.unitNames[0].size(), 10);
    EXPECT_EQ(record.unitNames[1], QStringLiteral("°C"));
}

TEST(UnitsFile, ReadsWholeRecordsAndFlagsWhatItCannotUse) {
    const QByteArray one = unitKind(1, QStringLiteral("A"), {{"x", 1.0}}).write();
    struct Case {
        const char* what;
        QByteArray bytes;
        size_t records;
        bool readFailed;
        int ignored;
    };
    const Case cases[] = {
        {"empty file", QByteArray(), 0, false, 0},
        {"three records", one.repeated(3), 3, false, 0},
        {"partial record at the end", one.repeated(2) + one.left(100), 2, true, 0},
        {"shorter than one record", one.left(251), 0, true, 0},
        {"twenty records", one.repeated(20), 20, false, 0},
        {"twenty-two records", one.repeated(22), 20, false, 2},
        {"partial record after twenty", one.repeated(21) + one.left(7), 20, false, 2},
    };
    kvtest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir.write("units.bin", c.bytes.toStdString());
        for (const UnitsFileContent& content :
             {UnitsFile::parse(c.bytes), UnitsFile::read(QString::fromStdString(path.string()))}) {
            EXPECT_EQ(content.records.size(), c.records);
            EXPECT_EQ(content.readFailed, c.readFailed);
            EXPECT_EQ(content.ignoredRecords, c.ignored);
        }
    }
}

TEST(UnitsFile, DeviceFailingHalfWayKeepsTheWholeRecordsBeforeIt) {
    QByteArray bytes;
    for (int k = 1; k <= 3; ++k)
        bytes += unitKind(k, QStringLiteral("K%1").arg(k), {{"u", double(k)}}).write();
    for (const bool sequential : {true, false}) {
        kvtest::FailingDevice device(bytes, UnitDefinitionRecord::Size * 2 + 17, 100, sequential);
        const UnitsFileContent content = UnitsFile::read(device);
        EXPECT_TRUE(content.readFailed);
        EXPECT_EQ(content.failure, QStringLiteral("Input/output error"));
        ASSERT_EQ(content.records.size(), 2u);
        EXPECT_EQ(content.records[1].kindName, QStringLiteral("K2"));
        EXPECT_EQ(content.records[1].factors[0], 2.0);
        EXPECT_EQ(content.ignoredRecords, 0);
    }
    // A device without end gives its first twenty records and is not read for ever.
    kvtest::FailingDevice endless(bytes.repeated(1000), -1, 4096);
    const UnitsFileContent head = UnitsFile::read(endless);
    EXPECT_FALSE(head.readFailed);
    EXPECT_EQ(head.records.size(), size_t(UnitsFile::MaxRecords));
    EXPECT_GT(head.ignoredRecords, 0);
    EXPECT_LT(endless.served(), bytes.size() * 1000);
}

TEST(UnitsFile, MissingFileIsAReadFailure) {
    kvtest::TempDir dir;
    const UnitsFileContent content =
        UnitsFile::read(QString::fromStdString(dir.file("none.xxx").string()));
    EXPECT_TRUE(content.readFailed);
    EXPECT_FALSE(content.failure.isEmpty());
    EXPECT_TRUE(content.records.empty());
}

TEST(UnitsFile, WriteFailureIsReported) {
    kvtest::TempDir dir;
    QString error;
    EXPECT_FALSE(UnitsFile::write(QString::fromStdString(dir.file("missing/UNITS31.xxx").string()),
                                  kvtest::smallUnitKinds(), &error));
    EXPECT_FALSE(error.isEmpty());
}
