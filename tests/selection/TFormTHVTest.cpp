#include "WindowFixture.h"
#include "platform/NumberFormat.h"
#include "selection/RefrigerantList.h"
#include "selection/SpinButton.h"
#include "support/QtPrinters.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <filesystem>

using kvtest::flatModel;

namespace {

class HoodWindow : public kvtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        writeModels("R134a", {flatModel("A", 10, 8000, "YRS"), flatModel("B", 20, 11500, "YRS"),
                              flatModel("C", 30, 12000, "YRS")});
    }
    // The test models give their nominal capacity at 10 K superheat without subcooling.
    void designConditions() {
        window->rgtV1Select->click(1);
        type(window->edtV1, "10");
        type(window->edtC, "40");
    }
    void byCapacity(const QString& capacity) {
        window->rgSelect->click(0);
        type(window->edRefCap, capacity);
    }
    QColor colorOf(QLabel* label) const { return label->palette().color(QPalette::WindowText); }
};

} // namespace

TEST_F(HoodWindow, OpensOnTheThirdRefrigerantAndCalculatesEveryModel) {
    open();
    EXPECT_EQ(window->cbRefrigerant->currentText(), "R22");
    // R22 has no data file here: the message of an empty model list.
    EXPECT_EQ(messageLines(), QStringList{LoadText(TextId::PleaseContactKryonvel, 0)});
    EXPECT_FALSE(window->sbCalculate->isEnabled());
    choose(window->cbRefrigerant, 1);
    EXPECT_EQ(window->cbCompressor->count(), 3);
    EXPECT_EQ(cell(1, 0), "A");
    EXPECT_EQ(window->SelectedModelName(), "A");
    EXPECT_TRUE(window->sbCalculate->isEnabled());
    EXPECT_EQ(context.openWindows[1], 1);
    // A chosen model has its data sheet and its printout.
    EXPECT_TRUE(window->sbData->isEnabled());
    EXPECT_TRUE(window->sbPrint->isEnabled());
    // An inquiry is possible about any selection, a tender text about a chosen model.
    EXPECT_TRUE(window->sbQuery->isEnabled());
    EXPECT_TRUE(window->sbTender->isEnabled());
    window->SetTitle("x", 4);
    window->RefreshTitle();
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Trennhaubenkompressor 4: A"));
    window.reset();
    EXPECT_EQ(context.openWindows[1], 0);
}

TEST_F(HoodWindow, RefrigerantListComesFromTheSettingsWithMoreThanTwoKeys) {
    struct Case {
        std::string settings;
        QStringList expected;
    };
    const Case cases[] = {
        {"[Refrigerants]\n1=R134a\n2=R404A\n", BuiltInRefrigerants()},
        {"[Refrigerants]\na=R134a\nb=R404A\nc=R999\n", {"R134a", "R404A", "R999"}},
    };
    for (const Case& c : cases) {
        writeSettings(c.settings);
        open();
        QStringList items;
        for (int i = 0; i < window->cbRefrigerant->count(); ++i)
            items << window->cbRefrigerant->itemText(i);
        EXPECT_EQ(items, c.expected);
        EXPECT_EQ(window->cbRefrigerant->currentIndex(), 2);
    }
    EXPECT_TRUE(BuiltInRefrigerants().contains("R407C"));
}

