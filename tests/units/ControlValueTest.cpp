#include "units/ControlValue.h"

#include "UnitsFixture.h"
#include "platform/NumberFormat.h"
#include "support/TempDir.h"
#include "units/TUniMes4.h"

#include <gtest/gtest.h>

namespace {

class ControlValueTest : public ::testing::Test {
protected:
    ControlValueTest() : units(kvtest::writeUnitsFile(dir, kvtest::smallUnitKinds())) {
        celsius = units.AddParam(QStringLiteral("t SI"), QString(), 1, 1);
        fahrenheit = units.AddParam(QStringLiteral("t user"), QString(), 1, 2);
        kilowatt = units.AddParam(QStringLiteral("Q SI"), QString(), 3, 1);
        btu = units.AddParam(QStringLiteral("Q user"), QString(), 3, 2);
        watt = units.AddParam(QStringLiteral("Q base"), QString(), 3, 0);
        celsius2 = units.AddParam(QStringLiteral("t other"), QString(), 1, 1);
    }
    const QChar comma = QLatin1Char(',');

    kvtest::TempDir dir;
    TUniMes4 units;
    int celsius, fahrenheit, kilowatt, btu, watt, celsius2;
};

} // namespace

TEST_F(ControlValueTest, ConvertsTheShownNumberAndNamesTheUnit) {
    struct Case {
        const char* text;
        int target, source;
        double valueIn;
        const char* textOut;
        double valueOut;
        const char* unit;
    };
    const Case cases[] = {
        {"20", fahrenheit, celsius, 0.0, "68", 68.0, "°F"},
        {" -40 ", fahrenheit, celsius, 0.0, "-40", -40.0, "°F"},
        {"2,5", watt, kilowatt, 0.0, "2500", 2500.0, "W"},
        {"12000", kilowatt, btu, 0.0, "3,517", 3.51685284, "kW"},
        {"1,5E-2", watt, kilowatt, 0.0, "15", 15.0, "W"},
        // Not a number: the text stays, the value passed in is converted.
        {"-", fahrenheit, celsius, 100.0, "-", 212.0, "°F"},
        {"2.5", watt, kilowatt, 1.0, "2.5", 1000.0, "W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = QString::fromUtf8(c.text);
        QString unitText = QStringLiteral("old");
        QString unitName;
        double value = c.valueIn;
        EXPECT_TRUE(ConvertControlValue(&units, c.target, c.source, unitName, value, 4, &text,
                                        &unitText, comma));
        EXPECT_EQ(text, QString::fromUtf8(c.textOut));
        EXPECT_NEAR(value, c.valueOut, 1e-6);
        EXPECT_EQ(unitName, QString::fromUtf8(c.unit));
        EXPECT_EQ(unitText, unitName);
    }
}

TEST_F(ControlValueTest, SmallValuesAreWrittenWithoutExponent) {
    QString text = QStringLiteral("0,001");
    QString unitName;
    double value = 0;
    ConvertControlValue(&units, kilowatt, watt, unitName, value, 4, &text, nullptr, comma);
    EXPECT_EQ(text, QStringLiteral("0,000001"));
    EXPECT_EQ(unitName, QStringLiteral("kW"));
}

TEST_F(ControlValueTest, NothingHappensWithoutConverterControlOrUnitChange) {
    struct Case {
        const char* what;
        bool withConverter;
        int target, source;
        bool hasValueControl;
    };
    const Case cases[] = {
        {"no converter", false, fahrenheit, celsius, true},
        {"same unit index", true, celsius2, celsius, true},
        {"same unit index, other kind", true, kilowatt, celsius, true},
        {"no value control", true, fahrenheit, celsius, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TUniMes4* converter = c.withConverter ? &units : nullptr;
        QString text = QStringLiteral("20");
        QString unitText = QStringLiteral("old");
        QString unitName = QStringLiteral("unchanged");
        double value = 1.0;
        EXPECT_FALSE(ConvertControlValue(converter, c.target, c.source, unitName, value, 4,
                                         c.hasValueControl ? &text : nullptr, &unitText, comma));
        EXPECT_EQ(text, QStringLiteral("20"));
        EXPECT_EQ(unitText, QStringLiteral("old"));
        EXPECT_EQ(unitName, QStringLiteral("unchanged"));
        EXPECT_EQ(value, 1.0);
    }
}
