// How the comparison's rows sort and show: by value, cells without a value last whichever way
// up, numbers with the user's decimal separator.
#include "selection/RefrigerantComparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

TEST(ComparisonOrder, ValuesBySizeAndEmptyCellsLastEitherWayUp) {
    const std::vector<double> values{3.1, NAN, 1.2, 2.5, NAN};
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        std::vector<double> sorted = values;
        // as the table sorts: ascending by less, descending by the other way round
        std::stable_sort(sorted.begin(), sorted.end(), [&](double a, double b) {
            return ascending ? ComparedValueLess(a, b, true) : ComparedValueLess(b, a, false);
        });
        const std::vector<double> numbers(sorted.begin(), sorted.begin() + 3);
        EXPECT_EQ(numbers, ascending ? (std::vector<double>{1.2, 2.5, 3.1})
                                     : (std::vector<double>{3.1, 2.5, 1.2}));
        EXPECT_TRUE(std::isnan(sorted[3]) && std::isnan(sorted[4]));
    }
    EXPECT_FALSE(ComparedValueLess(NAN, NAN, true));
    EXPECT_FALSE(ComparedValueLess(NAN, NAN, false));
}

TEST(ComparisonOrder, TextsAndConditionsTakeTheUsersSeparator) {
    ComparisonRow row;
    row.Texts = {QStringLiteral("2.862"), QStringLiteral("-"), QStringLiteral("1430")};
    EXPECT_EQ(row.shownText(0, QLatin1Char(',')), QStringLiteral("2,862"));
    EXPECT_EQ(row.shownText(1, QLatin1Char(',')), QStringLiteral("-"));
    EXPECT_EQ(row.shownText(2, QLatin1Char(',')), QStringLiteral("1430"));
    EXPECT_EQ(row.shownText(5, QLatin1Char(',')), QString()); // no such value
    const ComparisonCondition t0{QStringLiteral("Evaporating temperature"), QStringLiteral("-12.5"),
                                 QStringLiteral("°C")};
    EXPECT_EQ(t0.shown(QLatin1Char(',')), QStringLiteral("-12,5 °C"));
    // a name keeps its points
    const ComparisonCondition supply{QStringLiteral("Supply"), QStringLiteral("Y 3~ 400V 50Hz. A"),
                                     QString()};
    EXPECT_EQ(supply.shown(QLatin1Char(',')), QStringLiteral("Y 3~ 400V 50Hz. A"));
}

} // namespace
