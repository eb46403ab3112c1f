#include "productdata/RefrigerantGlide.h"
#include "support/DemoCatalogue.h"

#include <gtest/gtest.h>

using kvtest::fluids;

// R407C glides by about 6.5 K at the dew pressure of -10 °C (published tables: 6.4 to 6.7 K);
// the bubble point lies that far below the dew point. A pure fluid has no glide.
TEST(RefrigerantGlide, DewMinusBubbleAtTheDewPressure) {
    const double t = 263.15;
    const double glide = GlideAtDewPressure(fluids(), "R407C", t);
    EXPECT_GT(glide, 6.2);
    EXPECT_LT(glide, 6.9);
    EXPECT_NEAR(BubbleTemperatureAtDewPressure(fluids(), "R407C", t), t - glide, 1e-6);

    EXPECT_NEAR(GlideAtDewPressure(fluids(), "R134a", t), 0.0, 1e-9);
    EXPECT_NEAR(BubbleTemperatureAtDewPressure(fluids(), "R134a", 313.15), 313.15, 1e-6);
}
