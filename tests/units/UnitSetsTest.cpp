#include "units/UnitSets.h"

#include "TestConfig.h"
#include "UnitsFixture.h"
#include "support/MessageRecorder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

const QString shippedUnitsFile = QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx");

using Names = std::array<const char*, TUserParams::IndexCount>;

Names unitNames(TUserParams& units) {
    static std::array<QByteArray, TUserParams::IndexCount> storage;
    Names names{};
    for (int i = 0; i < TUserParams::IndexCount; ++i) {
        storage[i] = ParamUnitName(&units, i).toUtf8();
        names[i] = storage[i].constData();
    }
    return names;
}

void expectNames(TUserParams& units, const Names& expected) {
    const Names actual = unitNames(units);
    for (int i = 0; i < TUserParams::IndexCount; ++i)
        EXPECT_STREQ(actual[i], expected[i]) << "parameter " << i;
}

} // namespace

TEST(ShippedUnitsFile, UnitSetsShowTheirUnits) {
    kvtest::MessageRecorder messages;
    std::unique_ptr<TUserParams> units;
    SetSIUnits(units, shippedUnitsFile, &messages);
    ASSERT_TRUE(units);
    EXPECT_TRUE(messages.entries().isEmpty());
    EXPECT_TRUE(units->loadProblems().isEmpty()) << units->loadProblems().join('\n').toStdString();
    expectNames(*units, {"", "kW", "kW", "kg/s", "m³/h", "m³/h", "°C", "K", "bar", "1/min", "Hz",
                         "A", "kg", "L", "mm"});

    SetImperialUnits(units, shippedUnitsFile, &messages);
    expectNames(*units, {"", "kW", "Btu/h", "lb/h", "cfm", "cfm", "°F", "°F", "psi", "1/min", "Hz",
                         "A", "lb", "gal", "in"});
}

TEST(ShippedUnitsFile, FixedUnitsOfStoredValues) {
    TUniMes4 units(shippedUnitsFile);
    struct Case {
        int kind, unit;
        const char* name;
    };
    // Stored project values and the calculation's base units.
    const Case cases[] = {{12, 1, "kW"}, {12, 0, "W"},  {1, 1, "°C"},    {2, 0, "K"},
                          {8, 0, "Hz"},  {13, 0, "Pa"}, {11, 0, "kg/s"}, {4, 0, "A"}};
    for (const Case& c : cases) {
        units.SetKind(c.kind);
        units.SetUnit(c.unit);
        EXPECT_EQ(units.UnitName(), QString::fromUtf8(c.name)) << c.kind << "/" << c.unit;
    }
}

TEST(ShippedUnitsFile, EveryKindHasAnExactBaseUnitAndPositiveFactors) {
    TUniMes4 units(shippedUnitsFile);
    ASSERT_EQ(units.KindCount(), 17);
    for (int k = 1; k < units.KindCount(); ++k) {
        const pParamItems& kind = units.Kinds()[k];
        SCOPED_TRACE(kind.name.toStdString());
        ASSERT_GE(kind.count, 1);
        EXPECT_EQ(kind.Units[0].factor, 1.0);
        for (const pPars& unit : kind.Units) {
            EXPECT_FALSE(unit.name.isEmpty());
            EXPECT_TRUE(std::isfinite(unit.factor) && unit.factor > 0.0) << unit.name.toStdString();
        }
    }
    // Temperatures are converted by formula; only K, °C, °F and °R exist.
    EXPECT_EQ(units.Kinds()[1].count, 4);
    EXPECT_EQ(units.Kinds()[2].count, 4);
}

