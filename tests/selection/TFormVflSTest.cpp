// The condensing unit window on the demonstration catalogue and on units of its own.
#include "WindowFixture.h"
#include "productdata/CondensingUnitFile.h"
#include "productdata/CycleFixture.h"
#include "selection/SpinButton.h"
#include "selection/SupplyList.h"
#include "support/LanguagesAndUnits.h"
#include "support/QtPrinters.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

class UnitWindow : public kvtest::DemoWindowFixture<TFormVflS> {
protected:
    // An air-cooled unit of `count` rated compressors whose maximum condensing temperature is
    // `compressorMax` °C.
    static CondensingUnitRecord unit(const QString& name, int count) {
        CondensingUnitRecord u;
        u.UnitName = name;
        u.CompressorType = "C";
        u.CompressorCount = count;
        u.AirCondenserPresent = true;
        u.AirFlowItem = {0, 0, {}, 4000.0 * count, {}, 2, 15, true};
        u.AirCondenserUAItem.Value = 1000.0 * count;
        u.AirCondenserUAItem.Present = true;
        for (auto* item :
             {&u.UnitEvapTempMinItem, &u.UnitEvapTempMaxItem, &u.UnitCondTempMaxItem}) {
            item->Present = true;
            item->UnitIndex = 1;
        }
        u.UnitEvapTempMinItem.Value = -40;
        u.UnitEvapTempMaxItem.Value = 10;
        u.UnitCondTempMaxItem.Value = 50;
        return u;
    }
    void writeUnits(double compressorMax, const QList<CondensingUnitRecord>& units) {
        CompressorRecord compressor = kvtest::ratedCompressor();
        compressor.ModelName = "C";
        compressor.CondTempMaxItem.Value = compressorMax;
        ASSERT_TRUE(WriteCompressorFile(kvn() + "/TC134a.kvn", {compressor}));
        ASSERT_TRUE(WriteUnitFile(kvn() + "/CU134a.kvn", units));
        context.paths.dataFolder = kvn();
    }
};

} // namespace

TEST_F(UnitWindow, OpensInEveryLanguageAndUnitSet) {
    for (const kvtest::LanguageAndUnits& set : kvtest::kLanguagesAndUnits) {
        SCOPED_TRACE(set.name());
        const Language language = set.language;
        const bool imperial = set.imperial;
        context.language = language;
        set.applyUnits(context.userUnits, context.paths.unitsFile);
        open();
        EXPECT_EQ(context.openWindows[3], 1);
        window->SetTitle("x", 2);
        window->RefreshTitle();
        EXPECT_TRUE(window->windowTitle().startsWith(
            RemoveChars(language.text(TextId::MenuCondensingUnit), "&:") +
            " 2: " + window->SelectedModelName()));
        EXPECT_EQ(window->lbtCCapt->text(), language.text(TextId::AmbientTemperature));
        EXPECT_EQ(window->edtC->text(), imperial ? "89,6" : "32");
        EXPECT_EQ(window->rgSelect->Item(1),
                  RemoveChars(language.text(TextId::MenuCondensingUnit), ":"));
        EXPECT_EQ(window->rgMedium->ItemIndex(), 0);
        for (QWidget* liquid : std::initializer_list<QWidget*>{window->rgtEx1Select, window->edtEx1,
                                                               window->setEx1, window->lbtEx1Unit})
            EXPECT_TRUE(liquid->isHidden());
        EXPECT_TRUE(window->chbFrequency->isChecked());
        EXPECT_TRUE(window->moMessage->font().fixedPitch());
        ASSERT_NE(window->StatusBar1, nullptr);
        // The supply list has the supply letters.
        EXPECT_EQ(window->cbNet->count(),
                  SupplyList(ProductFamily::CondensingUnit, language).size());
        EXPECT_GT(window->cbNet->count(), 4);
        // Ten rows: the condensing temperature the balance found, then the discharge gas
        // temperature, in the user's temperature unit.
        EXPECT_EQ(window->grid->RowCount(), 10);
        EXPECT_EQ(window->grid->GetCell(0, 9),
                  language.text(TextId::DischargeGasTemperature) +
                      (imperial ? QString::fromUtf8(" [°F]") : QString::fromUtf8(" [°C]")));
        EXPECT_EQ(window->grid->GetCell(0, 0),
                  StripAmpersands(language.text(TextId::MenuCondensingUnit)));
        ASSERT_GT(window->grid->LastColumn(), 1);
        const double ambient = imperial ? 89.6 : 32;
        for (int column = 1; column <= window->grid->LastColumn(); ++column) {
            EXPECT_NE(cell(column, 1), "-") << column;
            EXPECT_GT(number(column, 8), ambient) << column;
            // the gas leaves the compressor hotter than it condenses
            EXPECT_GT(number(column, 9), number(column, 8) + 5) << column;
        }
        window.reset();
        EXPECT_EQ(context.openWindows[3], 0);
    }
}

