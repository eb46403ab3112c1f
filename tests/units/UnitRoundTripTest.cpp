// Every unit of the shipped units file converts to its kind's base and back without loss, in the
// direction its factor says, and so does every parameter of the SI and imperial unit sets.
#include "units/UnitKinds.h"
#include "units/UnitSets.h"

#include "TestConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QString kShippedUnitsFile = QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx");

// Values in base units: zero, small and large ones of both signs, absolute zero.
constexpr double kValues[] = {0.0, 1.0, -40.0, 273.15, 12345.678, 1e-4, 1e7, -1e7, -273.15};

bool isTemperatureKind(int kind) {
    return kind == UnitKind::Temperature || kind == UnitKind::TempDifference;
}

void expectSame(double back, double value) {
    EXPECT_NEAR(back, value, 1e-12 * std::max(1.0, std::fabs(value)));
}

} // namespace

TEST(UnitRoundTrip, EveryUnitOfEveryKindReturnsToTheValueItCameFrom) {
    TUniMes4 units(kShippedUnitsFile);
    ASSERT_EQ(units.ErrorCode(), 0);
    ASSERT_EQ(units.KindCount(), 17);
    for (int kind = 1; kind < units.KindCount(); ++kind) {
        const pParamItems& items = units.Kinds()[kind];
        for (int unit = 0; unit < items.count; ++unit) {
            SCOPED_TRACE(testing::Message() << items.name.toStdString() << " / "
                                            << items.Units[unit].name.toStdString());
            // The unit's factor is its size in the base unit: one of it is that many base units.
            if (!isTemperatureKind(kind)) {
                EXPECT_DOUBLE_EQ(units.Convert(kind, unit, 0, 1.0), items.Units[unit].factor);
            }
            for (const double value : kValues) {
                const double inUnit = units.Convert(kind, 0, unit, value);
                ASSERT_TRUE(std::isfinite(inUnit)) << value;
                expectSame(units.Convert(kind, unit, 0, inUnit), value);
                EXPECT_EQ(units.ErrorCode(), 0);
                // And between any two units of the kind, through the base.
                for (int other = 0; other < items.count; ++other) {
                    const double inOther = units.Convert(kind, unit, other, inUnit);
                    expectSame(units.Convert(kind, other, 0, inOther), value);
                }
            }
        }
    }
}

TEST(UnitRoundTrip, TemperaturesGoThroughTheirFixedPoints) {
    TUniMes4 units(kShippedUnitsFile);
    struct Case {
        int unit;
        double freezing, boiling; // water at normal pressure in that unit
    };
    const Case cases[] = {
        {0, 273.15, 373.15}, {1, 0.0, 100.0}, {2, 32.0, 212.0}, {3, 491.67, 671.67}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_NEAR(units.Convert(UnitKind::Temperature, c.unit, 0, c.freezing), 273.15, 1e-10);
        EXPECT_NEAR(units.Convert(UnitKind::Temperature, c.unit, 0, c.boiling), 373.15, 1e-10);
        // A difference of 100 K is 100 or 180 of the unit, without the offset.
        EXPECT_NEAR(units.Convert(UnitKind::TempDifference, 0, c.unit, 100.0),
                    c.boiling - c.freezing, 1e-10);
    }
}

TEST(UnitRoundTrip, EveryParameterOfBothUnitSetsReturnsToItsValue) {
    std::unique_ptr<TUserParams> si;
    std::unique_ptr<TUserParams> imperial;
    SetSIUnits(si, kShippedUnitsFile);
    SetImperialUnits(imperial, kShippedUnitsFile);
    ASSERT_TRUE(si && imperial);
    for (int p = 1; p < TUserParams::IndexCount; ++p) {
        const int kind = si->ParamKind(p);
        ASSERT_EQ(imperial->ParamKind(p), kind);
        const int siUnit = si->ParamUnit(p);
        const int imperialUnit = imperial->ParamUnit(p);
        SCOPED_TRACE(testing::Message() << si->ParamName(p).toStdString() << ": "
                                        << ParamUnitName(si.get(), p).toStdString() << " / "
                                        << ParamUnitName(imperial.get(), p).toStdString());
        for (const double value : kValues) {
            // Shown in each set, entered back, and switched from one set to the other and back.
            const double shownSI = si->Convert(kind, 0, siUnit, value);
            const double shownImperial = imperial->Convert(kind, 0, imperialUnit, value);
            expectSame(si->Convert(kind, siUnit, 0, shownSI), value);
            expectSame(imperial->Convert(kind, imperialUnit, 0, shownImperial), value);
            const double switched = si->Convert(kind, siUnit, imperialUnit, shownSI);
            expectSame(imperial->Convert(kind, imperialUnit, 0, switched), value);
            const double switchedBack = imperial->Convert(kind, imperialUnit, siUnit, switched);
            EXPECT_NEAR(switchedBack, shownSI, 1e-12 * std::max(1.0, std::fabs(shownSI)));
        }
    }
}