TEST_F(HoodWindow, ValidationMessagesAndTheSuperheatShare) {
    open();
    choose(window->cbRefrigerant, 1);
    window->rgtV1Select->click(1);
    type(window->edt0, "20");
    type(window->edtC, "10");
    EXPECT_EQ(messageLines(), QStringList{QString::fromUtf8(
                                  "Fehler! Verdampfungstemperatur >= Verflüssigungstemperatur")});
    EXPECT_FALSE(window->sbCalculate->isEnabled());
    EXPECT_EQ(cell(1, 1), "");
    // Nothing of the last result stays shown.
    EXPECT_EQ(window->lbSelectVal->text(), "");
    EXPECT_TRUE(window->VPanel->isHidden());

    type(window->edt0, "-10");
    type(window->edtC, "40");
    EXPECT_EQ(window->edtV1->text(), "10");
    EXPECT_EQ(window->lbtV1Unit->text(), "K");
    type(window->edDt0, "7");
    EXPECT_EQ(window->lbDt0Proc->text(), "70");
    EXPECT_EQ(colorOf(window->lbDt0Proc), QColor(Qt::black));
    EXPECT_TRUE(window->sbCalculate->isEnabled());
    type(window->edDt0, "12");
    EXPECT_EQ(window->lbDt0Proc->text(), "120");
    EXPECT_EQ(colorOf(window->lbDt0Proc), QColor(Qt::red));
    EXPECT_EQ(colorOf(window->lbDt0ProcUnit), QColor(Qt::red));
    EXPECT_EQ(messageLines(), QStringList{QString::fromUtf8(
                                  "Fehler! Unzulässiger Wert: Anteil Verdampferüberhitzung")});
}

TEST_F(HoodWindow, FrequencyRangeOfASpeedControlledModel) {
    open();
    choose(window->cbRefrigerant, 1);
    choose(window->cbNet, 2);
    ASSERT_TRUE(window->edFrequency->isEnabled());
    const struct {
        const char* frequency;
        QStringList lines;
    } cases[] = {
        {"29,5", {}},
        {"70,5", {}},
        {"29", {"Fehler! Betriebsfrequenz < 30 Hz"}},
        {"71", {"Fehler! Betriebsfrequenz > 70 Hz"}},
    };
    for (const auto& c : cases) {
        type(window->edFrequency, c.frequency);
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(window->sbCalculate->isEnabled()) << c.frequency;
            EXPECT_NE(cell(1, 1), "") << c.frequency;
        } else {
            EXPECT_EQ(messageLines(), c.lines) << c.frequency;
            EXPECT_FALSE(window->sbCalculate->isEnabled());
        }
    }
}

TEST_F(HoodWindow, SupplyListSeparatorAndSpecialVoltage) {
    open();
    choose(window->cbRefrigerant, 1);
    ASSERT_EQ(window->cbNet->itemText(3), "-");
    choose(window->cbNet, 5);
    EXPECT_EQ(window->edFrequency->text(), "50");
    choose(window->cbNet, 3);
    EXPECT_EQ(window->cbNet->currentIndex(), 5);
    EXPECT_EQ(window->edFrequency->text(), "50");
    EXPECT_EQ(window->cbCompressor->count(), 3);

    choose(window->cbNet, 10);
    EXPECT_EQ(window->edFrequency->text(), "");
    EXPECT_FALSE(window->edFrequency->isHidden());
    EXPECT_TRUE(messageLines().contains("Fehler! Kein Wert zugewiesen: Betriebsfrequenz"))
        << messageLines().join("|").toStdString();
    choose(window->cbNet, 6);
    EXPECT_EQ(window->edFrequency->text(), "60");
}

// Guards against a damaged or missing refrigerant file giving a table of "-" without a word, while
// the data sheet said the refrigerant is not defined.
TEST_F(HoodWindow, ADamagedOrMissingRefrigerantFileIsSaid) {
    namespace fs = std::filesystem;
    fs::create_directory(dir.file("Reflibs"));
    fs::copy_file(fs::path(KV_PROGRAM_DIR) / "Reflibs" / "R134a.json",
                  dir.file("Reflibs/R134a.json"));
    const std::string whole = kvtest::readAll(fs::path(KV_PROGRAM_DIR) / "Reflibs" / "R404A.json");
    dir.write("Reflibs/R404A.json", whole.substr(0, whole.size() / 2));
    kv::refprops::FluidLibrary fluids(dir.file("Reflibs").string());
    fluids.readAll(); // as the program's start does
    context.properties = &fluids;
    writeSettings("[Refrigerants]\na=R134a\nb=R404A\nc=R999\n");
    writeModels("R404A", {flatModel("A", 10, 8000)});
    writeModels("R999", {flatModel("A", 10, 8000)});
    open();
    const QString said = QString::fromUtf8("Fehler!  Kältemittel nicht definiert oder ungültig!");
    for (const char* refrigerant : {"R999", "R404A"}) {
        chooseRefrigerant(refrigerant);
        designConditions();
        EXPECT_EQ(messageLines(), QStringList{said}) << refrigerant;
        EXPECT_TRUE(std::isnan(number(1, 1))) << refrigerant;
    }
    chooseRefrigerant("R134a");
    designConditions();
    EXPECT_FALSE(messageLines().contains(said));
    EXPECT_EQ(number(1, 1), 8);
    window.reset();
}