TEST_F(UnitWindow, WaterCooledUnitsAndTheirCaption) {
    open();
    const QString air = cell(1, 0);
    window->rgMedium->click(1);
    EXPECT_EQ(window->lbtCCapt->text(), LoadText(TextId::WaterInletTemperature, 0));
    ASSERT_GT(window->grid->LastColumn(), 0);
    EXPECT_NE(cell(1, 0), air);
    EXPECT_EQ(window->Engine().coolingMedium(), 1);
    window->rgMedium->click(0);
    EXPECT_EQ(window->lbtCCapt->text(), LoadText(TextId::AmbientTemperature, 0));
    EXPECT_EQ(cell(1, 0), air);
}

TEST_F(UnitWindow, InletMayBeUpToTwentyKelvinBelowEvaporation) {
    open();
    type(window->edt0, "-10");
    type(window->edtC, "-35");
    EXPECT_EQ(messageLines().value(0),
              QString::fromUtf8("Fehler! Verdampfungstemperatur >= Umgebungstemperatur"));
    EXPECT_FALSE(window->sbCalculate->isEnabled());
    type(window->edtC, "-25");
    EXPECT_TRUE(window->sbCalculate->isEnabled());
    EXPECT_NE(messageLines().value(0).left(6), "Fehler");
}

TEST_F(UnitWindow, TwoCompressorsGiveTwiceTheCapacityAndAWarningAboveTheirLimit) {
    writeUnits(40, {unit("One", 1), unit("Two", 2)});
    open("R134a");
    ASSERT_EQ(window->grid->LastColumn(), 2);
    // The same condenser per compressor balances at the same temperature.
    EXPECT_EQ(cell(1, 8), cell(2, 8));
    EXPECT_NEAR(number(2, 1), 2 * number(1, 1), 2e-3 * number(2, 1));
    // The balance ends above the compressor's 40 °C + 1 K: the notes carry the warning.
    ASSERT_GT(number(1, 8), 41);
    const QString warning = LoadText(TextId::Warning, 0) + "! ";
    EXPECT_TRUE(messageLines().join('\n').contains(warning))
        << messageLines().join("\n").toStdString();
    EXPECT_EQ(window->Snapshot().BalanceWarning.left(warning.size()), warning);
}

TEST_F(UnitWindow, UnitOutsideItsLimitsAndWithoutABalance) {
    CondensingUnitRecord hot = unit("Hot", 1);
    hot.UnitCondTempMaxItem.Value = 30; // below the 32 °C ambient
    CondensingUnitRecord huge = unit("Huge", 1);
    huge.AirFlowItem.Value = 1e6; // so much cold air that the balance falls to t0
    huge.AirCondenserUAItem.Value = 1e6;
    writeUnits(60, {hot, huge});
    open("R134a");
    ASSERT_EQ(window->grid->LastColumn(), 2);
    type(window->edtC, "-20");
    type(window->edtC, "32");
    const int hotColumn = cell(1, 0) == "Hot" ? 1 : 2;
    for (int row = 1; row < 9; ++row)
        EXPECT_EQ(cell(hotColumn, row), "-") << row;
    choose(window->cbCompressor, hotColumn - 1);
    EXPECT_FALSE(window->lbLimitCheck->isHidden());
    EXPECT_FALSE(window->lbtoCheck->isHidden());
    EXPECT_TRUE(window->lbtcCheck->isHidden());
    // At -20 °C air the huge condenser finds no balance above t0 + 5 K.
    type(window->edtC, "-20");
    for (int row = 1; row < 9; ++row)
        EXPECT_EQ(cell(3 - hotColumn, row), "-") << row;
}

// Guards against a relabelling that forgets the cooling medium or a unit change that leaves the
// balance temperature in the old unit.
TEST_F(UnitWindow, LanguageAndUnitChangeOfAnOpenWindow) {
    open();
    window->rgMedium->click(1);
    ASSERT_GT(window->grid->LastColumn(), 0);
    const double tc = number(1, 8);
    context.language = Language::English();
    window->ApplyTexts();
    EXPECT_EQ(window->lbtCCapt->text(), LoadText(TextId::WaterInletTemperature, 1000));
    EXPECT_EQ(window->rgMedium->Item(1), RemoveChars(LoadText(TextId::Water, 1000), ":"));
    EXPECT_EQ(window->rgSelect->Item(1),
              RemoveChars(LoadText(TextId::MenuCondensingUnit, 1000), ":"));

    std::unique_ptr<TUserParams> si;
    SetSIUnits(si, context.paths.unitsFile);
    SetImperialUnits(context.userUnits, context.paths.unitsFile);
    window->ApplyUnits(*context.userUnits, *si);
    EXPECT_EQ(window->edtC->text(), "89,6");
    EXPECT_TRUE(window->grid->GetCell(0, 8).endsWith(QString::fromUtf8("[°F]")));
    EXPECT_NEAR(number(1, 8), tc * 1.8 + 32, 0.15); // both cells rounded to 0.1
    EXPECT_EQ(window->rgMedium->ItemIndex(), 1);
}
