// The data sheet dialog: its set-up and the way the separating hood window opens it and takes
// the changed conditions back, on the demonstration catalogue.
#include "DataSheetWindowFixture.h"
#include "cli/ModelDataSheet.h"
#include "datasheet/EnvelopeDiagramView.h"
#include "datasheet/TDataDlg.h"
#include "selection/RadioGroup.h"
#include "selection/TFormTHV.h"
#include "shell/ProgramContext.h"
#include "support/DemoCatalogue.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"
#include "texts/TextListFile.h"
#include "units/UnitSets.h"
#include "widgets/PictureScrollBox.h"
#include "widgets/TImageGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class DataSheetDialog : public kvtest::DataSheetWindowFixture {
protected:
    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->setText(text);
        emit edit->textEdited(text);
    }
};

} // namespace

TEST_F(DataSheetDialog, SetUpRunsOnceSoStepsAreConvertedOnlyOnce) {
    // Guards against the set-up repeated at every activation: in °F the step went 5 K → 9 →
    // 16.2, and typed conditions were lost.
    SetImperialUnits(context.userUnits, context.paths.unitsFile);
    ModelDataSheet sheet;
    QString error;
    ASSERT_EQ(PrepareModelDataSheet({"--family", "tc", "--refrigerant", "R134a", "--model",
                                     "2KH3-5.2", "--units", "imperial", "--superheat", "18",
                                     "--useful-superheat", "18", "--subcooling", "0"},
                                    {}, kvtest::demoProgramFolder(), sheet, error),
              0)
        << error.toStdString();
    TDataDlg dialog(context, sheet.page->request());
    dialog.resize(1000, 700);
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(dialog.Ready());
    EXPECT_EQ(dialog.edt0Inc->text(), "9");
    EXPECT_EQ(dialog.edtCInc->text(), "9");
    EXPECT_EQ(dialog.ed152->text(), "18");
    EXPECT_TRUE(dialog.TableFilled());
    type(dialog.ed152, "20");
    dialog.ConditionChange();
    // Back from a message box or the picture viewer: the dialog is shown and activated again.
    dialog.hide();
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(dialog.edt0Inc->text(), "9");
    EXPECT_EQ(dialog.ed152->text(), "20");
    EXPECT_TRUE(dialog.ConditionsChanged());
    // Every page has its content.
    EXPECT_EQ(dialog.lbProduct->text(), "2KH3-5.2");
    EXPECT_EQ(dialog.lbRefrigerant->text(), "R134a");
    EXPECT_GT(dialog.sgCapData->columnCount(), 2);
    EXPECT_GT(dialog.sgTechData->rowCount(), 20);
    EXPECT_GT(dialog.sgAccData->rowCount(), 3);
    EXPECT_FALSE(dialog.moLegend->toPlainText().isEmpty());
}

// Guards against the item view's own copy, which took the current cell only: Ctrl+C on the
// performance table copies every block with its captions, as the result table does.
TEST_F(DataSheetDialog, CtrlCOnThePerformanceTableCopiesTheWholeTable) {
    ModelDataSheet sheet;
    QString error;
    ASSERT_EQ(PrepareModelDataSheet({"--family", "tc", "--refrigerant", "R134a", "--model",
                                     "2KH3-5.2", "--superheat", "10", "--useful-superheat", "10",
                                     "--subcooling", "0"},
                                    {}, kvtest::demoProgramFolder(), sheet, error),
              0)
        << error.toStdString();
    TDataDlg dialog(context, sheet.page->request());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_TRUE(dialog.TableFilled());
    dialog.sgCapData->setFocus();
    dialog.sgCapData->setCurrentCell(2, 3);
    QTest::keyClick(dialog.sgCapData, Qt::Key_C, Qt::ControlModifier);

    const PerformanceGrid& grid = dialog.page().grid();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), grid.rowCount() + 1); // each row ends with a line break
    for (int r = 0; r < grid.rowCount(); ++r)
        EXPECT_EQ(lines[r].split(u'\t'), grid.row(r)) << r;
    EXPECT_TRUE(grid.cell(0, 1).contains(u'[')) << grid.cell(0, 1).toStdString();
    EXPECT_FALSE(grid.cell(1, 2).isEmpty());
}