TEST(ShippedUnitsFile, ConversionsAgreeWithTheDefinitions) {
    TUniMes4 units(shippedUnitsFile);
    struct Case {
        int kind, from, to;
        double value, expected, tolerance;
    };
    const Case cases[] = {
        {12, 8, 0, 1.0, 0.29307107017222, 1e-14},   // Btu/h -> W
        {12, 1, 8, 3.5168528420667, 12000.0, 1e-9}, // kW -> Btu/h: one ton of refrigeration
        {12, 4, 1, 1.0, 3.5168528420667, 1e-12},    // TR -> kW
        {13, 11, 0, 1.0, 6894.757293168, 1e-9},     // psi -> Pa
        {13, 3, 11, 1.0, 14.503773773, 1e-8},       // bar -> psi
        {10, 2, 0, 1.0, 0.45359237, 0.0},           // lb -> kg
        {9, 3, 1, 1.0, 25.4, 1e-12},                // in -> mm
        {15, 5, 3, 1.0, 3.785411784, 1e-12},        // US gal -> L
        {11, 0, 3, 1.0, 7936.641438, 1e-6},         // kg/s -> lb/h
        {16, 3, 6, 1.0, 0.588577779, 1e-9},         // m³/h -> cfm
        {15, 2, 4, 1.0, 0.588577779, 1e-9},         // displacement m³/h -> cfm, per hour
        {5, 1, 0, 1450.0, 1450.0 / 60.0, 1e-12},    // 1/min -> 1/s
        {1, 2, 1, 14.0, -10.0, 1e-12},              // °F -> °C
        {2, 0, 2, 10.0, 18.0, 1e-12},               // K -> °F difference
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << c.from << "->" << c.to);
        EXPECT_NEAR(units.Convert(c.kind, c.from, c.to, c.value), c.expected, c.tolerance);
    }
}

TEST(ShippedUnitsFile, ParametersStartInTheirTableUnits) {
    TUserParams units(shippedUnitsFile);
    ASSERT_EQ(units.ParamCount(), 15);
    struct Case {
        const char* name;
        const char* symbol;
        int kind, unit;
    };
    const Case cases[] = {
        {"Dummy", "", 0, 0},
        {"Leistungsaufnahme", "P", 12, 0},
        {"Kälteleistung", "Qo", 12, 0},
        {"Massestrom", "qm", 11, 0},
        {"Förderstrom", "Vsw", 16, 0},
        {"Hubvolumen", "VH", 15, 0},
        {"Temperatur", "t", 1, 1},
        {"Temperaturdifferenz", "Dt", 2, 0},
        {"Druck", "p", 13, 0},
        {"Drehzahl", "n", 5, 0},
        {"Netzfrequenz", "f", 8, 0},
        {"Stromaufnahme", "I", 4, 0},
        {"Masse", "m", 10, 0},
        {"Volumen", "V", 15, 0},
        {"Länge", "L", 9, 0},
    };
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(units.ParamName(i), QString::fromUtf8(cases[i].name));
        EXPECT_EQ(units.Param(i).symbol, QString::fromUtf8(cases[i].symbol));
        EXPECT_EQ(units.ParamKind(i), cases[i].kind);
        EXPECT_EQ(units.ParamUnit(i), cases[i].unit);
    }
    // The named accessors reach the same parameters.
    EXPECT_EQ(&units.Capacity(), &units.Param(2));
    EXPECT_EQ(&units.Length(), &units.Param(14));
    EXPECT_EQ(units.TempDifference().symbol, QStringLiteral("Dt"));
}

TEST(UnitSets, SetsKeepTheDummyAndCurrentParameters) {
    std::unique_ptr<TUserParams> units;
    SetSIUnits(units, shippedUnitsFile);
    TUserParams* const created = units.get();
    units->Current().unit = 2;
    units->DummyParam().unit = 5;
    SetImperialUnits(units, shippedUnitsFile);
    EXPECT_EQ(units.get(), created); // an existing set is changed, not replaced
    EXPECT_EQ(units->Current().unit, 2);
    EXPECT_EQ(units->DummyParam().unit, 5);
    EXPECT_EQ(units->Capacity().unit, 8);
}

TEST(UnitSets, LoadUserUnitsReadsParametersOneToTen) {
    kvtest::TempDir dir;
    const auto settings = dir.write("Kryonvel.ini", "[Main]\n3=1\n"
                                                    "[Units]\n3=2\n12=1\n13=0\n2=-5\n"
                                                    "4=abc\n1=99\n7=2\n10=1\n");
    std::unique_ptr<TUserParams> units;
    LoadUserUnits(units, shippedUnitsFile, QString::fromStdString(settings.string()));
    ASSERT_TRUE(units);
    EXPECT_EQ(units->MassFlow().unit, 2);       // [Units] 3=2
    EXPECT_EQ(units->TempDifference().unit, 2); // 7=2
    EXPECT_EQ(units->Frequency().unit, 1);      // 10=1
    EXPECT_EQ(units->Mass().unit, 0);           // keys above 10 are not read
    EXPECT_EQ(units->Volume().unit, 3);
    EXPECT_EQ(units->Capacity().unit, 1);    // negative
    EXPECT_EQ(units->VolumeFlow().unit, 3);  // not a number
    EXPECT_EQ(units->PowerInput().unit, 1);  // no such unit: keeps SI
    EXPECT_EQ(units->Temperature().unit, 1); // missing key
}

