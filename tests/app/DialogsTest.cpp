// The options and unit conversion dialogs driven directly.
#include "ProgramFolder.h"
#include "app/TOptionDlg.h"
#include "app/TUniCon2.h"
#include "app/TValueEdit.h"
#include "platform/IniFile.h"
#include "platform/NumberFormat.h"
#include "shell/HelpSystem.h"
#include "shell/ProgramContext.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"
#include "texts/Language.h"
#include "units/UnitSets.h"

#include "shell/DialogRunner.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWindow>
#include <functional>

#include <gtest/gtest.h>

namespace {

using kvtest::MessageRecorder;
using kvtest::ProgramFolder;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.paths = ProgramPaths::inFolder(folder.folder());
        context.messages = &messages;
        LoadUserUnits(context.userUnits, context.paths.unitsFile, context.paths.settingsFile);
        context.maker.name = QStringLiteral("Kryonvel");
    }

    ProgramFolder folder;
    MessageRecorder messages;
    ProgramContext context;
};

class UnitConversionTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        open(QLatin1Char('.'));
    }
    void open(QChar separator) {
        dialog = std::make_unique<TUniCon2>(context.userUnits.get(), context.paths.unitsFile,
                                            messages, context.language, separator);
        dialog->FormActivate();
    }
    void choose(int param, int leftUnit, int rightUnit) {
        dialog->ComboBox1->setCurrentIndex(param - 1);
        dialog->ComboBox1Exit();
        dialog->ComboBox2->setCurrentIndex(leftUnit);
        dialog->ComboBox3->setCurrentIndex(rightUnit);
    }
    static void pressEnter(QWidget* widget) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
    }
    std::unique_ptr<TUniCon2> dialog;
};

