// The inquiry window driven offscreen: opened on a selected model, sent through a recording
// xdg-email, printed as letter and fax form into PDF files, stored into the project.
#include "inquiry/TFormQuery.h"

#include "../selection/SnapshotSamples.h"
#include "FakeMailProgram.h"
#include "TestConfig.h"
#include "inquiry/MailCommand.h"
#include "inquiry/TCustDlg.h"
#include "project/CustomerRegister.h"
#include "project/TCustomerSettings.h"
#include "selection/ProjectMapping.h"
#include "shell/ProgramContext.h"
#include "support/MessageRecorder.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "units/UnitSets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtEndian>

#include <gtest/gtest.h>
#include <memory>

namespace {

using kvtest::processEventsUntil;

class TFormQueryTest : public ::testing::Test {
protected:
    TFormQueryTest() {
        dir.write("Kryonvel.ini", "[Internet]\nName=KRYONVEL Kältetechnik GmbH\n"
                                  "EMailsales=sales@kryonvel.example\nFax=0761 555-99\n"
                                  "[PersData]\nName=Ann Berg\nCompany=Berg Kälte\nPost1=Hafen 1\n"
                                  "Delivery1=Dock 4\nPhone=0761 1\nFax=0761 2\n");
        context.paths = ProgramPaths::inFolder(QString::fromStdString(dir.str()));
        context.messages = &messages;
        context.maker.name = QString::fromUtf8("KRYONVEL Kältetechnik GmbH");
        context.maker.salesMail = QStringLiteral("sales@kryonvel.example");
        context.maker.fax = QStringLiteral("0761 555-99");
        context.decimalSeparator = QLatin1Char(',');
        SetSIUnits(context.userUnits, QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx"));
        context.runDialog = [this](QDialog& dialog) { return answer(dialog); };
        pdf = QString::fromStdString(dir.file("Anfrage.pdf").string());

        project = std::make_unique<TCustomerSettings>(context.userUnits.get(), context.language);
        ProjectSelection selection;
        selection.Family = snapshot.Family;
        selection.Inputs = snapshot.Inputs;
        selection.Model = snapshot.Selected.Model;
        selection.Supply = snapshot.SupplyText;
        StoreSelection(*project, selection, snapshot.Lang, snapshot.Separator);
    }

    std::unique_ptr<TFormQuery> open() {
        LetterheadData letterhead;
        letterhead.maker.name = context.maker.name;
        letterhead.maker.fax = context.maker.fax;
        return std::make_unique<TFormQuery>(context, InquirySourceOf(snapshot, false),
                                            project.get(), letterhead);
    }

    // Answers the dialogs the window opens: the file or print dialog with the PDF file, the
    // project dialog by saving into the project file.
    int answer(QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(pdf);
            return QDialog::Accepted;
        }
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            return QDialog::Accepted;
        }
        if (auto* project = qobject_cast<TCustDlg*>(&dialog)) {
            EXPECT_TRUE(project->btnOK->isHidden());
            EXPECT_TRUE(project->SaveAs(QString::fromStdString(dir.file("Kunde").string())));
            return QDialog::Accepted;
        }
        ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }

    kvtest::TempDir dir;
    kvtest::MessageRecorder messages;
    ProgramContext context;
    kvtest::FakeMailProgram fake;
    QString pdf;
    const SelectionSnapshot snapshot =
        kvtest::sampleSnapshot(ProductFamily::SeparatingHood, Language::German());
    std::unique_ptr<TCustomerSettings> project;
};

