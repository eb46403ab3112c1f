#include "SelectionFixture.h"
#include "support/QtPrinters.h"
#include "support/ShownNumber.h"
#include "texts/Language.h"

#include <gtest/gtest.h>

#include <cmath>

using kvtest::flatModel;

namespace {

class Validation : public kvtest::SelectionFixture {
protected:
    void SetUp() override {
        SelectionFixture::SetUp();
        writeModels("R134a", {flatModel("A", 10, 8000)});
        load(inputs());
    }
    ValidationResult validate(const SelectionInputs& in) { return engine().validate(in); }
};

} // namespace

TEST_F(Validation, MessagesNameTheFailingInputs) {
    struct Case {
        void (*change)(SelectionInputs&);
        QList<ValidationStep> steps;
        QStringList lines;
    };
    const Case cases[] = {
        {[](SelectionInputs& in) {
             in.EvaporatingTemperature = "20", in.CondensingTemperature = "10";
         },
         {ValidationStep::CondensingNotAbove},
         {QString::fromUtf8("Fehler! Verdampfungstemperatur >= Verflüssigungstemperatur")}},
        {[](SelectionInputs& in) { in.EvaporatingTemperature = ""; },
         {ValidationStep::EvaporatingMissing},
         {"Fehler! Kein Wert zugewiesen: Verdampfungstemperatur"}},
        {[](SelectionInputs& in) { in.SuctionMode = 0, in.Suction = "-15"; },
         {ValidationStep::SuctionSuperheatNegative},
         {QString::fromUtf8("Fehler! Sauggasüberhitzung < 0")}},
        {[](SelectionInputs& in) { in.Suction = "-1"; },
         {ValidationStep::SuctionSuperheatNegative},
         {}},
        {[](SelectionInputs& in) { in.UsefulSuperheat = "12"; },
         {ValidationStep::SuperheatShareInvalid},
         {QString::fromUtf8("Fehler! Unzulässiger Wert: Anteil Verdampferüberhitzung")}},
        {[](SelectionInputs& in) { in.LiquidMode = 0, in.Liquid = "45"; },
         {ValidationStep::SubcoolingNegative},
         {QString::fromUtf8("Fehler! Flüssigkeitsunterkühlung < 0")}},
        {[](SelectionInputs& in) { in.LiquidMode = 0, in.Liquid = "-20"; },
         {ValidationStep::LiquidBelowEvaporating},
         {QString::fromUtf8("Fehler! Flüssigkeitstemperatur < Verdampfungstemperatur")}},
        {[](SelectionInputs& in) { in.Frequency = ""; },
         {ValidationStep::FrequencyMissing},
         {"Fehler! Kein Wert zugewiesen: Betriebsfrequenz"}},
        {[](SelectionInputs& in) { in.Frequency = "29"; },
         {ValidationStep::FrequencyBelowRange},
         {"Fehler! Betriebsfrequenz < 30 Hz"}},
        {[](SelectionInputs& in) { in.Frequency = "71"; },
         {ValidationStep::FrequencyAboveRange},
         {"Fehler! Betriebsfrequenz > 70 Hz"}},
        {[](SelectionInputs& in) { in.Frequency = "29,5"; }, {}, {}},
        {[](SelectionInputs& in) { in.Frequency = "70,5"; }, {}, {}},
        {[](SelectionInputs& in) { in.EvaporatingTemperature = "-120"; },
         {ValidationStep::EvaporatingTooLow},
         {"Fehler! Verdampfungstemperatur < -76,2" + QString::fromUtf8("°C")}},
    };
    for (const auto& c : cases) {
        SelectionInputs in = inputs();
        c.change(in);
        const ValidationResult v = validate(in);
        EXPECT_EQ(v.FailedSteps, c.steps) << in.EvaporatingTemperature.toStdString();
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(v.Messages, c.lines);
        }
        EXPECT_EQ(v.valid(), c.steps.isEmpty());
    }
}