TEST_F(UnitConversionTest, StartsOnPowerInputWithZeroInTheUsersSet) {
    EXPECT_TRUE(dialog->Borrowed);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Conversion"));
    EXPECT_EQ(dialog->ComboBox1->count(), context.userUnits->ParamCount() - 1);
    EXPECT_EQ(dialog->ComboBox1->itemText(0), QStringLiteral("Leistungsaufnahme"));
    EXPECT_EQ(dialog->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(dialog->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(dialog->ValueEdit1->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Typ"));
    EXPECT_EQ(dialog->Label2->text(), QStringLiteral("Wert"));
    EXPECT_EQ(dialog->Label3->text(), QStringLiteral("Maßeinheiten"));
}

TEST_F(UnitConversionTest, HundredDegreesCelsiusAre212Fahrenheit) {
    choose(TUserParams::TemperatureIndex, 1, 2);
    dialog->ValueEdit1->setText(QStringLiteral("100"));
    dialog->BitBtn1Click();
    EXPECT_EQ(dialog->ValueEdit2->text(), QStringLiteral("212.00"));
    // And back, with the comma of a German system; "." is still read.
    open(QLatin1Char(','));
    choose(TUserParams::TemperatureIndex, 1, 2);
    dialog->ValueEdit2->setText(QStringLiteral("32.0"));
    dialog->BitBtn2Click();
    EXPECT_EQ(dialog->ValueEdit1->text(), QStringLiteral("0,00"));
    // The user's temperature unit is unchanged: the dialog only selects in the set.
    EXPECT_EQ(context.userUnits->ParamUnit(TUserParams::TemperatureIndex), 1);
}

TEST_F(UnitConversionTest, FactorUnitsWithFiveSignificantDigits) {
    open(QLatin1Char(','));
    choose(TUserParams::CapacityIndex, 1, 3); // kW to kcal/h
    dialog->ValueEdit1->setText(QStringLiteral("1,5"));
    dialog->BitBtn1Click();
    EXPECT_EQ(dialog->ValueEdit2->text(), QStringLiteral("1289,8"));
}

TEST_F(UnitConversionTest, EnterConvertsOnlyFromTheLeftField) {
    choose(TUserParams::TemperatureIndex, 1, 2);
    dialog->ValueEdit1->setText(QStringLiteral("0"));
    pressEnter(dialog->ValueEdit1);
    EXPECT_EQ(dialog->ValueEdit2->text(), QStringLiteral("32.00"));
    dialog->ValueEdit2->setText(QStringLiteral("212"));
    pressEnter(dialog->ValueEdit2);
    EXPECT_EQ(dialog->ValueEdit1->text(), QStringLiteral("0"));
}

TEST_F(UnitConversionTest, BadAndEmptyValues) {
    choose(TUserParams::TemperatureIndex, 1, 1);
    dialog->ValueEdit1->setText(QStringLiteral("abc"));
    dialog->ValueEdit2->setText(QStringLiteral("7"));
    dialog->BitBtn1Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nicht als Zahl interpretierbar.")});
    EXPECT_EQ(dialog->ValueEdit2->text(), QStringLiteral("7"));
    dialog->ValueEdit1->clear();
    dialog->BitBtn1Click();
    EXPECT_EQ(dialog->ValueEdit1->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog->ValueEdit2->text(), QStringLiteral("0.00"));
}

TEST_F(UnitConversionTest, LoadsItsOwnUnitsWithoutTheUsersSet) {
    TUniCon2 own(nullptr, context.paths.unitsFile, messages, context.language, QLatin1Char('.'));
    own.FormActivate();
    EXPECT_FALSE(own.Borrowed);
    ASSERT_NE(own.Converter, nullptr);
    EXPECT_EQ(own.ComboBox1->count(), own.Converter->ParamCount() - 1);
}

TEST(TValueEditFormat, PrintfFormatsWithTheFieldsSeparator) {
    const QChar comma = QLatin1Char(',');
    EXPECT_EQ(TValueEdit::formatValue(QStringLiteral("%.2f"), 2.5, comma), QStringLiteral("2,50"));
    EXPECT_EQ(TValueEdit::formatValue(QStringLiteral("%.5g"), 123456.0, comma),
              QStringLiteral("1,2346e+05"));
    EXPECT_EQ(TValueEdit::formatValue(QStringLiteral("%g"), 0.0, comma), QStringLiteral("0"));
    // Anything that is not one floating conversion falls back to "%g".
    EXPECT_EQ(TValueEdit::formatValue(QStringLiteral("%s%s"), 1.5, comma), QStringLiteral("1,5"));
}

class OptionsTest : public DialogTest {
protected:
    std::unique_ptr<TOptionDlg> open() {
        auto dialog = std::make_unique<TOptionDlg>(context);
        dialog->FormActivate();
        return dialog;
    }
    static void choose(TOptionDlg& dialog, int param, int unit) {
        dialog.cbUni[static_cast<size_t>(param)]->setCurrentIndex(unit);
        dialog.cbUni8Click();
    }
};

TEST_F(OptionsTest, LabelsAndUnitBoxesFromTheUsersSet) {
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("&Einstellungen"));
    EXPECT_EQ(dialog->lbCapt[2]->text(), QStringLiteral("Adresse:"));
    EXPECT_EQ(dialog->GroupBox2->title(), QStringLiteral(" Programmeinstellungen "));
    EXPECT_EQ(dialog->lbUniCapt[6]->text(), QStringLiteral("Temperatur:"));
    EXPECT_EQ(dialog->cbUni[6]->currentIndex(), 1);
    EXPECT_EQ(dialog->cbUni[11], nullptr);
    EXPECT_TRUE(dialog->cbUni[9]->isHidden());
    EXPECT_EQ(dialog->rgUniBaseButtons->checkedId(), 0);
    EXPECT_FALSE(dialog->UnitsChanged);
    EXPECT_EQ(dialog->edFName->text(), QStringLiteral("Kryonvel"));
}

TEST_F(OptionsTest, UnitChoiceSwitchesTheBaseItem) {
    auto dialog = open();
    choose(*dialog, 6, 2);
    EXPECT_EQ(dialog->rgUniBaseButtons->checkedId(), 2);
    EXPECT_EQ(dialog->cbUni[6]->currentIndex(), 2); // the click on "own" changed nothing
    EXPECT_TRUE(dialog->UnitsChanged);
    // Setting every box to the imperial set switches to the imperial item.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14})
        dialog->cbUni[static_cast<size_t>(k)]->setCurrentIndex(dialog->ImperialUnits->ParamUnit(k));
    dialog->cbUni8Click();
    EXPECT_EQ(dialog->rgUniBaseButtons->checkedId(), 1);
    // The SI item puts every box back.
    dialog->rgUniBaseButtons->button(0)->click();
    EXPECT_EQ(dialog->cbUni[6]->currentIndex(), 1);
    EXPECT_EQ(dialog->MatchingUnitSet(), 0);
}

// Regression: coming back to the dialog (from the help window, a message box or another
// program) refilled it from the stored state, silently dropping what had been typed.
TEST_F(OptionsTest, BecomingActiveAgainKeepsUnconfirmedEdits) {
    auto dialog = open();
    choose(*dialog, 2, 3);
    dialog->Edit1->setText(QStringLiteral("Ann"));
    dialog->windowActivated();
    EXPECT_EQ(dialog->cbUni[2]->currentIndex(), 3);
    EXPECT_TRUE(dialog->UnitsChanged);
    EXPECT_TRUE(dialog->PersonalDataChanged);
    dialog->OKBtnClick();
    EXPECT_EQ(IniFile(context.paths.settingsFile).readString("PersData", "Name"),
              QStringLiteral("Ann"));
    EXPECT_EQ(context.userUnits->ParamUnit(TUserParams::CapacityIndex), 3);
}

TEST_F(OptionsTest, EditingOnlyTheDeliveryAddressRewritesTheWholeSection) {
    IniFile settings(context.paths.settingsFile);
    settings.writeString("PersData", "Name", "Ann");
    settings.writeString("PersData", "PostCode", "79100 Frosthausen");
    auto dialog = open();
    EXPECT_EQ(dialog->Memo1->toPlainText(), QStringLiteral("79100 Frosthausen"));
    dialog->Memo2->setPlainText(QStringLiteral("Dock 4\n"));
    dialog->OKBtnClick();
    const IniFile after(context.paths.settingsFile);
    EXPECT_EQ(after.readSection("PersData"),
              (QStringList{"Name", "Company", "Post1", "Delivery1", "Phone", "Fax", "EMail"}));
    EXPECT_EQ(after.readString("PersData", "Post1"), QStringLiteral("79100 Frosthausen"));
    EXPECT_EQ(after.readString("PersData", "Delivery1"), QStringLiteral("Dock 4"));
}

// Regression: personal data and units were written as one erase and a dozen single writes, so
// a failure half way left an incomplete section and the run went on as if all was stored.
TEST_F(OptionsTest, FailedWriteChangesNothingAndKeepsTheDialogOpen) {
    auto dialog = open();
    dialog->Edit1->setText(QStringLiteral("Ann"));
    dialog->rgUniBaseButtons->button(1)->click();
    const bool autoCalc = context.switches.autoCalc;
    dialog->cbAutoCalc->setChecked(!autoCalc);
    // A settings "file" that exists and is not write-protected, yet cannot be replaced.
    QFile::remove(context.paths.settingsFile);
    ASSERT_TRUE(QDir().mkdir(context.paths.settingsFile));
    EXPECT_FALSE(dialog->OKBtnClick());
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries().front().kind, MessageService::Kind::Error);
    EXPECT_TRUE(messages.texts().front().startsWith(QStringLiteral("IO-Fehler! ")));
    EXPECT_TRUE(messages.texts().front().contains(context.paths.settingsFile));
    EXPECT_EQ(context.userUnits->ParamUnit(TUserParams::TemperatureIndex), 1);
    EXPECT_EQ(context.switches.autoCalc, autoCalc);
}

TEST_F(OptionsTest, PersonalDataAndUnitsAreWrittenTogetherInPlace) {
    IniFile(context.paths.settingsFile)
        .apply(IniFile::Changes()
                   .writeString("PersData", "Title", "Dr.")
                   .writeString("PersData", "Delivery7", "Old dock"));
    const QStringList sections = IniFile(context.paths.settingsFile).sections();
    auto dialog = open();
    dialog->Edit1->setText(QStringLiteral("Ann"));
    dialog->Memo2->setPlainText(QStringLiteral("Dock 4"));
    dialog->rgUniBaseButtons->button(1)->click();
    ASSERT_TRUE(dialog->OKBtnClick());
    const IniFile after(context.paths.settingsFile);
    // Sections keep their places; keys the dialog does not show stay.
    EXPECT_EQ(after.sections(), sections);
    EXPECT_EQ(after.readSection("PersData"),
              (QStringList{"Name", "Company", "Delivery1", "Phone", "Fax", "EMail", "Title"}));
    EXPECT_EQ(after.readString("PersData", "Delivery1"), QStringLiteral("Dock 4"));
    EXPECT_EQ(after.readSection("Units"),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "12", "13", "14"}));
    EXPECT_EQ(after.readInteger("Units", "6", -1), 2);
}

