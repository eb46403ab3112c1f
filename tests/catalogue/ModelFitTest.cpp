// The EN 12900 fits: exact for a cubic, and within 1 % of the physical model everywhere inside
// each envelope, also between the points the fit was made on.
#include "CatalogueFiles.h"
#include "CompressorModel.h"
#include "PolynomialFit.h"
#include "TestConfig.h"
#include "ThermoGrid.h"
#include "refprops/FluidLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const kv::refprops::FluidLibrary& sourceFluids() {
    static const kv::refprops::FluidLibrary library(KV_TEST_SOURCE_DIR "/../data/program/Reflibs");
    return library;
}

TEST(PolynomialFitTest, RecoversACubicInDegreesCelsius) {
    const std::array<double, 10> c = {5000, 180, -60, 2.5, -1.1, 0.4, 0.01, -0.006, 0.003, -0.002};
    std::vector<FitSample> samples;
    for (double t0 = -40; t0 <= 10; t0 += 5)
        for (double tc = 20; tc <= 60; tc += 5) {
            const double s = t0, d = tc;
            const double v = c[0] + c[1] * s + c[2] * d + c[3] * s * s + c[4] * s * d +
                             c[5] * d * d + c[6] * s * s * s + c[7] * d * s * s + c[8] * s * d * d +
                             c[9] * d * d * d;
            samples.push_back({t0, tc, v});
        }
    const PerformancePolynomial p = PolynomialFit::fit(samples);
    ASSERT_TRUE(p.Valid);
    for (std::size_t k = 0; k < 10; ++k)
        EXPECT_NEAR(p.C[k], c[k], 1e-7 * std::max(1.0, std::abs(c[k]))) << "C" << k + 1;
}

TEST(PolynomialFitTest, TooFewSamplesGiveNoPolynomial) {
    std::vector<FitSample> samples;
    for (int i = 0; i < 9; ++i)
        samples.push_back({-10.0 + i, 40.0, 1000.0});
    EXPECT_FALSE(PolynomialFit::fit(samples).Valid);
}

// Every file, every model: capacity, power and current of the polynomials against the model on a
// grid offset from the fitting grid.
TEST(ModelFitTest, PolynomialsStayWithinOnePercentOfTheModelInsideTheEnvelope) {
    const auto files = CatalogueFiles::compressorFiles(sourceFluids());
    ASSERT_FALSE(files.isEmpty());
    for (const auto& file : files) {
        const CycleThermo thermo(sourceFluids().get(file.setup.name.toStdString()),
                                 file.setup.rating);
        const auto grid = ThermoGrid::build(thermo, file.setup.envelope,
                                            file.prefix == QLatin1String("SCE"), 3.3);
        ASSERT_GT(grid.size(), 50u) << qPrintable(file.prefix + file.setup.name);
        for (qsizetype i = 0; i < file.models.size(); ++i) {
            const auto& design = file.models[i].design;
            const auto& record = file.records[i];
            double worst = 0;
            for (const GridPoint& g : grid) {
                const auto m = CompressorModel::evaluate(design, g.state, g.t0, g.tc);
                for (const auto& [poly, value] : {std::pair{&record.CapacityPolynomial, m.capacity},
                                                  std::pair{&record.PowerPolynomial, m.power},
                                                  std::pair{&record.CurrentPolynomial, m.current}})
                    worst = std::max(worst,
                                     std::abs(EvaluatePolynomial(*poly, g.tc, g.t0) / value - 1));
            }
            EXPECT_LT(worst, 0.01)
                << qPrintable(file.prefix + file.setup.name + " " + record.ModelName);
        }
    }
}

TEST(CompressorModelTest, EconomiserGainsMoreCapacityAtHigherPressureRatio) {
    const auto specs = RefrigerantSetups::screw();
    const CycleThermo thermo(sourceFluids().get("R22"), specs[2].rating);
    const auto plain = CatalogueModels::screw(specs[2].polytropic, false).front().design;
    const auto eco = CatalogueModels::screw(specs[2].polytropic, true).front().design;
    auto gain = [&](double t0, double tc) {
        const CycleState s = thermo.state(t0, tc, true);
        return CompressorModel::evaluate(eco, s, t0, tc).capacity /
               CompressorModel::evaluate(plain, s, t0, tc).capacity;
    };
    EXPECT_GT(gain(0, 30), 1.0);
    EXPECT_GT(gain(-35, 40), gain(-10, 40));
    EXPECT_GT(gain(-10, 50), gain(-10, 30));
}

} // namespace
