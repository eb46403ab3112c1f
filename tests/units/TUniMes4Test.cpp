#include "units/TUniMes4.h"

#include "UnitsFixture.h"
#include "support/MessageRecorder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using kvtest::unitKind;

namespace {

class TUniMes4Test : public ::testing::Test {
protected:
    TUniMes4Test() : units(kvtest::writeUnitsFile(dir, kvtest::smallUnitKinds()), &messages) {}

    kvtest::TempDir dir;
    kvtest::MessageRecorder messages;
    TUniMes4 units;
};

constexpr int Temperature = 1;
constexpr int TempDifference = 2;
constexpr int Power = 3;

} // namespace

TEST_F(TUniMes4Test, LoadsKindsByTheirNumberAfterTheNoneKind) {
    EXPECT_TRUE(messages.entries().isEmpty());
    EXPECT_EQ(units.ErrorCode(), 0);
    EXPECT_TRUE(units.loadProblems().isEmpty());
    ASSERT_EQ(units.KindCount(), 4);
    EXPECT_EQ(units.Kinds()[0].name, QStringLiteral("None"));
    EXPECT_EQ(units.Kinds()[0].count, 1);
    EXPECT_EQ(units.Kinds()[0].Units[0].name, QString());
    EXPECT_EQ(units.Kinds()[0].Units[0].factor, 1.0);
    // The file holds kind 3 before kind 2.
    EXPECT_EQ(units.Kinds()[Power].name, QStringLiteral("Power"));
    EXPECT_EQ(units.Kinds()[TempDifference].name, QStringLiteral("Temp difference"));
    units.SetKind(Power);
    units.SetUnit(2);
    EXPECT_EQ(units.UnitCount(), 3);
    EXPECT_EQ(units.UnitName(), QStringLiteral("Btu/h"));
}

TEST_F(TUniMes4Test, ConvertsBetweenUnits) {
    struct Case {
        int kind, from, to;
        double value, expected;
    };
    const Case cases[] = {
        {Temperature, 1, 2, 20.0, 68.0},
        {Temperature, 1, 2, -40.0, -40.0},
        {Temperature, 1, 0, 0.0, 273.15},
        {Temperature, 3, 1, 491.67, 0.0},
        {Temperature, 2, 1, 14.0, -10.0},
        {Temperature, 0, 3, 100.0, 180.0},
        {TempDifference, 0, 2, 10.0, 18.0},
        {TempDifference, 2, 1, 18.0, 10.0},
        {TempDifference, 3, 0, 9.0, 5.0},
        {Power, 1, 0, 2.5, 2500.0},
        {Power, 0, 1, 2500.0, 2.5},
        {Power, 2, 1, 12000.0, 3.51685284},
        // An unknown kind is the "None" kind: unit 0 only.
        {99, 0, 0, 7.0, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.kind << " " << c.from << "->" << c.to << " of " << c.value);
        EXPECT_NEAR(units.Convert(c.kind, c.from, c.to, c.value), c.expected, 1e-9);
    }
}

TEST_F(TUniMes4Test, ConvertLeavesKindAndTargetUnitSelected) {
    units.Convert(Power, 0, 2, 1.0);
    EXPECT_EQ(units.CurrentKind(), Power);
    EXPECT_EQ(units.CurrentUnit(), 2);
    EXPECT_EQ(units.UnitName(), QStringLiteral("Btu/h"));
}

TEST_F(TUniMes4Test, ConvertToTheSameUnitReturnsTheValueUntouched) {
    // 0.1 would come back as 0.09999999999999964 through kelvin and back.
    EXPECT_EQ(units.Convert(Temperature, 2, 2, 0.1), 0.1);
    EXPECT_EQ(units.Convert(Power, 2, 2, 0.1), 0.1);
    EXPECT_EQ(units.CurrentUnit(), 2);
}

TEST_F(TUniMes4Test, InvalidUnitSetsErrorSevenSilentlyAndFreezesConversions) {
    units.SetKind(Temperature);
    units.SetUnit(5);
    EXPECT_EQ(units.ErrorCode(), 7);
    EXPECT_TRUE(messages.entries().isEmpty());
    EXPECT_EQ(units.UnitName(), QString());
    EXPECT_EQ(units.ToBase(20.0), 20.0);
    EXPECT_EQ(units.FromBase(20.0), 20.0);
    EXPECT_EQ(units.Convert(Temperature, 1, 7, 20.0), 20.0);
    EXPECT_EQ(units.Convert(Temperature, 7, 1, 300.0), 300.0);
    EXPECT_EQ(units.CurrentUnit(), 1); // the target stays selected, as after any conversion

    units.SetUnit(1);
    EXPECT_EQ(units.ErrorCode(), 0);
    EXPECT_DOUBLE_EQ(units.ToBase(20.0), 293.15);
}

