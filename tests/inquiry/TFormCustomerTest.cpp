// The customer register window driven offscreen through its controls, on a real register file.
#include "inquiry/TFormCustomer.h"

#include "platform/FileSystem.h"
#include "project/CustomerRegister.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "texts/Language.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>
#include <memory>

namespace {

using kvtest::MessageRecorder;

class TFormCustomerTest : public ::testing::Test {
protected:
    TFormCustomerTest() { dir.write("Kryonvel.ini", "[Settings]\n"); }

    QString folder() const { return QString::fromStdString(dir.str()) + QLatin1Char('/'); }
    QString registerFile() const { return CustomerRegister::fileIn(folder()); }
    QString settingsFile() const { return folder() + QStringLiteral("Kryonvel.ini"); }
    qint64 registerSize() const {
        const QFileInfo info(registerFile());
        return info.exists() ? info.size() : -1;
    }
    std::unique_ptr<TFormCustomer> open() {
        auto form = std::make_unique<TFormCustomer>(registerFile(), settingsFile(), messages,
                                                    Language::German());
        form->show();
        return form;
    }
    QList<CustomerRecord> stored() const {
        CustomerRegister reg(registerFile());
        reg.load();
        return reg.entries();
    }
    // A new customer typed in and saved, as the user does it.
    static void addCustomer(TFormCustomer& form, const QString& name, const QString& phone) {
        form.btnNewCustomer->click();
        form.edCustomer->setText(name);
        form.edCustomer2->setText(name + QStringLiteral(" GmbH"));
        form.edCustomer3->setText(phone);
        form.sBSave->click();
    }

    kvtest::TempDir dir;
    MessageRecorder messages;
};

} // namespace

TEST_F(TFormCustomerTest, NewCustomersAreSavedToTheRegisterFile) {
    auto form = open();
    EXPECT_EQ(form->cbCustomer->count(), 0);
    EXPECT_FALSE(form->sBSave->isEnabled());
    EXPECT_FALSE(form->btnErase->isEnabled());

    form->btnNewCustomer->click();
    EXPECT_TRUE(form->cbCustomer->isHidden());
    EXPECT_FALSE(form->edCustomer->isHidden());
    EXPECT_FALSE(form->sBSave->isEnabled());
    form->edCustomer->setText(QStringLiteral("Meier"));
    EXPECT_TRUE(form->sBSave->isEnabled());
    form->edAddr3->setText(QStringLiteral("70173 Stuttgart"));
    form->edCustomer3->setText(QStringLiteral("0711 1"));
    form->sBSave->click();

    EXPECT_EQ(registerSize(), 2048);
    EXPECT_FALSE(form->cbCustomer->isHidden());
    EXPECT_TRUE(form->edCustomer->isHidden());
    EXPECT_EQ(form->NameList(), QStringList{QStringLiteral("Meier")});
    EXPECT_EQ(form->cbCustomer->currentIndex(), 0);
    EXPECT_EQ(form->edAddr3->text(), QStringLiteral("70173 Stuttgart"));
    EXPECT_TRUE(form->btnErase->isEnabled());

    // Same name, other phone: a second customer.
    addCustomer(*form, QStringLiteral("Meier"), QStringLiteral("089 2"));
    EXPECT_EQ(registerSize(), 4096);
    EXPECT_EQ(form->NameList(), (QStringList{QStringLiteral("Meier"), QStringLiteral("Meier")}));
    EXPECT_EQ(form->cbCustomer->currentIndex(), 1);
    EXPECT_EQ(form->edCustomer3->text(), QStringLiteral("089 2"));

    // A new window loads what was saved and shows the first entry.
    auto again = open();
    EXPECT_EQ(again->Entries(), stored());
    EXPECT_EQ(again->cbCustomer->currentText(), QStringLiteral("Meier"));
    EXPECT_EQ(again->edCustomer3->text(), QStringLiteral("0711 1"));
    EXPECT_TRUE(again->sBSave->isEnabled());
    EXPECT_TRUE(messages.entries().isEmpty());
}

// Name matching ignores the case of a to z only; after a match the list keeps the old text.
TEST_F(TFormCustomerTest, ChangedCaseOfAToZReplacesTheEntryButUmlautsMakeANewOne) {
    auto form = open();
    addCustomer(*form, QStringLiteral("Müller"), QStringLiteral("1"));
    form->cbCustomer->setCurrentIndex(0);
    form->cbCustomer->setEditText(QStringLiteral("MüLLER"));
    form->edCustomer4->setText(QStringLiteral("fax 2"));
    form->sBSave->click();
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored()[0].name, QStringLiteral("MüLLER"));
    EXPECT_EQ(stored()[0].fax, QStringLiteral("fax 2"));
    EXPECT_EQ(form->NameList(), QStringList{QStringLiteral("Müller")});

    form->cbCustomer->setEditText(QStringLiteral("MÜLLER"));
    form->sBSave->click();
    ASSERT_EQ(stored().size(), 2);
    EXPECT_EQ(form->NameList(), (QStringList{QStringLiteral("Müller"), QStringLiteral("MÜLLER")}));
}