TEST_F(TFormQueryTest, OpensWithTheSelectedModelAndItsConditions) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Anfrage an KRYONVEL"));
    EXPECT_EQ(window->lbAddressee->text(), QString::fromUtf8("KRYONVEL Kältetechnik GmbH"));
    EXPECT_EQ(window->edModel->text(), QStringLiteral("KV 4-25.2Y"));
    EXPECT_EQ(window->edProduct->text(), QStringLiteral("Trennhaubenkompressor"));
    EXPECT_EQ(window->ed111->text(), QStringLiteral("R404A"));
    EXPECT_EQ(window->ed281->text(), QStringLiteral("10"));
    EXPECT_EQ(window->lb281Unit->text(), QStringLiteral("kW"));
    EXPECT_EQ(window->ed279->text(), QStringLiteral("-10"));
    EXPECT_EQ(window->ed280->text(), QStringLiteral("40"));
    EXPECT_EQ(window->ed113->text(), QStringLiteral("50,0"));
    EXPECT_EQ(window->lbCapt283->text(), QString::fromUtf8("Flüssigkeitstemperatur:"));
    EXPECT_EQ(window->cb112->currentText(), QStringLiteral("Y: 400/690V 50 Hz"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("Ann Berg"));
    EXPECT_EQ(window->Memo2->toPlainText(), QStringLiteral("Dock 4"));
    // No register: no customer to add.
    EXPECT_FALSE(window->cboxCustomer->isChecked());
    EXPECT_TRUE(window->cbCustSelect->isHidden());
    EXPECT_TRUE(window->sbCustSave->isEnabled());
    EXPECT_FALSE(window->SenderPageShown());
}

TEST_F(TFormQueryTest, SendHandsTheInquiryToTheMailProgram) {
    fake.install(0);
    auto window = open();
    window->edPieces->setText(QStringLiteral("2"));
    window->sbSend2Click();
    EXPECT_TRUE(window->SenderPageShown());
    EXPECT_FALSE(window->sbSend1->isHidden());
    EXPECT_TRUE(window->cb320->isHidden());
    window->sbSend1Click();
    ASSERT_TRUE(processEventsUntil([&] { return !window->Waiting(); }));
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('|').toStdString();
    const QStringList arguments = fake.arguments();
    ASSERT_EQ(arguments.size(), 1);
    EXPECT_EQ(arguments[0],
              MailCommandParts::mailtoUri(
                  QStringLiteral("sales@kryonvel.example"), QStringLiteral("Anfrage"),
                  InquiryText::body(Language::German(), window->Fields(), window->Sender(), {})));
    EXPECT_TRUE(
        arguments[0].contains(QStringLiteral("%20%20%20%20%20Typ%3A%20KV%204-25.2Y%0D%0A")));
    EXPECT_TRUE(arguments[0].contains(QStringLiteral("St%C3%BCck%3A%202%0D%0A")));
    EXPECT_FALSE(window->SenderPageShown());
}

TEST_F(TFormQueryTest, TypedFieldsSurviveEveryMessageBox) {
    struct Case {
        const char* salesMail;
        const char* name;
        const char* message; // the start of the box's text
    };
    const Case cases[] = {
        {"sales@kryonvel.example", "", "Bitte tragen Sie Ihre persönlichen Daten"},
        {"mailto:x@y?attach=/etc/passwd", "Ann Berg", "Fehler oder Nutzerabbruch"},
        {"--option", "Ann Berg", "Fehler oder Nutzerabbruch"},
    };
    fake.install(0);
    for (const Case& c : cases) {
        context.maker.salesMail = QString::fromUtf8(c.salesMail);
        messages.clear();
        fake.forget();
        auto window = open();
        window->show();
        window->ed281->setText(QStringLiteral("12,5"));
        window->Memo3->setPlainText(QStringLiteral("Kühlhaus 7"));
        window->Edit1->setText(QString::fromUtf8(c.name));
        window->sbSend2Click();
        window->sbSend1Click();
        ASSERT_TRUE(processEventsUntil([&] { return !messages.entries().isEmpty(); }));
        EXPECT_TRUE(messages.texts().front().startsWith(QString::fromUtf8(c.message)))
            << messages.texts().front().toStdString();
        EXPECT_FALSE(fake.called()) << c.salesMail;
        // The window becomes active again after the box: nothing is filled in anew.
        window->activateWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->ed281->text(), QStringLiteral("12,5"));
        EXPECT_EQ(window->Memo3->toPlainText(), QStringLiteral("Kühlhaus 7"));
        EXPECT_EQ(window->Edit1->text(), QString::fromUtf8(c.name));
    }
}

