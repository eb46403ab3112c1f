// The commands of the screw compressor and condensing unit windows on their chosen model: the
// print command, answered as the user answers its dialogs, into PDF files read back as text, and
// the data sheet.
#include "WindowFixture.h"
#include "datasheet/TDataDlg.h"
#include "inquiry/TPrintDataDlg.h"
#include "productdata/CondensingUnitFile.h"
#include "productdata/CycleFixture.h"
#include "support/PdfText.h"
#include "texts/Texts.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

template <class Window> class FamilyWindowPrint : public kvtest::DemoWindowFixture<Window> {
protected:
    void SetUp() override {
        kvtest::DemoWindowFixture<Window>::SetUp();
        auto& c = this->context;
        c.runDialog = [this](QDialog& dialog) { return answer(dialog); };
        target = QString::fromStdString(this->dir.file("Auswahl.pdf").string());
    }
    int answer(QDialog& dialog) {
        if (auto* data = qobject_cast<TPrintDataDlg*>(&dialog)) {
            data->OKBtn->click();
            return data->result();
        }
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(target);
            return QDialog::Accepted;
        }
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(target);
            return QDialog::Accepted;
        }
        ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }
    // The printout of the window's print button, as one line of words.
    QString printed() {
        this->window->sbPrint->click();
        EXPECT_TRUE(this->messages.entries().isEmpty());
        return kvtest::pdfLayoutText(target).simplified();
    }
    QString target;
};

using ScrewWindowPrint = FamilyWindowPrint<TFormSV>;
using UnitWindowPrint = FamilyWindowPrint<TFormVflS>;

} // namespace

TEST_F(ScrewWindowPrint, PrintsDesignConditionsAndResult) {
    open();
    choose(window->cbNet, 1);
    ASSERT_TRUE(window->sbPrint->isEnabled());
    const QString text = printed();
    EXPECT_TRUE(
        text.contains(QString::fromUtf8("Schraubenkompressor: ") + window->SelectedModelName()))
        << text.toStdString();
    EXPECT_TRUE(text.contains("440-480V /3/ 60Hz"));
    EXPECT_TRUE(text.contains(RemoveChars(LoadText(TextId::CondenserCapacity, 0), "&:")));
    EXPECT_TRUE(
        text.contains(LoadText(TextId::NoteSuctionGas20CWithoutSubcooling, 0).simplified()));
}

TEST_F(UnitWindowPrint, PrintsTheBalanceWarning) {
    CompressorRecord compressor = kvtest::ratedCompressor();
    compressor.ModelName = "C";
    compressor.CondTempMaxItem.Value = 40;
    CondensingUnitRecord u;
    u.UnitName = "Warm";
    u.CompressorType = "C";
    u.CompressorCount = 1;
    u.AirCondenserPresent = true;
    u.AirFlowItem = {0, 0, {}, 4000, {}, 2, 15, true};
    u.AirCondenserUAItem = {0, 0, {}, 1000, {}, 0, 0, true};
    for (auto* item : {&u.UnitEvapTempMinItem, &u.UnitEvapTempMaxItem, &u.UnitCondTempMaxItem})
        *item = {0, 0, {}, 0, {}, 1, 0, true};
    u.UnitEvapTempMinItem.Value = -40;
    u.UnitEvapTempMaxItem.Value = 10;
    u.UnitCondTempMaxItem.Value = 50;
    ASSERT_TRUE(WriteCompressorFile(kvn() + "/TC134a.kvn", {compressor}));
    ASSERT_TRUE(WriteUnitFile(kvn() + "/CU134a.kvn", {u}));
    context.paths.dataFolder = kvn();
    open("R134a");
    ASSERT_EQ(window->SelectedModelName(), "Warm");
    const QString warning = window->Snapshot().BalanceWarning;
    ASSERT_FALSE(warning.isEmpty());
    const QString text = printed();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Verflüssigungssatz: Warm"))) << text.toStdString();
    EXPECT_TRUE(text.contains(LoadText(TextId::AmbientTemperature, 0).remove('&').remove(':')));
    EXPECT_TRUE(text.contains(warning.simplified())) << text.toStdString();
}

// The data button opens the sheet of the chosen model of the window's own product kind.
TEST_F(ScrewWindowPrint, DataButtonOpensTheSheetOfTheChosenModel) {
    open();
    ASSERT_TRUE(window->sbData->isEnabled());
    int opened = 0;
    context.runDialog = [&](QDialog& dialog) {
        auto* sheet = qobject_cast<TDataDlg*>(&dialog);
        EXPECT_NE(sheet, nullptr);
        if (sheet) {
            ++opened;
            EXPECT_EQ(sheet->ProductKind(), ProductFamily::Screw);
            EXPECT_EQ(sheet->lbProduct->text(), window->SelectedModelName());
        }
        return int(QDialog::Rejected);
    };
    window->sbData->click();
    EXPECT_EQ(opened, 1);
}

TEST_F(UnitWindowPrint, DataButtonOpensTheSheetOfTheChosenUnit) {
    open();
    ASSERT_TRUE(window->sbData->isEnabled());
    int opened = 0;
    context.runDialog = [&](QDialog& dialog) {
        auto* sheet = qobject_cast<TDataDlg*>(&dialog);
        EXPECT_NE(sheet, nullptr);
        if (sheet) {
            ++opened;
            EXPECT_EQ(sheet->ProductKind(), ProductFamily::CondensingUnit);
            EXPECT_EQ(sheet->lbProduct->text(), window->SelectedModelName());
        }
        return int(QDialog::Rejected);
    };
    window->sbData->click();
    EXPECT_EQ(opened, 1);
    // Nothing changed on the sheet: the window keeps its conditions.
    EXPECT_EQ(window->edtEx1->text(), "0");
    EXPECT_EQ(window->edDt0->text(), "7");
}
