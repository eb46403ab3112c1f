// The message window driven offscreen, with a recording xdg-email first on PATH.
#include "inquiry/TFormSend1.h"
#include "FakeMailProgram.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "shell/ProgramContext.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>
#include <memory>

namespace {

using kvtest::FakeMailProgram;
using kvtest::processEventsUntil;

const char* const Settings = "[Settings]\nLanguage=1\n\n"
                             "[Internet]\nName=Kryonvel Kältetechnik GmbH\n"
                             "EMailsales=sales@kryonvel.example\n"
                             "EMailoffice=office@kryonvel.example\n\n"
                             "[PersData]\n; the user's own\nName=Ann Berg\nCompany=Berg\n"
                             "Post1=Hafen 1\nDelivery1=Dock 4\nPostCode=79100 Frosthausen\n"
                             "Phone=0761 1\nFax=\nEMail=ann@berg.example\nTitle=Dr.\n\n"
                             "[Units]\n1=-1\n";

class TFormSend1Test : public ::testing::Test {
protected:
    TFormSend1Test() {
        settingsPath = dir.write("Kryonvel.ini", Settings);
        context.paths = ProgramPaths::inFolder(QString::fromStdString(dir.str()));
        context.messages = &messages;
        context.maker.name = QStringLiteral("Kryonvel");
    }

    std::unique_ptr<TFormSend1> open(Language language = Language::German()) {
        context.language = language;
        return std::make_unique<TFormSend1>(context);
    }
    IniFile settings() const { return IniFile(context.paths.settingsFile); }

