#include "platform/NumberFormat.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QChar comma = QLatin1Char(',');

struct GeneralCase {
    double value;
    int precision;
    int digits;
    const char* expected;
};

} // namespace

TEST(NumberFormat, FormatGeneralLikeDelphi) {
    const GeneralCase cases[] = {
        {0.0, 4, 0, "0"},
        {12.5, 4, 0, "12,5"},
        {-12.3456, 4, 0, "-12,35"},
        {1234.0, 4, 0, "1234"},
        {12345.0, 4, 0, "1,235E+4"},  // more integer digits than the precision
        {12345.0, 4, 2, "1,235E+04"}, // minimum exponent width
        {9999.7, 4, 0, "1E+4"},       // rounding adds an integer digit
        {0.5, 4, 0, "0,5"},
        {0.00012356, 4, 0, "0,0001236"},
        {0.00001, 4, 0, "0,00001"},
        {0.000001234, 4, 0, "1,234E-6"}, // below 0.00001
        {100.0, 15, 0, "100"},
        {68.00000000000001, 15, 0, "68"},
        {1.5e10, 15, 0, "15000000000"},
        {1.5e20, 15, 1, "1,5E+20"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::FormatGeneral(c.value, c.precision, c.digits, comma),
                  QString::fromLatin1(c.expected))
            << c.value << " p=" << c.precision;
    }
}

TEST(NumberFormat, ParseHonoursSeparatorAndOptionalDot) {
    double v = -1;
    EXPECT_TRUE(NumberFormat::parse(QStringLiteral(" -12,5 "), v, false, comma));
    EXPECT_EQ(v, -12.5);
    EXPECT_FALSE(NumberFormat::parse(QStringLiteral("12.5"), v, false, comma));
    EXPECT_TRUE(NumberFormat::parse(QStringLiteral("12.5"), v, true, comma));
    EXPECT_EQ(v, 12.5);
    EXPECT_TRUE(NumberFormat::parse(QStringLiteral("1,5E+3"), v, false, comma));
    EXPECT_EQ(v, 1500.0);
    v = 7;
    for (const char* bad : {"", "-", "1,2,3", "12abc", "1E", "1e999", ",", "NaN"}) {
        EXPECT_FALSE(NumberFormat::parse(QString::fromLatin1(bad), v, false, comma)) << bad;
        EXPECT_EQ(v, 7);
    }
    EXPECT_TRUE(NumberFormat::parse(QStringLiteral(",5"), v, false, comma));
    EXPECT_EQ(v, 0.5);
}

TEST(NumberFormat, ParseIntAcceptsDecimalAndHex) {
    int v = 0;
    EXPECT_TRUE(NumberFormat::parseInt(QStringLiteral(" -42"), v));
    EXPECT_EQ(v, -42);
    EXPECT_TRUE(NumberFormat::parseInt(QStringLiteral("$1F"), v));
    EXPECT_EQ(v, 31);
    for (const char* bad : {"", "1.5", "abc", "99999999999", "2x"})
        EXPECT_FALSE(NumberFormat::parseInt(QString::fromLatin1(bad), v)) << bad;
}

TEST(NumberFormat, FixedHasNoNegativeZero) {
    EXPECT_EQ(NumberFormat::formatFixed(-0.04, 1, QLatin1Char('.')), QStringLiteral("0.0"));
    EXPECT_EQ(NumberFormat::formatFixed(50, 1, comma), QStringLiteral("50,0"));
}