TEST_F(TFormCustomerTest, EraseAsksFirstAndErasingTheLastEntryDeletesTheFile) {
    auto form = open();
    addCustomer(*form, QStringLiteral("Alpha"), QStringLiteral("1"));
    addCustomer(*form, QStringLiteral("Beta"), QStringLiteral("2"));
    form->cbCustomer->setCurrentIndex(1);

    messages.setConfirmAnswer(MessageService::Answer::No);
    form->btnErase->click();
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, MessageService::Kind::Confirmation);
    EXPECT_EQ(messages.entries()[0].text, QStringLiteral("Löschen: Beta?"));
    EXPECT_EQ(registerSize(), 4096);

    messages.setConfirmAnswer(MessageService::Answer::Yes);
    form->btnErase->click();
    EXPECT_EQ(registerSize(), 2048);
    EXPECT_EQ(form->NameList(), QStringList{QStringLiteral("Alpha")});
    EXPECT_EQ(form->cbCustomer->currentIndex(), 0);
    EXPECT_EQ(form->edCustomer3->text(), QStringLiteral("1"));

    form->btnErase->click();
    EXPECT_EQ(registerSize(), -1);
    EXPECT_FALSE(QFile::exists(registerFile()));
    EXPECT_EQ(form->cbCustomer->count(), 0);
    EXPECT_FALSE(form->btnErase->isEnabled());
}

TEST_F(TFormCustomerTest, WriteProtectedSettingsFileDisablesSavingAndErasing) {
    {
        auto form = open();
        addCustomer(*form, QStringLiteral("Alpha"), QStringLiteral("1"));
    }
    ASSERT_TRUE(FileSystem::setReadOnly(settingsFile(), true));
    auto form = open();
    EXPECT_TRUE(form->ReadOnly());
    EXPECT_FALSE(form->sBSave->isEnabled());
    EXPECT_FALSE(form->btnErase->isEnabled());
    form->btnNewCustomer->click();
    form->edCustomer->setText(QStringLiteral("Beta"));
    EXPECT_FALSE(form->sBSave->isEnabled());
    // OK with a pending new customer saves nothing but still hands the customer to the owner.
    form->btnOK->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(stored().size(), 1);
    EXPECT_EQ(form->CurrentRecord().name, QStringLiteral("Beta"));
    EXPECT_EQ(form->ValueList().at(1), QStringLiteral("Beta"));
}

TEST_F(TFormCustomerTest, OkSavesAPendingNewCustomerAndFillsTheValueList) {
    auto form = open();
    const QStringList captions = form->CaptionList();
    ASSERT_EQ(captions.size(), 9);
    EXPECT_EQ(captions[0], QStringLiteral("Kunde:"));
    for (int i = 2; i < 9; ++i)
        EXPECT_EQ(captions[i].size(), captions[1].size());

    form->btnNewCustomer->click();
    form->edCustomer->setText(QStringLiteral("Gamma"));
    form->edCustomer5->setText(QStringLiteral("g@example.com"));
    form->btnOK->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored()[0].email, QStringLiteral("g@example.com"));
    const QStringList values = form->ValueList();
    ASSERT_EQ(values.size(), 9);
    EXPECT_EQ(values[0], QStringLiteral(" "));
    EXPECT_EQ(values[1], QStringLiteral("Gamma"));
    EXPECT_EQ(values[8], QStringLiteral("g@example.com"));

    // Captions in the language the window is made with.
    TFormCustomer english(registerFile(), settingsFile(), messages, Language::English());
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Customer"));
    EXPECT_EQ(english.CaptionList()[0], QStringLiteral("Customer:"));
    EXPECT_EQ(english.btnNewCustomer->text(), QStringLiteral("New ..."));
}

TEST_F(TFormCustomerTest, DamagedRegisterKeepsItsWholeRecordsAndSaysSo) {
    CustomerRecord a;
    a.name = QStringLiteral("Alpha");
    dir.write("Resc.cfr", CustomerRegister::serialize({a}).toStdString() + std::string(700, 'x'));
    auto form = open();
    EXPECT_EQ(form->NameList(), QStringList{QStringLiteral("Alpha")});
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_TRUE(messages.entries()[0].text.startsWith(QStringLiteral("IO-Fehler! ")));

    // The next save writes the whole records only.
    addCustomer(*form, QStringLiteral("Beta"), QString());
    EXPECT_EQ(registerSize(), 4096);
}