TEST_F(Validation, SuperheatShareAndReplacements) {
    SelectionInputs in = inputs();
    ValidationResult v = validate(in);
    EXPECT_EQ(v.SuperheatShare, "70");
    EXPECT_FALSE(v.SuperheatShareInvalid);
    in.UsefulSuperheat = "12";
    v = validate(in);
    EXPECT_EQ(v.SuperheatShare, "120");
    EXPECT_TRUE(v.SuperheatShareInvalid);
    // No suction superheat leaves no room for a useful one.
    in.Suction = "0";
    in.UsefulSuperheat = "3";
    v = validate(in);
    EXPECT_EQ(v.SuperheatShare, "-");
    EXPECT_EQ(v.FailedSteps, QList{ValidationStep::SuperheatShareInvalid});
    in.UsefulSuperheat = "0";
    EXPECT_TRUE(validate(in).valid());
    // Suction gas temperature 0 °C at t0 -10 °C is a superheat of 10 K.
    in = inputs();
    in.SuctionMode = 0;
    in.Suction = "0";
    EXPECT_NEAR(validate(in).SuctionSuperheat, 10, 1e-12);
    in.Frequency = "20";
    v = validate(in);
    EXPECT_TRUE(v.FrequencyReplaced);
    EXPECT_EQ(v.Frequency, 30);
}

// Guards against an integer cast of a share beyond any integer (undefined behaviour).
TEST_F(Validation, ExtremeSuperheatShareIsReportedNotCast) {
    SelectionInputs in = inputs();
    in.Suction = "1E-5";
    in.UsefulSuperheat = "1E300";
    ValidationResult v = validate(in);
    EXPECT_TRUE(v.SuperheatShareInvalid);
    EXPECT_TRUE(v.FailedSteps.contains(ValidationStep::SuperheatShareInvalid));
    in.UsefulSuperheat = "1E20";
    v = validate(in);
    EXPECT_TRUE(v.SuperheatShareInvalid);
    EXPECT_FALSE(v.SuperheatShare.isEmpty());
}

TEST_F(Validation, UnknownRefrigerantAllowsUpTo373Kelvin) {
    engine().loadModels("R999", 0, kvtest::germanSupplyList());
    const ValidationResult v = validate(inputs("R999"));
    EXPECT_NEAR(v.MaxTemperature, 99.85, 1e-9);
    EXPECT_EQ(v.FailedSteps,
              (QList{ValidationStep::NoModels, ValidationStep::RefrigerantNotDefined}));
    EXPECT_EQ(v.Messages, QStringList{"Bitte wenden Sie sich an KRYONVEL"});
}

TEST_F(Validation, NoModelChosenEndsBeforeTheRangeSteps) {
    SelectionInputs in = inputs();
    in.ModelIndex = -1;
    in.Frequency = "10";
    const ValidationResult v = validate(in);
    EXPECT_TRUE(v.valid());
    EXPECT_FALSE(v.MessagesBuilt);
    EXPECT_TRUE(v.Messages.isEmpty());
}

namespace {

class Selection : public kvtest::SelectionFixture {
protected:
    void SetUp() override { SelectionFixture::SetUp(); }
    SelectionView run(const SelectionInputs& in) {
        load(in);
        EXPECT_TRUE(engine().calculate(in)) << engine().messageLines().join("|").toStdString();
        return engine().showSelection(in);
    }
};

} // namespace

TEST_F(Selection, ByCapacityPicksTheClosestAndTheLowerColumnOnTies) {
    writeModels("R134a",
                {flatModel("A", 10, 8000), flatModel("B", 20, 11500), flatModel("C", 30, 12000)});
    SelectionView view = run(inputs());
    EXPECT_EQ(engine().table().text(1, 1), "8");
    EXPECT_EQ(engine().table().text(2, 1), "11,5");
    EXPECT_EQ(view.SelectedModelName, "B");
    EXPECT_EQ(view.MarkedColumn, 2);
    EXPECT_EQ(view.FirstColumn, 2);
    EXPECT_EQ(view.Deviation, "1,5 kW");

    writeModels("R134a", {flatModel("A", 10, 8500), flatModel("B", 20, 11500)});
    view = run(inputs());
    EXPECT_EQ(view.SelectedModelName, "A");
    EXPECT_EQ(view.Deviation, "-1,5 kW");
}