TEST_F(OptionsTest, ReadOnlySettingsChangeOnlyTheRun) {
    QFile::setPermissions(context.paths.settingsFile, QFile::ReadOwner);
    const std::string before = folder.readSettings();
    auto dialog = open();
    dialog->Edit1->setText(QStringLiteral("Ann"));
    dialog->rgUniBaseButtons->button(1)->click();
    dialog->cbAutoCalc->setChecked(false);
    dialog->OKBtnClick();
    EXPECT_EQ(folder.readSettings(), before);
    EXPECT_EQ(context.userUnits->ParamUnit(TUserParams::TemperatureIndex), 2);
    EXPECT_FALSE(context.switches.autoCalc);
}

TEST_F(OptionsTest, MakerFieldsChangeTheProgramsDataAfterActivation) {
    auto dialog = std::make_unique<TOptionDlg>(context);
    dialog->edFName->setText(QStringLiteral("Before activation"));
    EXPECT_EQ(context.maker.name, QStringLiteral("Kryonvel"));
    dialog->FormActivate();
    dialog->edFAd1->setText(QStringLiteral("Street 9"));
    dialog->edFName->setText(QStringLiteral("Kryonvel GmbH"));
    EXPECT_EQ(context.maker.name, QStringLiteral("Kryonvel GmbH"));
    EXPECT_EQ(context.maker.address1, QStringLiteral("Street 9"));
    dialog->reject();
    EXPECT_EQ(context.maker.name, QStringLiteral("Kryonvel GmbH"));
}

