// The print command of a selection window: the print selection dialog, the print (or PDF file)
// dialog and the printout, with the dialogs answered as the user would.
#include "selection/PrintSelection.h"

#include "SnapshotSamples.h"
#include "inquiry/TPrintDataDlg.h"
#include "project/CustomerRegister.h"
#include "selection/SelectionPrintout.h"
#include "shell/ProgramContext.h"
#include "support/MessageRecorder.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using kvtest::pdfText;

class PrintSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("Kryonvel.ini", "[Internet]\nName=KRYONVEL Kältetechnik GmbH\n"
                                  "Ad1=Industriestraße 12\n[PersData]\nName=Erika Mustermann\n");
        context.paths = ProgramPaths::inFolder(QString::fromStdString(dir.str()));
        context.maker.name = QStringLiteral("KRYONVEL Kältetechnik GmbH");
        context.messages = &messages;
        context.runDialog = [this](QDialog& dialog) { return answer(dialog); };
        target = QString::fromStdString(dir.file("Auswahl.pdf").string());
    }

    // Answers each dialog as the user would, and notes which came.
    int answer(QDialog& dialog) {
        if (auto* data = qobject_cast<TPrintDataDlg*>(&dialog)) {
            shown << QStringLiteral("print data");
            if (!acceptData)
                return QDialog::Rejected;
            data->ed284->setText(QStringLiteral("Kühlhaus 7"));
            if (withCustomer) {
                data->cboxCustomer->setChecked(true);
                data->cbCustSelect->setCurrentIndex(0);
            }
            data->OKBtn->click();
            return data->result();
        }
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
            shown << QStringLiteral("printer");
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(target);
            return acceptPrinter ? QDialog::Accepted : QDialog::Rejected;
        }
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            shown << QStringLiteral("printer");
            EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
            files->selectFile(target);
            return acceptPrinter ? QDialog::Accepted : QDialog::Rejected;
        }
        ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }

    kvtest::TempDir dir;
    kvtest::MessageRecorder messages;
    ProgramContext context;
    QString target;
    QStringList shown;
    bool acceptData = true;
    bool acceptPrinter = true;
    bool withCustomer = false;
    const SelectionSnapshot snapshot =
        kvtest::sampleSnapshot(ProductFamily::SeparatingHood, Language::German());
};

} // namespace

TEST_F(PrintSelectionTest, PrintsThroughBothDialogsIntoOneFile) {
    EXPECT_TRUE(PrintSelection(nullptr, context, snapshot));
    EXPECT_EQ(shown, QStringList({"print data", "printer"}));
    EXPECT_TRUE(messages.entries().isEmpty());
    const QString text = pdfText(target);
    EXPECT_TRUE(text.contains(QStringLiteral("Trennhaubenkompressor: KV 4-25.2Y")));
    EXPECT_TRUE(text.contains(QStringLiteral("Erika Mustermann")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kühlhaus 7")));
    EXPECT_TRUE(text.contains(QStringLiteral("Auslegungsbedingungen")));
    // The printer stays with the run, set up as the user left it.
    ASSERT_TRUE(context.printer);
    EXPECT_EQ(context.printer->outputFileName(), target);
}

TEST_F(PrintSelectionTest, CancellingEitherDialogPrintsNothing) {
    acceptData = false;
    EXPECT_FALSE(PrintSelection(nullptr, context, snapshot));
    EXPECT_EQ(shown, QStringList({"print data"}));
    acceptData = true;
    acceptPrinter = false;
    shown.clear();
    EXPECT_FALSE(PrintSelection(nullptr, context, snapshot));
    EXPECT_EQ(shown, QStringList({"print data", "printer"}));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(PrintSelectionTest, AFileThatCannotBeWrittenIsReported) {
    target = QString::fromStdString(dir.file("missing/Auswahl.pdf").string());
    EXPECT_FALSE(PrintSelection(nullptr, context, snapshot));
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, MessageService::Kind::Error);
    EXPECT_TRUE(messages.entries()[0].text.contains(QStringLiteral("Auswahl.pdf")))
        << messages.entries()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(PrintSelectionTest, TheChosenCustomerStandsUnderTheLetterhead) {
    CustomerRegister customers(CustomerRegister::fileIn(context.paths.programFolder));
    CustomerRecord c;
    c.name = QStringLiteral("Molkerei Süd");
    c.address1 = QStringLiteral("Milchstraße 1");
    customers.store(c);
    ASSERT_TRUE(customers.save());
    withCustomer = true;
    EXPECT_TRUE(PrintSelection(nullptr, context, snapshot));
    const QString text = pdfText(target);
    EXPECT_TRUE(text.contains(QStringLiteral("Molkerei Süd")));
    EXPECT_TRUE(text.contains(QStringLiteral("Milchstraße 1")));
}