TEST_F(HoodWindow, SelectionByCapacityKeepsTheLowerColumnOnATie) {
    writeModels("R404A", {flatModel("L", 10, 8500), flatModel("M", 20, 11500)});
    open();
    choose(window->cbRefrigerant, 1);
    designConditions();
    byCapacity("10");
    EXPECT_EQ(window->SelectedModelName(), "B");
    EXPECT_EQ(window->lbDevVal->text(), "1,5 kW");
    EXPECT_EQ(window->grid->MarkedColumn(), 2);
    EXPECT_EQ(window->grid->ColCount(), 2);
    EXPECT_EQ(window->lbSelectVal->text(), "B");
    EXPECT_EQ(colorOf(window->lbSelectVal), window->grid->MarkColor());
    EXPECT_EQ(window->cbCompressor->currentIndex(), 1);

    choose(window->cbRefrigerant, 3);
    ASSERT_EQ(window->cbRefrigerant->currentText(), "R404A");
    EXPECT_EQ(window->SelectedModelName(), "L");
    EXPECT_EQ(window->lbDevVal->text(), "-1,5 kW");
}

TEST_F(HoodWindow, ModelsOutsideTheirLimits) {
    open();
    choose(window->cbRefrigerant, 1);
    designConditions();
    byCapacity("10");
    type(window->edt0, "20");
    type(window->edtC, "45");
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row < 10; ++row)
            EXPECT_EQ(cell(column, row), "-");
    EXPECT_EQ(window->SelectedModelName(), "");
    EXPECT_EQ(window->lbDevVal->text(), "-");
    EXPECT_TRUE(window->VPanel->isHidden());

    // Chosen by model (the one chosen last), the model stays selectable and its limits are
    // shown.
    window->rgSelect->click(1);
    EXPECT_EQ(window->SelectedModelName(), "B");
    EXPECT_FALSE(window->lbtoCheck->isHidden());
    EXPECT_EQ(window->lbtoCheck->text(), QString::fromUtf8("Verdampfungstemperatur:  -40°C ... ") +
                                             NumberFormat::formatFixed(12.5, 0, comma) +
                                             QString::fromUtf8("°C"));
    EXPECT_EQ(window->lbtcCheck->text(),
              QString::fromUtf8("Verflüssigungstemperatur: 15°C ... 60°C"));
}

TEST_F(HoodWindow, RowTwoNeedsASuctionGasTemperatureAboveEvaporation) {
    CompressorRecord warm = flatModel("W", 10, 8000);
    warm.EvapTempMaxItem.Value = 30;
    writeModels("R404A", {warm});
    open();
    choose(window->cbRefrigerant, 3);
    designConditions();
    type(window->edt0, "25");
    type(window->edtC, "50");
    EXPECT_NE(cell(1, 1), "-");
    EXPECT_EQ(cell(1, 2), "-");
    type(window->edt0, "15");
    EXPECT_NE(cell(1, 2), "-");
}