TEST_F(TFormQueryTest, PrintsLetterAndFaxForm) {
    fake.install(0); // leaves the system's programs on PATH (pdftotext)
    auto window = open();
    window->Memo3->setPlainText(QStringLiteral("Bitte mit Schalldämmhaube"));
    window->sbPrint2Click();
    EXPECT_TRUE(window->sbSend1->isHidden());
    EXPECT_FALSE(window->cb320->isHidden());
    window->sbPrint1Click();
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('|').toStdString();
    const QString letter = kvtest::pdfLayoutText(pdf);
    for (const char* expected :
         {"Betreff", "Absender", "Ann Berg", "Lieferanschrift", "Dock 4", "KV 4-25.2Y",
          "Kälteleistung", "10kW", "Verdampfungstemperatur", "-10°C", "Bemerkung",
          "Bitte mit Schalldämmhaube", "Technische Änderungen vorbehalten"})
        EXPECT_TRUE(letter.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(letter.contains(QStringLiteral("FAX")));

    window->cb320->setChecked(true);
    window->sbPrint2Click();
    window->sbPrint1Click();
    const QString fax = kvtest::pdfLayoutText(pdf);
    EXPECT_TRUE(fax.contains(QStringLiteral("FAX")));
    EXPECT_TRUE(fax.contains(QStringLiteral("Fax: 0761 555-99")));
    EXPECT_FALSE(fax.contains(QString::fromUtf8("Technische Änderungen vorbehalten")));

    // A fax form needs the sender's fax number.
    QFile::remove(pdf);
    window->Edit4->clear();
    window->sbPrint2Click();
    window->sbPrint1Click();
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries().front().kind, MessageService::Kind::Error);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(TFormQueryTest, SaveStoresTheInquiryIntoTheProjectFile) {
    CustomerRecord customer;
    customer.name = QStringLiteral("Eis AG");
    customer.phone = QStringLiteral("0761 7");
    CustomerRegister reg(CustomerRegister::fileIn(context.paths.programFolder));
    reg.store(customer);
    ASSERT_TRUE(reg.save());
    auto window = open();
    window->edSubject->setText(QStringLiteral("Preis"));
    window->edPieces->setText(QStringLiteral("4"));
    window->Memo3->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
    window->cboxCustomer->setChecked(true);
    window->sbCustSaveClick();
    const QByteArray bytes = QByteArray::fromStdString(kvtest::readAll(dir.file("Kunde.pfr")));
    // The record, then the project's trailer.
    ASSERT_GT(bytes.size(), ProjectRecord::Size);
    EXPECT_EQ(bytes.mid(ProjectRecord::Size, 4), QByteArrayLiteral("KVPX"));
    const auto text = [&bytes](int offset) {
        return QString::fromLatin1(bytes.mid(offset + 1, static_cast<uchar>(bytes[offset])));
    };
    EXPECT_EQ(text(8), QStringLiteral("Eis AG"));
    EXPECT_EQ(text(8 + 1280), QStringLiteral("0761 7"));
    EXPECT_EQ(text(2056), QStringLiteral("Preis"));
    EXPECT_EQ(text(2583), QStringLiteral("KV 4-25.2Y"));
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 2636), 4);
    EXPECT_EQ(text(4094), QStringLiteral("Zeile 1 Zeile 2"));

    // The project's customer is chosen again when the inquiry opens once more.
    auto again = open();
    EXPECT_TRUE(again->cboxCustomer->isChecked());
    EXPECT_EQ(again->cbCustSelect->currentText(), QStringLiteral("Eis AG"));
}

} // namespace
