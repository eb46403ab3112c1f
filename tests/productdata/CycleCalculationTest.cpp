#include "productdata/CycleCalculation.h"
#include "CycleFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using kvtest::fluids;
using kvtest::ratedCompressor;

namespace {

const QString kR134a = QStringLiteral("R134a");

struct Conditions {
    double t0 = -10, tc = 40, subcooling = 0, superheat = 10, useful = 5;
};

OperatingPoint evaluate(const CompressorRecord& r, Conditions c, double& f, bool adjust = false,
                        double required = 0, int supply = 0, bool* ok = nullptr) {
    OperatingPoint p;
    const bool success =
        CalculateOperatingPoint(r, supply, kR134a, c.t0, c.tc, c.subcooling, c.superheat, c.useful,
                                required, f, adjust, fluids(), p);
    if (ok)
        *ok = success;
    return p;
}

void expectNoResults(const OperatingPoint& p) {
    for (double v :
         {p.Capacity, p.EvaporatorCapacity, p.PowerInput, p.CondenserCapacity, p.MassFlow, p.COP})
        EXPECT_EQ(v, -1.0);
}

} // namespace

// A point checked by hand: enthalpies and volumes of R134a from published reference tables, the
// cycle in the test's own arithmetic.
TEST(CycleCalculation, AgreesWithAHandCalculationFromReferenceTables) {
    const CompressorRecord r = ratedCompressor();
    const double hL = 256409.2560312235;   // saturated liquid at 40 °C
    const double vr = 0.10447522822378393; // 0 °C at the dew pressure of -10 °C (10 K superheat)
    const double hr = 401180.7933676785;
    const double v = 0.10920425423649546; // 10 °C (20 K superheat)
    const double h = 409711.584241557;
    const double hE = 396926.84404382954; // -5 °C (5 K useful superheat)
    const double q0r = EvaluatePolynomial(r.CapacityPolynomial, 40, -10);
    const double p = EvaluatePolynomial(r.PowerPolynomial, 40, -10);
    const double m = q0r / (hr - hL) * vr / v;

    double f = 50;
    bool ok = false;
    Conditions c;
    c.superheat = 20;
    const OperatingPoint point = evaluate(r, c, f, false, 0, 0, &ok);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(point.MassFlow / m, 1.0, 1e-9);
    EXPECT_NEAR(point.Capacity / (m * (h - hL)), 1.0, 1e-9);
    EXPECT_NEAR(point.EvaporatorCapacity / (m * (hE - hL)), 1.0, 1e-9);
    EXPECT_EQ(point.PowerInput, p);
    EXPECT_NEAR(point.COP / (m * (h - hL) / p), 1.0, 1e-9);
    EXPECT_NEAR(point.CondenserCapacity / (m * (h - hL) + p - 600), 1.0, 1e-9);
    EXPECT_EQ(point.Current, EvaluatePolynomial(r.CurrentPolynomial, 40, -10));
    EXPECT_EQ(f, 50);
}

TEST(CycleCalculation, RatingConditionsGiveThePolynomialCapacity) {
    CompressorRecord r = ratedCompressor();
    // Rating stated as suction gas temperature 20 °C and liquid temperature 35 °C.
    r.SuctionRefKind = 0;
    r.SuctionRefItem.Value = 20;
    r.LiquidRefKind = 0;
    r.LiquidRefItem.Value = 35;
    double f = 50;
    Conditions c;
    c.superheat = 30; // 20 °C - (-10 °C)
    c.subcooling = 5; // 40 °C - 35 °C
    const OperatingPoint p = evaluate(r, c, f);
    EXPECT_NEAR(p.Capacity, EvaluatePolynomial(r.CapacityPolynomial, 40, -10), 1e-7);
}

TEST(CycleCalculation, NegativeRatingSuperheatGivesNoResults) {
    CompressorRecord r = ratedCompressor();
    r.SuctionRefKind = 0;
    r.SuctionRefItem.Value = 20;
    double f = 50;
    Conditions c;
    c.t0 = 25;
    c.tc = 50;
    bool ok = true;
    const OperatingPoint p = evaluate(r, c, f, false, 0, 0, &ok);
    EXPECT_FALSE(ok);
    expectNoResults(p);
    EXPECT_EQ(p.Current, -1.0);
}

TEST(CycleCalculation, CurrentPolynomialOnlyForStandardSupplies) {
    struct Case {
        int phases;
        double voltage;
        bool standard;
    };
    const Case cases[] = {{3, 380, true}, {3, 415, true},  {3, 425, false},
                          {1, 240, true}, {1, 242, false}, {1, 219.5, true}};
    for (const auto& c : cases) {
        CompressorRecord r = ratedCompressor();
        r.Supplies[0].Voltage.Value = c.voltage;
        r.Supplies[0].Phases.Value = c.phases;
        double f = 50;
        const OperatingPoint p = evaluate(r, {}, f);
        const double fromPolynomial = EvaluatePolynomial(r.CurrentPolynomial, 40, -10);
        const double fromPowerFactor =
            CurrentFromPowerFactor(c.phases, p.PowerInput, c.voltage, 0, 0, 0.8);
        EXPECT_DOUBLE_EQ(p.Current, c.standard ? fromPolynomial : fromPowerFactor)
            << c.phases << " x " << c.voltage;
    }
    // Without a supply entry there is neither polynomial current nor a power factor current.
    CompressorRecord r = ratedCompressor();
    double f = 50;
    EXPECT_EQ(evaluate(r, {}, f, false, 0, -1).Current, -1.0);
}