TEST_F(DataSheetDialog, SelectionWindowOpensTheSheetAndTakesTheChangedConditionsBack) {
    open("R134a");
    window->rgSelect->SetItemIndex(0);
    type(window->edRefCap, "2");
    QApplication::processEvents();
    ASSERT_TRUE(window->sbData->isEnabled());
    const QString model = window->Snapshot().Selected.Model;
    const QString capacityBefore = window->Snapshot().Selected.Texts.value(1);

    int opened = 0;
    context.runDialog = [&](QDialog& d) {
        auto* sheet = qobject_cast<TDataDlg*>(&d);
        if (!sheet)
            return int(QDialog::Rejected);
        ++opened;
        sheet->show();
        QApplication::processEvents();
        // The opening contract: model, refrigerant and conditions of the window.
        EXPECT_EQ(sheet->lbProduct->text(), model);
        EXPECT_EQ(sheet->lbRefrigerant->text(), "R134a");
        EXPECT_EQ(sheet->ed152->text(), window->edtV1->text());
        EXPECT_EQ(sheet->cb152->isChecked(), window->rgtV1Select->ItemIndex() == 1);
        // A temperature difference of 8 K as useful superheat.
        sheet->cb152->setChecked(true);
        sheet->cb152Click();
        type(sheet->ed152, "15");
        sheet->ConditionChange();
        sheet->cb115->setChecked(false);
        sheet->cb115Click();
        type(sheet->ed115, "8");
        sheet->ConditionChange();
        EXPECT_TRUE(sheet->lbError1->text().isEmpty()) << sheet->lbError1->text().toStdString();
        return int(QDialog::Accepted);
    };
    window->sbData->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(window->rgtV1Select->ItemIndex(), 1);
    EXPECT_EQ(window->edtV1->text(), "15");
    EXPECT_EQ(window->edDt0->text(), "8.0");
    EXPECT_NE(window->Snapshot().Selected.Texts.value(1), capacityBefore);

    // An error on the sheet leaves the window as it was.
    context.runDialog = [&](QDialog& d) {
        auto* sheet = qobject_cast<TDataDlg*>(&d);
        if (!sheet)
            return int(QDialog::Rejected);
        sheet->show();
        QApplication::processEvents();
        type(sheet->ed152, "x");
        sheet->ConditionChange();
        return int(QDialog::Accepted);
    };
    window->sbData->click();
    EXPECT_EQ(window->edtV1->text(), "15");
}

// Guards against the three mode boxes of the operating conditions standing without a caption.
TEST_F(DataSheetDialog, ModeBoxesShowTheirWholeCaptions) {
    const struct {
        const char* code;
        Language language;
    } languages[] = {
        {"de", Language::German()}, {"en", Language::English()}, {"fr", Language::French()}};
    for (const auto& [language, value] : languages) {
        context.language = value;
        ModelDataSheet sheet;
        QString error;
        ASSERT_EQ(PrepareModelDataSheet({"--family", "tc", "--refrigerant", "R134a", "--model",
                                         "2KH3-5.2", "--superheat", "10", "--useful-superheat",
                                         "10", "--subcooling", "0", "--language", language},
                                        {}, kvtest::demoProgramFolder(), sheet, error),
                  0)
            << error.toStdString();
        TDataDlg dialog(context, sheet.page->request());
        dialog.show();
        // The set-up on showing writes the captions; the layout follows on the next round.
        QApplication::processEvents();
        QApplication::processEvents();
        if (std::getenv("KV_GRAB_DIR"))
            dialog.grab().save(QStringLiteral("%1/datadlg-%2.png")
                                   .arg(QString::fromLocal8Bit(std::getenv("KV_GRAB_DIR")),
                                        QLatin1String(language)));
        for (QCheckBox* box : {dialog.cb152, dialog.cb115, dialog.cb154}) {
            ASSERT_TRUE(box->isVisible());
            EXPECT_FALSE(box->text().isEmpty()) << language;
            // Wide enough for its caption, and inside its group.
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            EXPECT_LE(box->geometry().right(), dialog.gbConditions->contentsRect().right())
                << box->text().toStdString();
        }
    }
}

TEST_F(DataSheetDialog, LimitsPageGivesTheMakersPictureAsMuchRoomAsTheDiagram) {
    // Guards against the maker's limits picture squeezed into a strip beside the diagram.
    ModelDataSheet sheet;
    QString error;
    ASSERT_EQ(
        PrepareModelDataSheet({"--family", "tc", "--refrigerant", "R22", "--model", "2KH3-5.2",
                               "--superheat", "10", "--useful-superheat", "7", "--subcooling", "0"},
                              {}, kvtest::demoProgramFolder(), sheet, error),
        0)
        << error.toStdString();
    TDataDlg dialog(context, sheet.page->request());
    dialog.resize(1000, 700);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.PageControl1->setCurrentWidget(dialog.TabSheet2);
    QApplication::processEvents();
    ASSERT_TRUE(dialog.pbEnvelope->isVisible());
    const int picture = dialog.imOpLimits->width(), diagram = dialog.pbEnvelope->width();
    EXPECT_GT(picture, 0.8 * diagram) << picture << " " << diagram;
    EXPECT_GT(diagram, 0.8 * picture) << picture << " " << diagram;
}