// Guards against scrolling by capacity dropping the mark of the selected model.
TEST_F(Selection, ScrollingByCapacityKeepsTheMarkAndAFailedCalculationKeepsTheColumns) {
    writeModels("R134a",
                {flatModel("A", 10, 8000), flatModel("B", 20, 11500), flatModel("C", 30, 12000)});
    const SelectionInputs in = inputs();
    run(in);
    SelectionView view = engine().showSelection(in, 3);
    EXPECT_EQ(view.FirstColumn, 3);
    EXPECT_EQ(view.MarkedColumn, 2);
    EXPECT_EQ(view.SelectedModelName, "C");
    EXPECT_FALSE(view.Marked);

    // Inputs the validation refuses empty the values; the table still shows and marks the same.
    SelectionInputs refused = in;
    refused.EvaporatingTemperature = "x";
    EXPECT_FALSE(engine().calculate(refused));
    view = engine().tableView();
    EXPECT_EQ(view.Column, -1);
    EXPECT_EQ(view.FirstColumn, 3);
    EXPECT_EQ(view.MarkedColumn, 2);

    // By model the scrolled column is the marked one.
    SelectionInputs byModel = in;
    byModel.SelectionMode = 1;
    run(byModel);
    view = engine().showSelection(byModel, 2);
    EXPECT_EQ(view.FirstColumn, 2);
    EXPECT_EQ(view.MarkedColumn, 2);
}

TEST_F(Selection, ResultRowsOfOneModel) {
    writeModels("R134a", {flatModel("A", 10, 9000)});
    SelectionInputs in = inputs();
    in.Compound = false;
    run(in);
    const ResultTable& t = engine().table();
    EXPECT_EQ(t.label(1), QString::fromUtf8("Kälteleistung [kW]"));
    EXPECT_EQ(t.label(2), QString::fromUtf8("Kälteleistung* [kW]"));
    EXPECT_EQ(t.label(6), "Betriebsfrequenz [Hz]");
    EXPECT_EQ(t.label(9), "COP [-]");
    EXPECT_NEAR(t.value(1, 1), 9.0, 1e-9);
    EXPECT_EQ(t.text(1, 4), "3");                // power input 3 kW
    EXPECT_EQ(t.text(1, 6), "50");               // frequency
    EXPECT_EQ(t.text(1, 9), "3");                // COP
    EXPECT_GT(t.value(1, 2), 9.0);               // 20 °C suction gas gains capacity
    EXPECT_GT(t.value(1, 7), 0.0);               // current from the power factor
    EXPECT_NEAR(t.value(1, 5), 9.0 + 3.0, 1e-9); // no heat loss for a name of no series
}

TEST_F(Selection, OutsideLimitsAndRowTwoAboveTwentyDegrees) {
    CompressorRecord narrow = flatModel("N", 10, 8000);
    narrow.EvapTempMinItem.Value = 0;
    writeModels("R134a", {narrow});
    const SelectionView view = run(inputs());
    EXPECT_EQ(engine().table().text(1, 1), "-");
    EXPECT_EQ(view.Column, -1); // nothing to select by capacity
    EXPECT_EQ(view.Deviation, "-");

    SelectionInputs byModel = inputs();
    byModel.SelectionMode = 1;
    const SelectionView chosen = engine().showSelection(byModel);
    EXPECT_TRUE(chosen.ShowLimits);
    EXPECT_EQ(chosen.EvaporatingLimits, QString::fromUtf8("Verdampfungstemperatur:  0°C ... 13°C"));
    EXPECT_EQ(chosen.CondensingLimits,
              QString::fromUtf8("Verflüssigungstemperatur: 15°C ... 60°C"));

    writeModels("R134a", {flatModel("A", 10, 8000)});
    SelectionInputs warm = inputs();
    warm.EvaporatingTemperature = "25";
    warm.CondensingTemperature = "50";
    CompressorRecord hot = flatModel("H", 10, 8000);
    hot.EvapTempMaxItem.Value = 30;
    writeModels("R134a", {hot});
    run(warm);
    EXPECT_EQ(engine().table().text(1, 2), "-");
    EXPECT_NE(engine().table().text(1, 1), "-");
}

TEST_F(Selection, SpeedControlledModelMeetsTheRequiredCapacity) {
    writeModels("R134a", {flatModel("R1", 10, 10000, "R")});
    SelectionInputs in = inputs();
    in.SupplyIndex = 11;
    in.FrequencyCheckVisible = true;
    in.RequiredCapacity = "8";
    const SelectionView view = run(in);
    EXPECT_EQ(engine().table().text(1, 6), "40");
    EXPECT_NEAR(engine().table().value(1, 1), 8.0, 1e-9);
    EXPECT_TRUE(view.CopyFrequency);
    EXPECT_EQ(view.Frequency, "40");
    EXPECT_EQ(
        engine().notes(in, view, false).last(),
        QString::fromUtf8("-> Achtung! Kondensator ist für maximale Betriebsfrequenz auszulegen!"));

    in.FrequencyFixed = true; // "fest": the frequency stays as entered
    const SelectionView fixed = run(in);
    EXPECT_EQ(engine().table().text(1, 6), "50");
    EXPECT_FALSE(fixed.CopyFrequency);
}