    kvtest::TempDir dir;
    std::filesystem::path settingsPath;
    kvtest::MessageRecorder messages;
    ProgramContext context;
    FakeMailProgram fake;
};

TEST_F(TFormSend1Test, ShowsRecipientAndSenderInTheLanguage) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Mitteilung"));
    EXPECT_EQ(window->lbCapt271->text(), QStringLiteral("Absender:"));
    EXPECT_EQ(window->lbCapt273->text(), QString::fromUtf8("Empfänger:"));
    EXPECT_EQ(window->lbCapt274->text(), QStringLiteral("Betreff:"));
    EXPECT_EQ(window->lbMessage->text(), QStringLiteral("Mitteilung:"));
    EXPECT_EQ(window->lbAddressee->text(), QString::fromUtf8("Kryonvel Kältetechnik GmbH"));
    EXPECT_EQ(window->lbAddressee->toolTip(), QStringLiteral("office@kryonvel.example"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("Ann Berg"));
    EXPECT_EQ(window->Memo1->toPlainText(), QStringLiteral("Hafen 1\n79100 Frosthausen"));
    EXPECT_EQ(window->Edit5->text(), QStringLiteral("ann@berg.example"));
    EXPECT_EQ(window->lbCapt240->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_NE(window->lbCapt244->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(window->sbSend1->isEnabled());
    EXPECT_TRUE(window->btnSave->isEnabled());

    // Name, company and phone are needed to send.
    for (QLineEdit* required : {window->Edit1, window->Edit2, window->Edit3}) {
        const QString kept = required->text();
        required->setText(QStringLiteral("  "));
        EXPECT_FALSE(window->sbSend1->isEnabled());
        required->setText(kept);
        EXPECT_TRUE(window->sbSend1->isEnabled());
    }
    window->Edit4->clear();
    EXPECT_TRUE(window->sbSend1->isEnabled());

    auto english = open(Language::English());
    EXPECT_EQ(english->windowTitle(), QStringLiteral("Message"));
    EXPECT_EQ(english->lbCapt273->text(), QStringLiteral("Recipient:"));
    EXPECT_EQ(english->sbSend1->text(), QStringLiteral("Send"));
}

TEST_F(TFormSend1Test, SavingKeepsTheDeliveryAddressAndEveryKeyNotShown) {
    auto window = open();
    window->Edit1->setText(QStringLiteral("Ann Berg-Hansen"));
    window->Memo1->setPlainText(QStringLiteral("Kai 2\n"));
    window->btnSaveClick();
    EXPECT_FALSE(window->btnSave->isEnabled());
    EXPECT_TRUE(messages.entries().isEmpty());
    const std::string text = kvtest::readAll(settingsPath);
    EXPECT_EQ(text.substr(text.find("[PersData]")),
              "[PersData]\n; the user's own\nName=Ann Berg-Hansen\nCompany=Berg\nPost1=Kai 2\n"
              "Delivery1=Dock 4\nPhone=0761 1\nFax=\nEMail=ann@berg.example\nTitle=Dr.\n\n"
              "[Units]\n1=-1\n");
    window->Edit4->setText(QStringLiteral("0761 2"));
    EXPECT_TRUE(window->btnSave->isEnabled());

    // A write-protected file cannot be saved to; a missing one is created.
    ASSERT_TRUE(FileSystem::setReadOnly(context.paths.settingsFile, true));
    EXPECT_FALSE(open()->btnSave->isEnabled());
    ASSERT_TRUE(FileSystem::setReadOnly(context.paths.settingsFile, false));
    QFile::remove(context.paths.settingsFile);
    auto fresh = open();
    EXPECT_TRUE(fresh->btnSave->isEnabled());
    fresh->Edit1->setText(QStringLiteral("Bo"));
    fresh->btnSaveClick();
    EXPECT_EQ(settings().readString("PersData", "Name"), QStringLiteral("Bo"));
}

TEST_F(TFormSend1Test, SendHandsTheMessageOverAndCloses) {
    fake.install(0);
    auto window = open();
    window->edSubject->setText(QStringLiteral("Frage"));
    window->moMessage->setPlainText(QStringLiteral("Hallo\n\nGruß\n"));
    window->sbSend1Click();
    ASSERT_TRUE(processEventsUntil([&] { return window->result() == QDialog::Accepted; }));
    EXPECT_TRUE(messages.entries().isEmpty());
    EXPECT_EQ(fake.arguments(),
              QStringList{QStringLiteral(
                  "mailto:office@kryonvel.example?subject=Frage&body=Absender%3A%0D%0A"
                  "%20%20%20%20Name%3A%20Ann%20Berg%0D%0A%20%20%20%20Firma%3A%20Berg%0D%0A"
                  "%20%20%20%20Postanschrift%3A%0D%0A"
                  "%20%20%20%20%20%20%20%20Hafen%201%0D%0A"
                  "%20%20%20%20%20%20%20%2079100%20Frosthausen%0D%0A"
                  "%20%20%20%20Telefon%3A%200761%201%0D%0A%20%20%20%20Fax%3A%20%0D%0A"
                  "%20%20%20%20E-Mail%3A%20ann%40berg.example%0D%0A%0D%0A"
                  "Mitteilung%3A%0D%0AHallo%0D%0A%0D%0AGru%C3%9F%0D%0A")});
}

TEST_F(TFormSend1Test, FailureKeepsTheWindowAndTheText) {
    struct Case {
        const char* office;
        int exitCode;
        const char* detail;
        bool called;
    };
    const Case cases[] = {
        {"office@kryonvel.example", 4, "Das E-Mail-Programm meldet einen Fehler (Code 4).", true},
        {"mailto:x@y?attach=/etc/passwd", 0, "keine einfache E-Mail-Adresse", false},
        {"--option", 0, "„--option“", false},
    };
    for (const Case& c : cases) {
        IniFile(context.paths.settingsFile).writeString("Internet", "EMailoffice", c.office);
        fake.forget();
        fake.install(c.exitCode);
        messages.clear();
        auto window = open();
        window->moMessage->setPlainText(QStringLiteral("Bitte um Rückruf"));
        window->sbSend1Click();
        ASSERT_TRUE(processEventsUntil([&] { return !messages.entries().isEmpty(); }));
        EXPECT_EQ(messages.entries().front().kind, MessageService::Kind::Information);
        const QString text = messages.texts().front();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Fehler oder Nutzerabbruch\n\r")));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.detail))) << text.toStdString();
        EXPECT_EQ(fake.called(), c.called);
        EXPECT_NE(window->result(), QDialog::Accepted);
        EXPECT_EQ(window->moMessage->toPlainText(), QStringLiteral("Bitte um Rückruf"));
        EXPECT_TRUE(window->sbSend1->isEnabled());
        EXPECT_TRUE(window->moMessage->isEnabled());
    }
}

TEST_F(TFormSend1Test, WaitsForTheMailProgramWithoutFreezingAndCancelStopsWaiting) {
    fake.install(0, 0.5);
    auto window = open();
    window->sbSend1Click();
    EXPECT_TRUE(window->Waiting());
    EXPECT_FALSE(window->sbSend1->isEnabled());
    EXPECT_FALSE(window->gbSender->isEnabled());
    EXPECT_FALSE(window->lbStatus->isHidden());
    EXPECT_TRUE(window->btnCancel->isEnabled());
    window->sbSend1Click(); // a second click sends nothing
    window->btnCancel->click();
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_FALSE(window->Waiting());
    ASSERT_TRUE(processEventsUntil([this] { return fake.ranToEnd(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.entries().isEmpty());
}

} // namespace
