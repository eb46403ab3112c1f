// The screw compressor window on the demonstration catalogue.
#include "WindowFixture.h"
#include "selection/SpinButton.h"
#include "support/LanguagesAndUnits.h"
#include "support/QtPrinters.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

class ScrewWindow : public kvtest::DemoWindowFixture<TFormSV> {};

} // namespace

TEST_F(ScrewWindow, OpensInEveryLanguageAndUnitSet) {
    for (const kvtest::LanguageAndUnits& set : kvtest::kLanguagesAndUnits) {
        SCOPED_TRACE(set.name());
        const Language language = set.language;
        const bool imperial = set.imperial;
        context.language = language;
        set.applyUnits(context.userUnits, context.paths.unitsFile);
        open();
        EXPECT_EQ(context.openWindows[2], 1);
        EXPECT_EQ(context.openWindows[1], 0);
        window->SetTitle("x", 3);
        window->RefreshTitle();
        EXPECT_TRUE(window->windowTitle().startsWith(
            RemoveChars(language.text(TextId::MenuScrewCompressor), "&:") +
            " 3: " + window->SelectedModelName()));
        // Two supplies of their own, the same in every language.
        EXPECT_EQ(window->cbNet->count(), 2);
        EXPECT_EQ(window->cbNet->itemText(0), "380-420V /3/ 50Hz");
        EXPECT_EQ(window->cbNet->itemText(1), "440-480V /3/ 60Hz");
        EXPECT_EQ(window->edRefCap->text(), imperial ? "341200" : "100");
        EXPECT_EQ(window->edFrequency->text(), "50");
        EXPECT_FALSE(window->edFrequency->isEnabled());
        EXPECT_FALSE(window->edFrequency->isHidden());
        EXPECT_TRUE(window->setFrequency->isHidden());
        EXPECT_TRUE(window->chbFrequency->isChecked());
        EXPECT_TRUE(window->chbFrequency->isHidden());
        EXPECT_TRUE(window->lbNet->isHidden());
        EXPECT_EQ(window->cbEco->text(), "Economiser");
        EXPECT_TRUE(window->moMessage->font().fixedPitch());
        ASSERT_NE(window->StatusBar1, nullptr);
        EXPECT_TRUE(window->StatusBar1->currentMessage().isEmpty());
        // The third refrigerant has screw compressors in the catalogue: each is calculated.
        EXPECT_EQ(window->cbRefrigerant->currentText(), "R22");
        ASSERT_GT(window->grid->LastColumn(), 1);
        EXPECT_EQ(window->grid->RowCount(), 10);
        for (int column = 1; column <= window->grid->LastColumn(); ++column)
            EXPECT_NE(cell(column, 1), "-") << column;
        EXPECT_EQ(messageLines().value(0),
                  language.text(TextId::NoteSuctionGas20CWithoutSubcooling));
        window.reset();
        EXPECT_EQ(context.openWindows[2], 0);
    }
}

TEST_F(ScrewWindow, CondenserRowIsCapacityPlusPowerInput) {
    open();
    ASSERT_GT(window->grid->LastColumn(), 1);
    for (int column = 1; column <= window->grid->LastColumn(); ++column) {
        const double q = number(column, 1), p = number(column, 4), c = number(column, 5);
        // Each cell holds 4 significant digits.
        EXPECT_NEAR(c, q + p, 1e-3 * c) << column;
    }
}

TEST_F(ScrewWindow, SupplyAndEconomiserReloadTheModels) {
    open();
    const QString plain = cell(1, 0);
    const int plainCount = window->grid->LastColumn();
    window->cbEco->click();
    EXPECT_NE(cell(1, 0), plain); // the economiser file has models of its own
    EXPECT_GT(window->grid->LastColumn(), 0);
    window->cbEco->click();
    EXPECT_EQ(cell(1, 0), plain);

    // The 60 Hz supply writes its frequency and loads the models' 60 Hz entries.
    choose(window->cbNet, 1);
    EXPECT_EQ(window->edFrequency->text(), "60");
    EXPECT_FALSE(window->edFrequency->isEnabled());
    ASSERT_EQ(window->grid->LastColumn(), plainCount);
    for (int i = 0; i < window->Engine().modelCount(); ++i) {
        const CompressorRecord& r = window->Engine().compressor(i);
        EXPECT_EQ(r.Supplies[window->Engine().supplyEntryIndex(i)].SupplyFrequency.Value, 60);
        EXPECT_EQ(number(i + 1, 6), 60);
    }
}

TEST_F(ScrewWindow, SelectionByCapacityChoosesTheNearestModel) {
    open();
    window->rgSelect->click(0);
    type(window->edRefCap, "150");
    ASSERT_FALSE(window->SelectedModelName().isEmpty());
    const int chosen = window->grid->MarkedColumn();
    for (int column = 1; column <= window->grid->LastColumn(); ++column)
        EXPECT_LE(std::fabs(number(chosen, 1) - 150), std::fabs(number(column, 1) - 150));
    EXPECT_FALSE(window->lbDevVal->isHidden());
    EXPECT_TRUE(window->lbDevVal->text().endsWith(" kW"));
}

// A damaged data file is reported in the status bar; the message box keeps its lines.
TEST_F(ScrewWindow, ReadFailureShowsInTheStatusBar) {
    context.paths.dataFolder = kvn();
    {
        std::ofstream damaged(dir.file("kvn/SC22.kvn"), std::ios::binary);
        damaged << "not a compressor";
    }
    open();
    ASSERT_NE(window->StatusBar1, nullptr);
    EXPECT_TRUE(window->StatusBar1->currentMessage().startsWith("IO-"));
    EXPECT_TRUE(window->StatusBar1->currentMessage().contains("SC22.kvn"));
    EXPECT_EQ(messageLines(), QStringList{LoadText(TextId::PleaseContactKryonvel, 0)});
    // Without any file there is nothing to report.
    choose(window->cbRefrigerant, window->cbRefrigerant->findText("R134a"));
    EXPECT_TRUE(window->StatusBar1->currentMessage().isEmpty());
}