TEST_F(Selection, NotesAndCompoundSet) {
    writeModels("R404A", {flatModel("A", 10, 11500)});
    SelectionInputs in = inputs("R404A");
    in.RequiredCapacity = "11,5";
    const SelectionView view = run(in);
    in.CompoundCount = 3;
    const CompoundView c = engine().compound(in, view);
    ASSERT_TRUE(c.Visible);
    EXPECT_EQ(c.Maximum, 4);
    EXPECT_TRUE(c.CountEnabled);
    EXPECT_EQ(c.Values.first(), "34,5");
    const QStringList notes = engine().notes(in, view, c.Visible);
    EXPECT_EQ(
        notes.value(0),
        QString::fromUtf8("*) bezogen auf Sauggastemperatur 20°C, ohne Flüssigkeitsunterkühlung"));
    EXPECT_TRUE(notes.value(2).startsWith("-> Die Verdampfungs- und"));
    EXPECT_TRUE(notes.value(3).startsWith("-> Druckgastemperatur berechnet"));
    EXPECT_EQ(notes.value(4),
              QString::fromUtf8("-> Für Verbundverdichter ist Zusatzkühlung erforderlich!"));

    CompressorRecord two = flatModel("T", 10, 11500);
    two.MaxCompoundCount = 2;
    writeModels("R404A", {two});
    const SelectionView v2 = run(in);
    const CompoundView fixed = engine().compound(in, v2);
    EXPECT_TRUE(fixed.Visible);
    EXPECT_FALSE(fixed.CountEnabled);
    EXPECT_EQ(fixed.Count, 2);
    in.Compound = false;
    EXPECT_FALSE(engine().compound(in, v2).Visible);
}

// Guards against imperial capacities written with 6 significant digits right after a
// calculation: a calculation writes 4, only cells converted after a change of the unit set keep 6.
TEST_F(Selection, ImperialCapacitiesShowFourDigitsAfterACalculationAndSixAfterAConversion) {
    writeModels("R134a", {flatModel("A", 10, 8000)});
    const auto shown = [this](int row) {
        return kvtest::shownNumber(engine().table().text(1, row), comma);
    };
    run(inputs());
    const double capacityKw = engine().table().value(1, 1);
    const double powerKw = engine().table().value(1, 4);
    ASSERT_GT(capacityKw, 0);

    std::unique_ptr<TUserParams> si;
    SetSIUnits(si, kvtest::demoUnitsFile());
    SetImperialUnits(units, kvtest::demoUnitsFile());
    engine().convertUnits(*si);
    ASSERT_EQ(engine().table().label(1), QString::fromUtf8("Kälteleistung [Btu/h]"));
    const double capacityBtu = engine().table().value(1, 1);
    EXPECT_NEAR(capacityBtu, capacityKw * 3412.14, capacityKw * 3412.14 * 1e-3);
    // Converted: 6 significant digits of a five-digit Btu/h figure leave one decimal.
    EXPECT_DOUBLE_EQ(shown(1), std::round(capacityBtu * 10) / 10);
    EXPECT_DOUBLE_EQ(shown(4), std::round(powerKw * 1000) / 1000); // power input stays in kW

    SelectionInputs in = inputs();
    in.EvaporatingTemperature = "14"; // °F
    in.CondensingTemperature = "104"; // °F
    in.Suction = "18";                // °F difference: 10 K
    in.UsefulSuperheat = "12,6";
    in.RequiredCapacity = "27000";
    run(in);
    const double calculated = engine().table().value(1, 1);
    ASSERT_GT(calculated, 10000);
    // Calculated: 4 significant digits, in whichever form the number format writes them.
    EXPECT_DOUBLE_EQ(shown(1), std::round(calculated / 10) * 10);
    EXPECT_DOUBLE_EQ(shown(3), std::round(engine().table().value(1, 3) / 10) * 10);
}