TEST(UnitSets, LoadUserUnitsWithoutSettingsFileGivesTheSISet) {
    kvtest::TempDir dir;
    std::unique_ptr<TUserParams> units;
    SetImperialUnits(units, shippedUnitsFile);
    LoadUserUnits(units, shippedUnitsFile, QString::fromStdString(dir.file("none.ini").string()));
    EXPECT_EQ(ParamUnitName(units.get(), TUserParams::CapacityIndex), QStringLiteral("kW"));
    EXPECT_EQ(ParamUnitName(units.get(), TUserParams::TemperatureIndex), QStringLiteral("°C"));
}

TEST(UnitSets, CopyUserParamsCopiesParametersOneToTen) {
    std::unique_ptr<TUserParams> source;
    SetImperialUnits(source, shippedUnitsFile);
    for (int i = 0; i < source->ParamCount(); ++i) {
        pUserParam& p = source->Param(i);
        p = pUserParam{30 + i, 20 + i, QStringLiteral("name %1").arg(i),
                       QStringLiteral("sym %1").arg(i)};
    }
    struct Case {
        int what;
        bool name, unit, kind, symbol;
    };
    const Case cases[] = {{1, true, false, false, false},
                          {2, false, true, false, false},
                          {3, false, false, true, false},
                          {0, true, true, true, true},
                          {7, true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TUserParams> destination;
        SetSIUnits(destination, shippedUnitsFile);
        std::unique_ptr<TUserParams> original;
        SetSIUnits(original, shippedUnitsFile);
        CopyUserParams(destination.get(), source.get(), c.what);
        for (int i = 0; i < destination->ParamCount(); ++i) {
            SCOPED_TRACE(i);
            const bool copied = i >= 1 && i <= 10;
            const pUserParam& d = destination->Param(i);
            const pUserParam& o = original->Param(i);
            const pUserParam& s = source->Param(i);
            EXPECT_EQ(d.name, copied && c.name ? s.name : o.name);
            EXPECT_EQ(d.unit, copied && c.unit ? s.unit : o.unit);
            EXPECT_EQ(d.kind, copied && c.kind ? s.kind : o.kind);
            EXPECT_EQ(d.symbol, copied && c.symbol ? s.symbol : o.symbol);
        }
    }
    CopyUserParams(nullptr, source.get(), 0);
    CopyUserParams(source.get(), nullptr, 0);
    EXPECT_EQ(source->Param(1).unit, 21);
}

TEST(UnitSets, ParamUnitName) {
    EXPECT_EQ(ParamUnitName(nullptr, 2), QString());
    // A units file without the kinds of most parameters: their unit names stay empty.
    kvtest::TempDir dir;
    TUserParams units(kvtest::writeUnitsFile(dir, kvtest::smallUnitKinds()));
    EXPECT_EQ(ParamUnitName(&units, TUserParams::TemperatureIndex), QStringLiteral("°C"));
    EXPECT_EQ(units.CurrentKind(), 1);
    EXPECT_EQ(ParamUnitName(&units, TUserParams::CapacityIndex), QString());
    EXPECT_EQ(ParamUnitName(&units, TUserParams::TempDifferenceIndex), QStringLiteral("K"));
    EXPECT_EQ(ParamUnitName(&units, 15), QString());
}

TEST(UnitSets, ParameterNamesComeFromTheLanguageTexts) {
    TUserParams units(shippedUnitsFile);
    SetParamTexts(units, [](int number) { return QStringLiteral("&text %1").arg(number); });
    EXPECT_EQ(units.ParamName(0), QStringLiteral("Dummy"));
    EXPECT_EQ(units.ParamName(1), QStringLiteral("&text 200"));
    EXPECT_EQ(units.ParamName(10), QStringLiteral("&text 209"));
    EXPECT_EQ(units.ParamName(11), QStringLiteral("Stromaufnahme"));
    EXPECT_EQ(units.ParamName(12), QStringLiteral("&text 211"));
    EXPECT_EQ(units.ParamName(14), QStringLiteral("&text 213"));
}
