#include "printing/TabFit.h"

#include <gtest/gtest.h>

namespace {

void ExpectTabs(const TabFit& fit, const std::vector<double>& expected) {
    ASSERT_EQ(fit.tabs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(fit.tabs[i], expected[i], 1e-9) << "stop " << i;
}

// Caption, colon, value: the layout of a caption line.
const std::vector<double> kStops{5, 50, 55, 95};
const std::vector<bool> kLeft{false, false, false};

} // namespace

TEST(TabFit, StatedStopsStayWhenEveryTextFits) {
    const TabFit fit = FitTabs(kStops, kLeft, {30, 1, 20}, 1.5, 175);
    ExpectTabs(fit, kStops);
    EXPECT_NEAR(fit.end, 75, 1e-9);
    EXPECT_TRUE(fit.fits);
}

TEST(TabFit, AWideTextMovesEveryLaterStopByItsExcess) {
    // The caption ends at 5 + 50 = 55: the colon goes to 56.5, everything after it 6.5 mm on.
    const TabFit fit = FitTabs(kStops, kLeft, {50, 1, 20}, 1.5, 175);
    ExpectTabs(fit, {5, 56.5, 61.5, 101.5});
    EXPECT_NEAR(fit.end, 81.5, 1e-9);
}

TEST(TabFit, RightAlignedTextsKeepClearOfTheTextBefore) {
    // A value right-aligned to 95 that would start before the colon's end plus the gap.
    const TabFit fit = FitTabs(kStops, {false, false, true}, {30, 1, 45}, 1.5, 175);
    // The colon ends at 51; the value needs to start at 52.5, so it ends at 97.5.
    ExpectTabs(fit, {5, 50, 57.5, 97.5});
    EXPECT_NEAR(fit.end, 97.5, 1e-9);

    // A short value moves nothing: its room reaches back to the colon.
    ExpectTabs(FitTabs(kStops, {false, false, true}, {30, 1, 40}, 1.5, 175), kStops);
}

TEST(TabFit, AUnitFollowsItsValueWithoutAGapAndEmptyCellsTakeNoRoom) {
    // value right-aligned to 160, unit from 160: they touch by design.
    const TabFit fit =
        FitTabs({95, 145, 155, 160, 175}, {false, false, true, false}, {0, 1, 8, 5}, 1.5, 175);
    ExpectTabs(fit, {95, 145, 155, 160, 175});
    EXPECT_NEAR(fit.end, 165, 1e-9);
}

TEST(TabFit, ATableWiderThanThePageDoesNotFit) {
    const TabFit fit = FitTabs(kStops, kLeft, {150, 1, 30}, 1.5, 175);
    EXPECT_GT(fit.end, 175);
    EXPECT_FALSE(fit.fits);
    // Fewer stops than cells: only the cells with a stop after them count.
    EXPECT_TRUE(FitTabs({0, 10}, kLeft, {5, 500, 500}, 1.5, 175).fits);
    EXPECT_TRUE(FitTabs({}, {}, {5}, 1.5, 175).tabs.empty());
}
