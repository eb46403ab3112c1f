#include "RefrigerantSetup.h"

#include "CatalogueTexts.h"

namespace {

// Suction gas at 20 °C for the low-temperature blends and R134a, 10 K superheat for the others;
// liquid without subcooling, as the standard rating conditions have it.
RatingConditions suctionTemperature20() {
    return {false, 20.0, 0.0};
}
RatingConditions superheat10() {
    return {true, 10.0, 0.0};
}

} // namespace

namespace RefrigerantSetups {

std::vector<RefrigerantSetup> reciprocating() {
    using E = OperatingEnvelope;
    return {
        {"R134a", suctionTemperature20(),
         E({{-25, 15}, {-25, 45}, {-15, 58}, {-5, 70}, {12.5, 70}, {12.5, 25}}), 1.08,
         Comment::OilPoe32},
        {"R22", superheat10(),
         E({{-40, 15}, {-40, 35}, {-25, 50}, {-15, 60}, {12.5, 60}, {12.5, 25}}), 1.15,
         Comment::OilMineral},
        {"R404A", suctionTemperature20(),
         E({{-40, 15}, {-40, 35}, {-30, 45}, {-20, 55}, {7.5, 55}, {7.5, 25}}), 1.08,
         Comment::OilPoe32},
        {"R407C", superheat10(),
         E({{-25, 15}, {-25, 45}, {-15, 55}, {-5, 60}, {12.5, 60}, {12.5, 25}}), 1.1,
         Comment::OilPoe32},
        {"R507", suctionTemperature20(),
         E({{-40, 15}, {-40, 35}, {-30, 45}, {-20, 55}, {7.5, 55}, {7.5, 25}}), 1.08,
         Comment::OilPoe32},
        {"R410A", superheat10(),
         E({{-25, 15}, {-25, 40}, {-15, 52}, {-5, 60}, {12.5, 60}, {12.5, 25}}), 1.12,
         Comment::OilPoe68},
        // the low-GWP blends of the mixture model: R448A and R449A in place of R404A (their
        // discharge runs hotter: a lower condensing limit at low evaporation), R513A of R134a
        {"R448A", suctionTemperature20(),
         E({{-40, 15}, {-40, 32}, {-30, 42}, {-20, 52}, {7.5, 55}, {7.5, 25}}), 1.1,
         Comment::OilPoe32},
        {"R449A", suctionTemperature20(),
         E({{-40, 15}, {-40, 32}, {-30, 42}, {-20, 52}, {7.5, 55}, {7.5, 25}}), 1.1,
         Comment::OilPoe32},
        {"R513A", suctionTemperature20(),
         E({{-25, 15}, {-25, 45}, {-15, 58}, {-5, 65}, {12.5, 65}, {12.5, 25}}), 1.08,
         Comment::OilPoe32},
    };
}

std::vector<RefrigerantSetup> screw() {
    using E = OperatingEnvelope;
    return {
        {"R717", superheat10(), E({{-40, 20}, {-40, 35}, {-25, 50}, {10, 50}, {10, 30}, {0, 20}}),
         1.25, Comment::OilPao68},
        {"R134a", superheat10(), E({{-20, 20}, {-20, 50}, {-5, 65}, {20, 65}, {20, 40}, {0, 20}}),
         1.08, Comment::OilPoe170},
        {"R22", superheat10(), E({{-40, 20}, {-40, 40}, {-20, 55}, {10, 55}, {10, 30}, {0, 20}}),
         1.15, Comment::OilMineral},
        {"R404A", superheat10(),
         E({{-45, 20}, {-45, 35}, {-30, 50}, {0, 50}, {5, 45}, {5, 30}, {-5, 20}}), 1.08,
         Comment::OilPoe170},
        {"R507", superheat10(),
         E({{-45, 20}, {-45, 35}, {-30, 50}, {0, 50}, {5, 45}, {5, 30}, {-5, 20}}), 1.08,
         Comment::OilPoe170},
        {"R407C", superheat10(),
         E({{-25, 20}, {-25, 45}, {-10, 55}, {12.5, 55}, {12.5, 35}, {0, 20}}), 1.1,
         Comment::OilPoe170},
    };
}

QStringList condensingUnits() {
    return {"R134a", "R404A", "R407C", "R507", "R22"};
}

} // namespace RefrigerantSetups