TEST_F(OptionsTest, PromptModeShowsOnlyThePersonalPage) {
    auto dialog = std::make_unique<TOptionDlg>(context);
    dialog->setPromptMode(true);
    dialog->FormActivate();
    dialog->FormActivate();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog->PageControl1->isTabVisible(1));
    EXPECT_FALSE(dialog->PageControl1->isTabVisible(2));
    EXPECT_EQ(messages.entries().size(), 1); // once per opening
    EXPECT_EQ(messages.entries().front().kind, MessageService::Kind::Information);
}

} // namespace

namespace {

// A key as the window system delivers it: to the window, which hands it to its focus.
void press(QWidget& window, int key, const QString& text = {}) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }
}

void typeInto(QWidget& window, const QString& text) {
    for (QChar c : text)
        press(window, c.toUpper().unicode(), QString(c));
}

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != &window; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return QApplication::activeWindow() == &window;
}

// The widgets Tab visits from the focus on, as many as asked for.
QList<QWidget*> tabChain(QWidget& window, int steps) {
    QList<QWidget*> visited{QApplication::focusWidget()};
    for (int i = 1; i < steps; ++i) {
        press(window, Qt::Key_Tab);
        visited.append(QApplication::focusWidget());
    }
    return visited;
}

} // namespace

// Guards against the prompt opening with the focus on its tab bar, where the first typed
// characters were lost and every entry landed one field down.
TEST_F(OptionsTest, PromptTakesTypingInNameThenTabInCompany) {
    TOptionDlg dialog(context);
    dialog.setPromptMode(true);
    RunDialog(
        [&](QDialog& shown) {
            EXPECT_TRUE(showActive(shown));
            typeInto(shown, QStringLiteral("Kaelte Planung GmbH"));
            press(shown, Qt::Key_Tab);
            typeInto(shown, QStringLiteral("Hauptstr. 1"));
            return QDialog::Rejected;
        },
        dialog);
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("Kaelte Planung GmbH"));
    EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("Hauptstr. 1"));
}

TEST_F(OptionsTest, TabFollowsTheFieldsOfEachPageInVisualOrder) {
    struct Page {
        QWidget* TOptionDlg::*page;
        std::function<QList<QWidget*>(TOptionDlg&)> order;
    };
    const Page pages[] = {
        {&TOptionDlg::TabSheet1,
         [](TOptionDlg& d) {
             return QList<QWidget*>{d.Edit1, d.Edit2, d.Memo1, d.Memo2,     d.Edit3,
                                    d.Edit4, d.Edit5, d.OKBtn, d.CancelBtn, d.HelpBtn};
         }},
        {&TOptionDlg::TabSheet2,
         [](TOptionDlg& d) {
             QList<QWidget*> order{d.rgUniBaseButtons->checkedButton()};
             for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 12})
                 order.append(d.cbUni[static_cast<size_t>(k)]);
             return order;
         }},
        {&TOptionDlg::TabSheet3,
         [](TOptionDlg& d) {
             return QList<QWidget*>{d.cbAutoCalc, d.cbSaveForm, d.cbAutoInquiry, d.cbCompoundComp,
                                    d.edFName,    d.edFAd1,     d.edFAd2,        d.edFPhone,
                                    d.edFFax,     d.edFEMail};
         }},
    };
    for (const Page& page : pages) {
        TOptionDlg dialog(context);
        dialog.PageControl1->setCurrentWidget(dialog.*page.page);
        RunDialog(
            [&](QDialog& shown) {
                EXPECT_TRUE(showActive(shown));
                const QList<QWidget*> expected = page.order(dialog);
                EXPECT_EQ(tabChain(shown, static_cast<int>(expected.size())), expected);
                return QDialog::Rejected;
            },
            dialog);
    }
}