TEST_F(TUniMes4Test, SelectionIsClampedIntoTheTables) {
    units.SetKind(-3);
    EXPECT_EQ(units.CurrentKind(), 0);
    units.SetKind(units.KindCount());
    EXPECT_EQ(units.CurrentKind(), 0);
    units.SetUnit(-1);
    EXPECT_EQ(units.CurrentUnit(), 0);
    EXPECT_EQ(units.ErrorCode(), 0);
}

TEST_F(TUniMes4Test, FindUnitSearchesAllKindsIgnoringCase) {
    struct Case {
        const char* name;
        bool found;
        int kind, unit;
    };
    const Case cases[] = {
        {"-", true, 0, 0},
        {"", true, 0, 0},
        {"KW", true, Power, 1},
        {"btu/H", true, Power, 2},
        {"°f", true, Temperature, 2}, // also in the difference kind: the lower kind wins
        {"K", true, Temperature, 0},
        {"lb/h", false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int kind = -1;
        int unit = -1;
        EXPECT_EQ(units.FindUnit(QString::fromUtf8(c.name), kind, unit), c.found);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(unit, c.unit);
        EXPECT_EQ(units.CurrentKind(), c.found ? c.kind : 0);
        EXPECT_EQ(units.CurrentUnit(), c.found ? c.unit : 0);
    }
}

TEST_F(TUniMes4Test, AddParamReplacesAParameterOfTheSameName) {
    EXPECT_EQ(units.AddParam(QStringLiteral("Leistung"), QStringLiteral("P"), Power, 1), 0);
    EXPECT_EQ(units.AddParam(QStringLiteral("Temperatur"), QStringLiteral("t"), Temperature, 1), 1);
    EXPECT_EQ(units.AddParam(QStringLiteral("LEISTUNG"), QStringLiteral("Q"), Power, 2), 0);
    EXPECT_EQ(units.ParamCount(), 2);
    EXPECT_EQ(units.ParamName(0), QStringLiteral("LEISTUNG"));
    EXPECT_EQ(units.Param(0).symbol, QStringLiteral("Q"));
    EXPECT_EQ(units.ParamUnit(0), 2);

    units.SelectParam(1);
    EXPECT_EQ(units.CurrentParam(), 1);
    EXPECT_EQ(units.UnitName(), QStringLiteral("°C"));
    units.SelectParam(2); // invalid: nothing changes
    EXPECT_EQ(units.CurrentParam(), 1);
    EXPECT_EQ(units.CurrentKind(), Temperature);
    EXPECT_EQ(units.ParamName(-1), QString());
    EXPECT_EQ(units.ParamKind(5), 0);
    EXPECT_EQ(units.ParamUnit(5), 0);
}

TEST_F(TUniMes4Test, ErrorTextsAndBoxes) {
    EXPECT_EQ(TUniMes4::ErrorText(1), QStringLiteral("UnitCon: Error at reading file UNITS3.MSI!"));
    EXPECT_EQ(TUniMes4::ErrorText(3), QStringLiteral("UnitCon: Invalid kind of parameter!"));
    EXPECT_EQ(TUniMes4::ErrorText(7), QStringLiteral("UnitCon: Invalid unit index!"));
    EXPECT_EQ(TUniMes4::ErrorText(0), QString());
    EXPECT_EQ(TUniMes4::ErrorText(8), QString());
    EXPECT_EQ(TUniMes4::ErrorText(9), QString());
    EXPECT_EQ(TUniMes4::ErrorText(-1), QString());

    units.SetError(5, false);
    EXPECT_EQ(units.ErrorCode(), 5);
    EXPECT_TRUE(messages.entries().isEmpty());
    units.SetError(0, true);
    EXPECT_TRUE(messages.entries().isEmpty());
    units.SetError(6, true);
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, MessageService::Kind::Error);
    EXPECT_EQ(messages.entries()[0].text, QStringLiteral("UnitCon: Invalid NSI_Unit symbol!"));
}

TEST_F(TUniMes4Test, ErrorCodeSetFromOutsideNeverMakesAConversionReadPastTheTable) {
    units.SetKind(Power);
    units.SetUnit(9);
    units.SetError(0, false); // hides the invalid unit from the guard
    EXPECT_EQ(units.ToBase(3.0), 3.0);
    EXPECT_EQ(units.FromBase(3.0), 3.0);
}