TEST_F(HoodWindow, SpeedControlledSelectionCopiesTheFrequency) {
    open();
    choose(window->cbRefrigerant, 1);
    designConditions();
    choose(window->cbNet, 2);
    byCapacity("10");
    ASSERT_FALSE(window->chbFrequency->isHidden());
    ASSERT_FALSE(window->chbFrequency->isChecked());
    const int column = window->grid->FirstColumn();
    const QString frequency = cell(column, 6);
    EXPECT_NE(frequency, "50");
    EXPECT_EQ(window->edFrequency->text(), frequency);
    const double capacity = number(column, 1);
    ASSERT_FALSE(std::isnan(capacity)) << cell(column, 1).toStdString();
    EXPECT_NEAR(capacity, 10, 0.05);

    // "fest" keeps the frequency the user typed.
    window->chbFrequency->setChecked(true);
    window->chbFrequencyClick();
    EXPECT_TRUE(window->edFrequency->isEnabled());
    type(window->edFrequency, "50");
    EXPECT_EQ(cell(window->grid->FirstColumn(), 6), "50");
    EXPECT_EQ(window->edFrequency->text(), "50");
}

TEST_F(HoodWindow, Notes) {
    writeModels("R404A", {flatModel("M", 10, 8000, "YRS")});
    open();
    const QString base = LoadText(TextId::NoteSuctionGas20CWithoutSubcooling, 0);
    const QString n814 = "-> " + LoadText(TextId::TemperaturesAreDewPoints, 0);
    const QString n817 = "-> " + LoadText(TextId::CompoundNeedsAdditionalCooling, 0);
    const QString n818 = "-> " + LoadText(TextId::CondenserForMaximumFrequency, 0);
    const QString n521 = "-> " + LoadText(TextId::DischargeTemperatureCalculated, 0);
    const struct {
        int refrigerant;
        int supply;
        bool compound;
        QStringList lines;
    } cases[] = {
        {1, 0, false, {base, "", n521}},
        {1, 0, true, {base, "", n521, n817}},
        {3, 0, true, {base, "", n814, n521, n817}},
        {1, 11, false, {base, "", n521, n818}},
        {3, 11, true, {base, "", n814, n521, n817, n818}},
    };
    for (const auto& c : cases) {
        context.switches.compound = c.compound;
        choose(window->cbRefrigerant, c.refrigerant);
        choose(window->cbNet, c.supply);
        designConditions();
        EXPECT_EQ(messageLines(), c.lines) << c.refrigerant << " " << c.supply;
    }
}

TEST_F(HoodWindow, CompoundSetPanel) {
    CompressorRecord two = flatModel("Two", 10, 11500);
    two.MaxCompoundCount = 2;
    CompressorRecord six = flatModel("Six", 20, 11500, "YR");
    six.MaxCompoundCount = 6;
    CompressorRecord unset = flatModel("Unset", 30, 11500, "YR");
    unset.MaxCompoundCount = 0;
    writeModels("R404A", {two, six, unset});
    open();
    choose(window->cbRefrigerant, 3);
    designConditions();
    CompoundSetPanel* panel = window->VPanel;
    ASSERT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->lbVCompName->text(), "Two");
    EXPECT_FALSE(panel->seVNumber->isEnabled());
    EXPECT_EQ(panel->seVNumber->value(), 2);
    EXPECT_EQ(panel->lbVRefCap->text(), "23");
    EXPECT_EQ(panel->lbVRefCapCapt->text(), QString::fromUtf8("Kälteleistung [kW]"));

    choose(window->cbCompressor, 1);
    EXPECT_TRUE(panel->seVNumber->isEnabled());
    EXPECT_EQ(panel->seVNumber->maximum(), 6);
    panel->seVNumber->setValue(3);
    EXPECT_EQ(panel->lbVRefCap->text(), "34,5");
    // A maximum of 0 in the file becomes 6, on a speed-controlled supply 2.
    choose(window->cbCompressor, 2);
    EXPECT_EQ(panel->seVNumber->maximum(), 6);
    choose(window->cbNet, 2);
    choose(window->cbCompressor, 1);
    EXPECT_EQ(panel->seVNumber->maximum(), 2);

    // Outside its limits (row 1 shows "-") the panel goes.
    type(window->edt0, "20");
    type(window->edtC, "45");
    EXPECT_TRUE(panel->isHidden());
    type(window->edt0, "-10");
    EXPECT_FALSE(panel->isHidden());
    context.switches.compound = false;
    window->RefreshCompoundPanel();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(
        messageLines().contains("-> " + LoadText(TextId::CompoundNeedsAdditionalCooling, 0)));
}

