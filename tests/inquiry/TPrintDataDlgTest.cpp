// The print selection dialog driven offscreen through its controls, on a real customer
// register and settings file.
#include "inquiry/TPrintDataDlg.h"

#include "TestConfig.h"
#include "inquiry/TFormCustomer.h"
#include "project/CustomerLines.h"
#include "project/CustomerRegister.h"
#include "shell/HelpFiles.h"
#include "shell/HelpSystem.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>
#include <memory>

namespace {

using kvtest::MessageRecorder;

CustomerRecord customer(const QString& name, const QString& phone) {
    CustomerRecord c;
    c.name = name;
    c.company = name + QStringLiteral(" GmbH");
    c.address1 = QStringLiteral("Hafenweg 3");
    c.phone = phone;
    c.email = QStringLiteral("einkauf@example.com");
    return c;
}

class PrintDataDlgTest : public ::testing::Test {
protected:
    PrintDataDlgTest() {
        dir.write("Kryonvel.ini",
                  "[PersData]\nName=Erika Mustermann\nCompany=Planungsbüro Kälte\n");
    }
    QString folder() const { return QString::fromStdString(dir.str()) + QLatin1Char('/'); }
    QString settingsFile() const { return folder() + QStringLiteral("Kryonvel.ini"); }
    void writeRegister(const QList<CustomerRecord>& entries) {
        CustomerRegister reg(CustomerRegister::fileIn(folder()));
        for (const CustomerRecord& c : entries)
            reg.store(c);
        ASSERT_TRUE(reg.save());
    }
    std::unique_ptr<TPrintDataDlg> open(int caller, Language language = Language::German(),
                                        HelpSystem* help = nullptr) {
        auto dialog =
            std::make_unique<TPrintDataDlg>(folder(), settingsFile(), messages, language, help);
        dialog->SetCallerKind(caller);
        dialog->show();
        return dialog;
    }
    QList<bool> checked(const TPrintDataDlg& d) const {
        QList<bool> states;
        for (const QCheckBox* box : d.SectionBoxes())
            states << box->isChecked();
        return states;
    }
    QList<bool> enabled(const TPrintDataDlg& d) const {
        QList<bool> states;
        for (const QCheckBox* box : d.SectionBoxes())
            states << box->isEnabled();
        return states;
    }

    kvtest::TempDir dir;
    MessageRecorder messages;
};

} // namespace

TEST_F(PrintDataDlgTest, CaptionsInTheLanguageAndTheSendersOwnData) {
    for (const int language : {1, 2, 3}) {
        const Language l(language);
        auto d = open(TPrintDataDlg::CallerSelection, l);
        EXPECT_EQ(d->windowTitle(), StripAmpersands(l.text(TextId::ButtonPrint)));
        EXPECT_EQ(d->OKBtn->text(), l.text(TextId::MenuPrint));
        EXPECT_EQ(d->CancelBtn->text(), l.text(TextId::Cancel));
        EXPECT_EQ(d->GroupBox1->title(), l.text(TextId::MenuPrint).remove(QLatin1Char('&')));
        for (int box = 300; box <= 307; ++box)
            EXPECT_EQ(d->SectionBox(box)->text(), l.text(box));
        EXPECT_EQ(d->cboxCustomer->text(), l.text(TextId::AddCustomerData));
        EXPECT_EQ(d->btnNewCustomer->text(), l.text(TextId::MenuNew));
        EXPECT_TRUE(d->lbCapt284->text().endsWith(QLatin1Char(':')));
        EXPECT_EQ(d->lbCapt240->buddy(), d->ed240);
    }
    auto d = open(TPrintDataDlg::CallerSelection);
    EXPECT_EQ(d->ed240->text(), QStringLiteral("Erika Mustermann"));
    EXPECT_EQ(d->ed241->text(), QStringLiteral("Planungsbüro Kälte"));
    EXPECT_TRUE(d->ed284->text().isEmpty());
    EXPECT_TRUE(d->HelpBtn->isHidden()); // no help system handed in
}

TEST_F(PrintDataDlgTest, ASelectionWindowPrintsItsDesignDataOnly) {
    auto d = open(TPrintDataDlg::CallerSelection);
    EXPECT_EQ(d->CallerKind(), 1);
    EXPECT_EQ(enabled(*d),
              QList<bool>({false, true, false, false, false, false, false, false, false}));
    EXPECT_EQ(checked(*d),
              QList<bool>({true, true, false, false, false, false, false, false, false}));
    EXPECT_TRUE(d->OKBtn->isEnabled());

    // Nothing to print is nothing to confirm.
    d->cbox301->click();
    EXPECT_FALSE(d->cbox300->isChecked());
    EXPECT_FALSE(d->OKBtn->isEnabled());
    d->cbox301->click();
    EXPECT_TRUE(d->OKBtn->isEnabled());

    d->ed284->setText(QStringLiteral("  Kühlhaus 7 "));
    d->OKBtn->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->Data().sections, 1 << 1);
    EXPECT_EQ(d->PrintHeader().name, QStringLiteral("Erika Mustermann"));
    EXPECT_EQ(d->PrintHeader().comment, QStringLiteral("Kühlhaus 7"));
    EXPECT_FALSE(d->AddCustomer());
}

