#include "platform/NumberFormat.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

const QChar comma = QLatin1Char(',');

struct GeneralCase {
    double value;
    int precision;
    const char* expected;
};

} // namespace

// Guards against exponent forms ("8,833E+4", "1,5E+3") in numbers shown to people.
TEST(NumberFormat, FormatGeneralRoundsToSignificantDigitsWithoutExponent) {
    const GeneralCase cases[] = {
        {0.0, 4, "0"},
        {12.5, 4, "12,5"},
        {-12.3456, 4, "-12,35"},
        {1234.0, 4, "1234"},
        {12345.0, 4, "12350"}, // half away from zero, more integer digits than the precision
        {88325.5, 4, "88330"},
        {46708.1, 4, "46710"},
        {93415.0, 4, "93420"},
        {132249.0, 4, "132200"},
        {10204.3, 4, "10200"},
        {1500.0, 2, "1500"},
        {2900.0, 2, "2900"},
        {-1450.0, 2, "-1500"},
        {9999.7, 4, "10000"}, // rounding adds an integer digit
        {99.96, 3, "100"},
        {0.5, 4, "0,5"},
        {0.00012356, 4, "0,0001236"},
        {0.00001, 4, "0,00001"},
        {0.000001234, 4, "0,000001234"}, // below 0.00001
        {-0.0000099996, 4, "-0,00001"},
        {100.0, 15, "100"},
        {68.00000000000001, 15, "68"},
        {1.5e10, 15, "15000000000"},
        {1.5e20, 15, "150000000000000000000"},
        {123.456, 0, "100"},      // precision clamped to 1 digit
        {123.456, 40, "123,456"}, // and to 15
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::formatGeneral(c.value, c.precision, comma),
                  QString::fromLatin1(c.expected))
            << c.value << " p=" << c.precision;
    }
    EXPECT_EQ(NumberFormat::formatGeneral(-2.5, 4, QLatin1Char('.')), QStringLiteral("-2.5"));
    EXPECT_EQ(NumberFormat::formatGeneral(std::nan(""), 4, comma), QStringLiteral("NAN"));
    EXPECT_EQ(NumberFormat::formatGeneral(-HUGE_VAL, 4, comma), QStringLiteral("-INF"));
    // The extremes of a double are written out in full, never as an exponent.
    const QString largest = NumberFormat::formatGeneral(1.7976931348623157e308, 15, comma);
    EXPECT_EQ(largest.size(), 309);
    EXPECT_TRUE(largest.startsWith(QStringLiteral("179769313486232000")));
    const QString smallest = NumberFormat::formatGeneral(4.9e-324, 2, comma);
    EXPECT_TRUE(smallest.startsWith(QStringLiteral("0,000")) &&
                smallest.endsWith(QStringLiteral("49")));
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

// Guards against a fixed-notation fast path that writes other digits than Qt's conversion did
// (exact ties round away from zero there, to even in the C++ library).
TEST(NumberFormat, FixedWritesWhatQtWrites) {
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.25, 1, "0,3"},
        {-0.75, 1, "-0,8"},
        {0.125, 2, "0,13"},
        {0.05, 1, "0,1"},
        {0.15, 1, "0,1"},
        {-0.04, 0, "0"},
        {52.45, 1, "52,5"},
        {1e16, 1, "10000000000000000,0"},
        {123.456, 25, "123,456000000000003070"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::formatFixed(c.value, c.decimals, comma),
                  QString::fromLatin1(c.expected))
            << c.value << " d=" << c.decimals;

    // Qt's own text (with the separator and without a negative zero) over many magnitudes,
    // decimals and exact ties.
    const auto qtText = [](double value, int decimals) {
        QString s = QString::number(value, 'f', std::clamp(decimals, 0, 18));
        if (s.toDouble() == 0.0)
            s = QString::number(0.0, 'f', std::clamp(decimals, 0, 18));
        return s.replace(QLatin1Char('.'), comma);
    };
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        const int decimals = static_cast<int>(next() % 19);
        const double mantissa = static_cast<double>(next() >> 11) / 9007199254740992.0;
        double value = std::ldexp(mantissa, static_cast<int>(next() % 80) - 40);
        if (i % 4 == 1) // an odd multiple of 2^-(decimals+1): a tie at the last place
            value = std::ldexp(static_cast<double>(2 * (next() % 100000) + 1), -(decimals + 1));
        if (i % 2 == 0)
            value = -value;
        ASSERT_EQ(NumberFormat::formatFixed(value, decimals, comma), qtText(value, decimals))
            << value << " d=" << decimals;
    }
}