TEST(TUniMes4File, UnreadableFileShowsErrorOneAndKeepsWhatWasRead) {
    kvtest::TempDir dir;
    kvtest::MessageRecorder messages;
    const QByteArray two = unitKind(1, QStringLiteral("T"), {{"K", 1.0}, {"°C", 1.0}}).write() +
                           unitKind(2, QStringLiteral("D"), {{"K", 1.0}}).write();
    struct Case {
        const char* what;
        std::string file;
        int kinds;
    };
    const std::string cut = (two + two.left(30)).toStdString();
    const Case cases[] = {
        {"missing", "", 1},
        {"ends inside a record", dir.write("cut.xxx", cut).string(), 3},
        {"a folder", dir.str(), 1},
        {"a FIFO, which would block", dir.makeFifo("fifo.xxx").string(), 1},
        {"a link to /dev/zero", dir.endlessDevice("zero.xxx").string(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        const QString path = c.file.empty() ? QString::fromStdString(dir.file("none.xxx").string())
                                            : QString::fromStdString(c.file);
        TUniMes4 units(path, &messages);
        EXPECT_EQ(units.ErrorCode(), 1);
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("UnitCon: Error at reading file UNITS3.MSI!")});
        EXPECT_EQ(units.KindCount(), c.kinds);
        EXPECT_EQ(units.Kinds()[0].name, QStringLiteral("None"));
        EXPECT_EQ(units.Convert(1, 1, 0, 0.0), c.kinds > 1 ? 273.15 : 0.0);
    }
}

TEST(TUniMes4File, DamagedTablesAreIgnoredWithoutLeavingThem) {
    std::vector<UnitDefinitionRecord> tooMany;
    for (int k = 1; k <= 23; ++k)
        tooMany.push_back(unitKind(k, QStringLiteral("K%1").arg(k), {{"u", 1.0}, {"v", 2.0}}));
    UnitDefinitionRecord manyUnits = unitKind(2, QStringLiteral("Many"), {{"a", 1.0}, {"b", 3.0}});
    manyUnits.unitCount = 65535;
    struct Case {
        const char* what;
        std::vector<UnitDefinitionRecord> records;
        int kinds;
        bool box; // "out of bounds" shown
    };
    const Case cases[] = {
        {"23 records", tooMany, 21, true},
        {"kind number 0",
         {unitKind(0, "Zero", {{"z", 1.0}}), unitKind(1, "One", {{"o", 1.0}})},
         3,
         true},
        {"kind number above the count",
         {unitKind(1, "One", {{"o", 1.0}}), unitKind(3, "Three", {{"t", 1.0}})},
         3,
         true},
        {"unit count 65535", {unitKind(1, "One", {{"o", 1.0}}), manyUnits}, 3, true},
        {"kind number twice",
         {unitKind(1, "One", {{"o", 1.0}}), unitKind(1, "Again", {{"a", 1.0}})},
         3,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kvtest::TempDir dir;
        kvtest::MessageRecorder messages;
        TUniMes4 units(kvtest::writeUnitsFile(dir, c.records), &messages);
        EXPECT_EQ(units.KindCount(), c.kinds);
        EXPECT_FALSE(units.loadProblems().isEmpty());
        EXPECT_EQ(messages.texts(),
                  c.box ? QStringList{QStringLiteral("UnitCon: Out of bounds error")}
                        : QStringList());
        for (const pParamItems& kind : units.Kinds()) {
            EXPECT_LE(kind.count, 12);
            EXPECT_EQ(kind.count, static_cast<int>(kind.Units.size()));
        }
        // Every kind and unit can be selected and converted without leaving the tables.
        for (int k = -1; k <= units.KindCount(); ++k) {
            for (int u = 0; u <= 13; ++u)
                units.Convert(k, u, 0, 1.0);
        }
    }
}

TEST(TUniMes4File, ZeroOrHugeFactorNeverTurnsAValueIntoInfinity) {
    kvtest::TempDir dir;
    TUniMes4 units(kvtest::writeUnitsFile(
        dir, {unitKind(1, "T", {{"K", 1.0}}), unitKind(2, "D", {{"K", 1.0}}),
              unitKind(3, "Odd", {{"a", 1.0}, {"zero", 0.0}, {"huge", 1e308}})}));
    EXPECT_EQ(units.Convert(3, 0, 1, 5.0), 5.0);
    EXPECT_EQ(units.Convert(3, 2, 0, 10.0), 10.0);
    EXPECT_EQ(units.Convert(3, 2, 0, 0.5), 0.5e308);
}