TEST_F(HoodWindow, UnitChangeOfAnOpenWindow) {
    open();
    choose(window->cbRefrigerant, 1);
    designConditions();
    byCapacity("10");
    std::unique_ptr<TUserParams> old;
    SetSIUnits(old, context.paths.unitsFile);
    SetImperialUnits(context.userUnits, context.paths.unitsFile);
    window->ApplyUnits(*context.userUnits, *old);
    EXPECT_EQ(window->edt0->text(), "14");
    EXPECT_EQ(window->edtC->text(), "104");
    EXPECT_EQ(window->edtV1->text(), "18");
    EXPECT_EQ(window->lbt0Unit->text(), QString::fromUtf8("°F"));
    const QString capacityUnit = ParamUnitName(context.userUnits.get(), TUserParams::CapacityIndex);
    EXPECT_EQ(window->lbRefCapUnit->text(), capacityUnit);
    EXPECT_TRUE(window->grid->GetCell(0, 1).contains(capacityUnit));
    QList<double> converted;
    for (int row = 1; row < 10; ++row) {
        const double value = number(2, row);
        EXPECT_FALSE(std::isnan(value)) << row;
        converted << value;
    }
    EXPECT_EQ(window->SelectedModelName(), "B");
    // The converted cells are what a calculation in the new units shows.
    window->Calculate();
    for (int row = 1; row < 10; ++row) {
        const double value = number(2, row);
        EXPECT_FALSE(std::isnan(value)) << row;
        EXPECT_NEAR(value, converted[row - 1], std::fabs(value) * 1e-3) << row;
    }
}

TEST_F(HoodWindow, ScrollingColumnsAndSpinButtons) {
    open();
    choose(window->cbRefrigerant, 1);
    designConditions();
    // By model: three columns, one more or one less with the image buttons.
    EXPECT_EQ(window->grid->ColCount(), 3);
    EXPECT_FALSE(window->btnImagePlus->isHidden());
    window->btnImagePlusClick();
    EXPECT_EQ(window->grid->ColCount(), 4);
    EXPECT_FALSE(window->btnImagePlus->isEnabled());
    window->btnImageMinusClick();
    window->btnImageMinusClick();
    EXPECT_EQ(window->grid->ColCount(), 2);
    EXPECT_FALSE(window->btnImageMinus->isEnabled());
    choose(window->cbCompressor, 2);
    EXPECT_EQ(window->grid->ColCount(), 2);

    // By capacity, scrolling shows another model while the selected one stays marked.
    byCapacity("10");
    ASSERT_EQ(window->grid->MarkedColumn(), 2);
    window->UpDown1->clickUp();
    EXPECT_EQ(window->grid->FirstColumn(), 3);
    EXPECT_EQ(window->grid->MarkedColumn(), 2);
    EXPECT_EQ(window->lbSelectVal->text(), "C");
    EXPECT_EQ(colorOf(window->lbSelectVal), window->grid->TextColor());

    window->set0->clickUp();
    EXPECT_EQ(window->edt0->text(), "-9");
    window->setC->clickDown();
    EXPECT_EQ(window->edtC->text(), "39");
    EXPECT_NE(cell(1, 1), "");
    type(window->edDt0, "x");
    window->seDt0->clickUp();
    EXPECT_EQ(window->edDt0->text(), "x");
}

TEST_F(HoodWindow, WithoutAutomaticCalculationInputsOnlyEmptyTheValues) {
    context.switches.autoCalc = false;
    open();
    choose(window->cbRefrigerant, 1);
    window->Calculate();
    ASSERT_NE(cell(1, 1), "");
    type(window->edt0, "-12");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_TRUE(window->sbCalculate->isEnabled());
    window->sbCalculate->click();
    EXPECT_NE(cell(1, 1), "");
}