TEST(CycleCalculation, CurrentFromPowerFactor) {
    EXPECT_DOUBLE_EQ(CurrentFromPowerFactor(1, 1840, 230, 0, 0, 0.8), 10.0);
    EXPECT_DOUBLE_EQ(CurrentFromPowerFactor(3, 1840, 230, 0, 0, 0.8), 10.0 / std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(CurrentFromPowerFactor(1, 1000, 100, 1e-7, 1e-4, 0.5), 1000 / (100 * 0.7));
    EXPECT_EQ(CurrentFromPowerFactor(4, 1840, 230, 0, 0, 0.8), -1.0);
    EXPECT_EQ(CurrentFromPowerFactor(0, 1840, 230, 0, 0, 0.8), -1.0);
    EXPECT_EQ(CurrentFromPowerFactor(3, 1840, 230, 0, 0, 0), -1.0);
}

TEST(CycleCalculation, FrequencyIsClampedAndScalesTheResults) {
    const CompressorRecord r = ratedCompressor();
    double f = 50;
    const OperatingPoint nominal = evaluate(r, {}, f);

    f = 80; // above the range, no speed adjustment
    const OperatingPoint high = evaluate(r, {}, f);
    EXPECT_EQ(f, 70);
    EXPECT_NEAR(high.Capacity / nominal.Capacity, 70.0 / 50, 1e-12);
    EXPECT_NEAR(high.PowerInput / nominal.PowerInput, 70.0 / 50, 1e-12);
    EXPECT_EQ(high.COP, nominal.COP);
    EXPECT_EQ(high.Current, nominal.Current);

    CompressorRecord characteristic = ratedCompressor();
    characteristic.FrequencyCharacteristic = 1;
    f = 60;
    const OperatingPoint p60 = evaluate(characteristic, {}, f);
    EXPECT_NEAR(p60.Capacity / nominal.Capacity, 1.1814, 1e-12);
    EXPECT_NEAR(p60.MassFlow / nominal.MassFlow, 1.1814, 1e-12);
    EXPECT_NEAR(p60.CondenserCapacity / nominal.CondenserCapacity, 1.1814, 1e-12);
    EXPECT_NEAR(p60.PowerInput / nominal.PowerInput, 1.2, 1e-12);

    f = 50.02; // within 0.1 % of the nominal frequency: nominal results
    EXPECT_EQ(evaluate(r, {}, f).Capacity, nominal.Capacity);
}

TEST(CycleCalculation, SpeedAdjustmentFindsTheFrequencyForTheRequiredCapacity) {
    const CompressorRecord r = ratedCompressor();
    double f = 50;
    const OperatingPoint nominal = evaluate(r, {}, f);
    f = 50;
    const OperatingPoint p = evaluate(r, {}, f, true, 0.8 * nominal.Capacity);
    EXPECT_NEAR(f, 40, 1e-9);
    EXPECT_NEAR(p.Capacity, 0.8 * nominal.Capacity, 1e-6);
    f = 50;
    evaluate(r, {}, f, true, 0.1 * nominal.Capacity);
    EXPECT_EQ(f, 30); // bounded by the range
}

namespace {

// A property library that fails in a chosen way.
class FailingProperties : public kv::refprops::PropertyLibrary {
public:
    explicit FailingProperties(bool throwError) : m_throw(throwError) {}
    int ILK_Set_Fluids(const std::string&) override { return 0; }
    double TC(const std::string& f) const override { return fluids().TC(f); }
    double T_D(const std::string& f, double p) const override { return fluids().T_D(f, p); }
    double T_B(const std::string& f, double p) const override { return fluids().T_B(f, p); }
    double P_D(const std::string& f, double T) const override { return fluids().P_D(f, T); }
    double H_L(const std::string& f, double T) const override { return fluids().H_L(f, T); }
    double V_TP(const std::string& f, double T, double p) const override {
        return fluids().V_TP(f, T, p);
    }
    double H_TV(const std::string& f, double T, double v) const override {
        return fluids().H_TV(f, T, v);
    }
    double H_TP(const std::string&, double, double) const override {
        if (m_throw)
            throw std::runtime_error("out of range");
        return std::numeric_limits<double>::quiet_NaN();
    }
    double T_PH(const std::string& f, double p, double h) const override {
        return fluids().T_PH(f, p, h);
    }

private:
    bool m_throw;
};

} // namespace

TEST(CycleCalculation, PropertyFailuresEndTheEvaluationWithoutNaN) {
    const CompressorRecord r = ratedCompressor();
    for (bool throwError : {true, false}) {
        FailingProperties failing(throwError);
        OperatingPoint p;
        double f = 60;
        const bool ok =
            CalculateOperatingPoint(r, 0, kR134a, -10, 40, 0, 10, 5, 0, f, false, failing, p);
        EXPECT_FALSE(ok);
        EXPECT_GT(p.Capacity, 0); // reached before the failing call
        EXPECT_EQ(p.EvaporatorCapacity, -1.0);
        EXPECT_EQ(p.PowerInput, -1.0);
        EXPECT_EQ(f, 60); // not written back
    }
    // An unknown refrigerant and a cycle where the enthalpy difference vanishes.
    OperatingPoint p;
    double f = 50;
    EXPECT_FALSE(CalculateOperatingPoint(r, 0, QStringLiteral("R999"), -10, 40, 0, 10, 5, 0, f,
                                         false, fluids(), p));
    expectNoResults(p);
    CompressorRecord zeroPower = ratedCompressor();
    zeroPower.PowerPolynomial.C = {};
    EXPECT_FALSE(
        CalculateOperatingPoint(zeroPower, 0, kR134a, -10, 40, 0, 10, 5, 0, f, false, fluids(), p));
    EXPECT_EQ(p.COP, -1.0);
    EXPECT_FALSE(std::isnan(p.Capacity));
}