TEST_F(PrintDataDlgTest, AllChecksTheOfferedSectionsAndFollowsThem) {
    auto d = open(TPrintDataDlg::CallerDataSheet);
    EXPECT_EQ(enabled(*d), QList<bool>({true, false, true, true, true, true, true, true, true}));
    EXPECT_FALSE(d->OKBtn->isEnabled());

    d->cbox300->click();
    EXPECT_EQ(checked(*d), QList<bool>({true, false, true, true, true, true, true, true, true}));
    // Unchecking any section unchecks "all"; checking the last one checks it again.
    d->cbox305->click();
    EXPECT_FALSE(d->cbox300->isChecked());
    d->cbox305->click();
    EXPECT_TRUE(d->cbox300->isChecked());
    d->cbox300->click();
    EXPECT_EQ(checked(*d), QList<bool>(9, false));
    EXPECT_FALSE(d->OKBtn->isEnabled());

    d->cbox302->click();
    d->cbox307->click();
    d->OKBtn->click();
    EXPECT_TRUE(d->Data().section(302));
    EXPECT_TRUE(d->Data().section(307));
    EXPECT_FALSE(d->Data().section(301));
    EXPECT_FALSE(d->Data().section(303));
}

TEST_F(PrintDataDlgTest, CustomerFromTheRegisterOnlyWhenAsked) {
    // No register: the box is unchecked and the list empty; OK prints no customer block.
    {
        auto d = open(TPrintDataDlg::CallerSelection);
        EXPECT_FALSE(d->cboxCustomer->isChecked());
        EXPECT_TRUE(d->cbCustSelect->isHidden());
        EXPECT_TRUE(d->btnNewCustomer->isHidden());
        EXPECT_EQ(d->cbCustSelect->count(), 0);
        d->cboxCustomer->click();
        d->OKBtn->click();
        EXPECT_FALSE(d->AddCustomer());
        EXPECT_TRUE(d->CustomerCaptions().isEmpty());
    }
    writeRegister({customer("Kühlhaus Nord", "040 1"), customer("Molkerei Süd", "089 2")});
    auto d = open(TPrintDataDlg::CallerSelection, Language::English());
    EXPECT_EQ(d->cbCustSelect->count(), 2);
    EXPECT_EQ(d->cbCustSelect->currentText(), QStringLiteral("Kühlhaus Nord"));
    EXPECT_FALSE(d->cboxCustomer->isChecked());
    d->cboxCustomer->click();
    EXPECT_FALSE(d->cbCustSelect->isHidden());
    EXPECT_FALSE(d->btnNewCustomer->isHidden());
    d->cbCustSelect->setCurrentIndex(1);
    d->OKBtn->click();
    EXPECT_TRUE(d->AddCustomer());
    EXPECT_EQ(d->CustomerCaptions(), CustomerCaptionList(Language::English()));
    EXPECT_EQ(d->CustomerValues(), CustomerValueList(customer("Molkerei Süd", "089 2")));
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(PrintDataDlgTest, NewCustomerButtonOpensTheRegisterAndChoosesItsCustomer) {
    writeRegister({customer("Kühlhaus Nord", "040 1")});
    auto d = open(TPrintDataDlg::CallerSelection);
    d->cboxCustomer->click();
    int shown = 0;
    d->SetDialogRunner([&](QDialog& dialog) {
        ++shown;
        auto* form = qobject_cast<TFormCustomer*>(&dialog);
        EXPECT_NE(form, nullptr);
        form->show();
        // The user adds a customer and confirms.
        form->btnNewCustomer->click();
        form->edCustomer->setText(QStringLiteral("Brauerei West"));
        form->edCustomer3->setText(QStringLiteral("0211 3"));
        form->btnOK->click();
        return dialog.result();
    });
    d->btnNewCustomer->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(d->cbCustSelect->count(), 2);
    EXPECT_EQ(d->cbCustSelect->currentText(), QStringLiteral("Brauerei West"));
    // The sections stay as they were after the register window closed.
    EXPECT_TRUE(d->cbox301->isChecked());
    d->OKBtn->click();
    EXPECT_EQ(d->CustomerValues().value(1), QStringLiteral("Brauerei West"));
    EXPECT_EQ(d->CustomerValues().value(6), QStringLiteral("0211 3"));

    // Cancelled: the list and the choice stay.
    auto again = open(TPrintDataDlg::CallerSelection);
    again->cbCustSelect->setCurrentIndex(1);
    again->SetDialogRunner([](QDialog&) { return int(QDialog::Rejected); });
    again->btnNewCustomer->click();
    EXPECT_EQ(again->cbCustSelect->currentIndex(), 1);
    EXPECT_EQ(again->cbCustSelect->count(), 2);
}

TEST_F(PrintDataDlgTest, HelpShowsThePrintingTopic) {
    QWidget parent;
    HelpSystem help(&parent, messages);
    help.SelectHelpFile(QStringLiteral(KV_TEST_SOURCE_DIR "/../data/program/"),
                        Language::English());
    auto d = open(TPrintDataDlg::CallerSelection, Language::English(), &help);
    EXPECT_FALSE(d->HelpBtn->isHidden());
    EXPECT_EQ(d->HelpBtn->text(), QStringLiteral("Help"));
    d->HelpBtn->click();
    ASSERT_NE(help.window(), nullptr);
    EXPECT_EQ(help.window()->currentTopic(), HelpFiles::PrintTopic);
    EXPECT_TRUE(messages.entries().isEmpty());
}
