#include "productdata/CompressorFile.h"
#include "productdata/PerformancePolynomial.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(Polynomial, EvaluatesEn12900WithCondensingTemperatureFirst) {
    PerformancePolynomial p;
    p.C = {1000, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    p.Valid = true;
    EXPECT_EQ(EvaluatePolynomial(p, 0, 0), 1000.0);
    // S = t0 = -10, D = tc = 40
    const double S = -10, D = 40;
    const double expected = 1000 + 2 * S + 3 * D + 4 * S * S + 5 * S * D + 6 * D * D +
                            7 * S * S * S + 8 * D * S * S + 9 * S * D * D + 10 * D * D * D;
    EXPECT_DOUBLE_EQ(EvaluatePolynomial(p, 40, -10), expected);
    EXPECT_NE(EvaluatePolynomial(p, -10, 40), expected);
    p.Valid = false;
    EXPECT_EQ(EvaluatePolynomial(p, 40, -10), -1.0);
}

TEST(SeriesDefaults, FirstFragmentInTableOrderWins) {
    struct Case {
        const char* name;
        double stored;
        double expected;
    };
    const Case cases[] = {
        {"2ks-24-x", 0.0, 2200},                       // upper-cased before the search
        {"X24-Y", 0.02, 0.02},                         // a stored value stays
        {"X24-Y", 0.01, 2200},   {"A14-B", 0.0, 2000}, // contains "4-" too
        {"A140-B", 0.0, 3200},                         // "40-" before "14-"
        {"7-3-", 0.0, 800},      {"3-7-", 0.0, 800},
        {"NOSERIES", 0.0, 0.0},  {"24-", -5.0, -5.0}, // a deliberate negative value stays
    };
    for (const auto& c : cases) {
        CompressorRecord r;
        r.ModelName = QString::fromLatin1(c.name);
        r.AmbientHeatLoss = c.stored;
        ApplySeriesDefaults(r);
        EXPECT_EQ(r.AmbientHeatLoss, c.expected) << c.name << " " << c.stored;
    }
}