TEST_F(HoodWindow, LanguageChangeOfAnOpenWindow) {
    open();
    choose(window->cbRefrigerant, 1);
    choose(window->cbNet, 5);
    context.language = Language::English();
    window->ApplyTexts();
    EXPECT_EQ(window->lbt0Capt->text(), LoadText(TextId::EvaporatingTemperature, 1000));
    EXPECT_EQ(window->grid->GetCell(0, 1),
              StripAmpersands(LoadText(TextId::QuantityRefrigeratingCapacity, 1000)) + " [kW]");
    EXPECT_EQ(window->cbNet->currentIndex(), 5);
    EXPECT_EQ(window->cbNet->itemText(0),
              "50Hz (" + StripAmpersands(LoadText(TextId::AllTypes, 1000)) + ")");
    EXPECT_EQ(messageLines().value(0), LoadText(TextId::NoteSuctionGas20CWithoutSubcooling, 1000));
    window->SetTitle("x", 2);
    window->RefreshTitle();
    EXPECT_TRUE(window->windowTitle().startsWith(
        RemoveChars(LoadText(TextId::MenuSeparatingHoodCompressor, 1000), "&:") + " 2"));
}

// Guards against values cut silently in a narrow window ("27" for 27.45): the table keeps its
// width and scrolls, and the inputs take no more room than they need.
TEST_F(HoodWindow, NarrowWindowScrollsTheTableInsteadOfCuttingIt) {
    writeModels("R134a", {kvtest::flatModel("A", 10, 8000), kvtest::flatModel("B", 20, 16000),
                          kvtest::flatModel("C", 30, 27450)});
    open();
    window->resize(560, 420);
    window->show();
    QApplication::processEvents();
    choose(window->cbRefrigerant, window->cbRefrigerant->findText("R134a"));
    QApplication::processEvents();
    ASSERT_GT(window->grid->LastColumn(), 0);
    EXPECT_GE(window->grid->width(), window->grid->TableWidth());
    const auto* inputs = window->edt0->parentWidget();
    EXPECT_LE(window->splitter->sizes().at(1), inputs->sizeHint().width() + 40);
    window->resize(1400, 700);
    QApplication::processEvents();
    EXPECT_LE(window->splitter->sizes().at(1), inputs->sizeHint().width() + 40);
}

// Guards against a title that forgot the project after a language change or "Aktivieren" and
// the model after a unit change.
TEST_F(HoodWindow, TitleKeepsProjectAndModelThroughTextsUnitsAndUnlocking) {
    open();
    choose(window->cbRefrigerant, 1);
    designConditions();
    byCapacity("10");
    ASSERT_EQ(window->SelectedModelName(), "B");
    window->SetTitleProject("Kühlhaus.pfr");
    window->RefreshTitle();
    const QString german = window->BaseTitle() + " / Kühlhaus.pfr: B";
    EXPECT_EQ(window->windowTitle(), german);

    context.language = Language::English();
    window->ApplyTexts();
    EXPECT_NE(window->BaseTitle() + " / Kühlhaus.pfr: B", german);
    EXPECT_EQ(window->windowTitle(), window->BaseTitle() + " / Kühlhaus.pfr: B");

    std::unique_ptr<TUserParams> old;
    SetSIUnits(old, context.paths.unitsFile);
    SetImperialUnits(context.userUnits, context.paths.unitsFile);
    window->ApplyUnits(*context.userUnits, *old);
    EXPECT_EQ(window->windowTitle(), window->BaseTitle() + " / Kühlhaus.pfr: B");

    // Locked as after opening, then "Aktivieren".
    window->ToggleInputLock();
    window->ToggleInputLock();
    EXPECT_EQ(window->windowTitle(), window->BaseTitle() + " / Kühlhaus.pfr: B");
}
