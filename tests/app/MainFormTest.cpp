// The main window driven offscreen: start-up, first activation, exit, menus and commands.
#include "FakeSelectionWindow.h"
#include "ProgramFolder.h"
#include "app/TAboutBox.h"
#include "app/TMainForm.h"
#include "app/TOptionDlg.h"
#include "platform/IniFile.h"
#include "shell/HelpSystem.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"
#include "texts/Language.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>
#include <memory>

namespace {

using kvtest::FakeSelectionWindow;
using kvtest::MessageRecorder;
using kvtest::ProgramFolder;

const QString LfCr = QStringLiteral("\n\r");

class MainFormTest : public ::testing::Test {
protected:
    MainFormOptions options(QStringList arguments = {}) {
        MainFormOptions o;
        o.programFolder = folder.folder();
        o.arguments = std::move(arguments);
        o.messages = &messages;
        o.screen = QRect(0, 0, 1280, 1024);
        o.createSelectionWindow = [](ProductFamily family,
                                     ProgramContext& context) -> SelectionWindow* {
            return new FakeSelectionWindow(family, context);
        };
        o.runDialog = [this](QDialog& dialog) {
            dialogs.append(&dialog);
            return onDialog ? onDialog(dialog) : int(QDialog::Rejected);
        };
        o.openUrl = [this](const QUrl& url) {
            urls.append(url.toString());
            return true;
        };
        return o;
    }
    std::unique_ptr<TMainForm> start(MainFormOptions o) {
        auto frame = std::make_unique<TMainForm>(std::move(o));
        frame->FormActivate();
        return frame;
    }
    std::unique_ptr<TMainForm> start() { return start(options()); }
    static FakeSelectionWindow* fake(SelectionWindow* window) {
        return static_cast<FakeSelectionWindow*>(window);
    }
    QString missingFileText(const QString& path) const {
        return QStringLiteral("KRYONVEL-Auswahlprogramm") + LfCr +
               QStringLiteral("Schwerwiegender Fehler! Datei nicht gefunden:") + LfCr + path;
    }

    ProgramFolder folder;
    MessageRecorder messages;
    QList<QDialog*> dialogs;
    std::function<int(QDialog&)> onDialog;
    QStringList urls;
};

TEST_F(MainFormTest, StartsWithTheShippedSettingsSilently) {
    auto frame = start();
    EXPECT_TRUE(messages.texts().isEmpty())
        << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Kryonvel"));
    EXPECT_EQ(frame->StartAction(), 0);
    EXPECT_EQ(frame->File1->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(frame->www1->title(), QStringLiteral("&www"));
    EXPECT_TRUE(frame->languageItems[0]->isChecked());
    ASSERT_TRUE(frame->context().userUnits);
    EXPECT_EQ(frame->context().userUnits->ParamName(6), QStringLiteral("&Temperatur"));
    EXPECT_EQ(frame->context().descriptionTexts.at(1), QStringLiteral("LDesc 1"));
    EXPECT_EQ(frame->context().maker.name, QStringLiteral("Kryonvel Kältetechnik GmbH"));
    EXPECT_EQ(frame->context().help->helpFile(), folder.path("KryonvelD.hlp"));
    EXPECT_TRUE(dialogs.isEmpty()); // a first start opens nothing without the intro's choice
    EXPECT_TRUE(frame->selectionWindows().isEmpty());
}

TEST_F(MainFormTest, MissingSettingsFileIsReportedInGermanAndNeverCreated) {
    folder.remove("Kryonvel.ini");
    auto frame = start(options({QStringLiteral("2")}));
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(messages.entries().front().kind, MessageService::Kind::Error);
    EXPECT_EQ(messages.texts().front(), missingFileText(folder.settingsFile()));
    // The program goes on with the defaults (and the language of the command line).
    EXPECT_EQ(frame->File1->title(), QStringLiteral("&File"));
    EXPECT_TRUE(frame->context().switches.autoCalc);
    frame->FileExit1Execute();
    frame.reset();
    EXPECT_FALSE(QFile::exists(folder.settingsFile()));
}

TEST_F(MainFormTest, MissingUnitsFileEndsTheProgramWithoutWriting) {
    folder.remove("UNITS31.xxx");
    const std::string before = folder.readSettings();
    auto frame = std::make_unique<TMainForm>(options());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().front(), missingFileText(folder.path("UNITS31.xxx")) + LfCr +
                                            QStringLiteral("Programm wird beendet! "));
    EXPECT_EQ(frame->StartAction(), -1);
    frame->show();
    frame->FormActivate();
    EXPECT_FALSE(frame->isVisible());
    frame.reset();
    EXPECT_EQ(folder.readSettings(), before);
}

TEST_F(MainFormTest, LanguageNumberOnTheCommandLine) {
    int introShown = 0;
    MainFormOptions o = options({QStringLiteral("2")});
    o.introScreen = [&](ProgramContext&) {
        ++introShown;
        return 0;
    };
    auto frame = start(std::move(o));
    EXPECT_EQ(introShown, 1);
    EXPECT_EQ(frame->context().language, Language::English());
    EXPECT_EQ(frame->File1->title(), QStringLiteral("&File"));
    EXPECT_EQ(frame->www1->title(), QStringLiteral("We&b"));
    EXPECT_TRUE(frame->languageItems[1]->isChecked());
    EXPECT_EQ(frame->context().help->helpFile(), folder.path("KryonvelE.hlp"));
    EXPECT_EQ(frame->context().descriptionTexts.at(1), QStringLiteral("LDesc 2"));
}

TEST_F(MainFormTest, ProjectFileArgumentSkipsTheIntroAndAsksForPersonalDataFirst) {
    const QString project = folder.path("Projects.pfr");
    QFile(project).open(QIODevice::WriteOnly);
    int introShown = 0;
    MainFormOptions o = options({project});
    o.introScreen = [&](ProgramContext&) {
        ++introShown;
        return 1;
    };
    QStringList events;
    onDialog = [&](QDialog& dialog) {
        auto* prompt = qobject_cast<TOptionDlg*>(&dialog);
        events.append(prompt && prompt->promptMode() ? QStringLiteral("prompt")
                                                     : QStringLiteral("other"));
        dialog.show();
        QApplication::processEvents();
        return int(QDialog::Rejected);
    };
    auto frame = std::make_unique<TMainForm>(std::move(o));
    QObject::connect(frame.get(), &TMainForm::openProjectRequested,
                     [&](const QString& name) { events.append(name); });
    EXPECT_EQ(frame->StartAction(), 4);
    frame->FormActivate();
    EXPECT_EQ(introShown, 0);
    EXPECT_EQ(frame->context().language, Language::German());
    EXPECT_EQ(events, (QStringList{QStringLiteral("prompt"), project}));
    EXPECT_TRUE(messages.texts().contains(
        QStringLiteral("Bitte tragen Sie Ihre persönlichen Daten in das Formular ein.") + LfCr +
        QStringLiteral("Diese werden automatisch in künftige Anfragen an KRYONVEL eingefügt.")));
    // Only once: later activations act on nothing.
    frame->FormActivate();
    EXPECT_EQ(events.size(), 2);
    EXPECT_EQ(frame->StartAction(), 0);
}

TEST_F(MainFormTest, IntroChoiceOpensItsFamilyAfterThePrompt) {
    MainFormOptions o = options();
    o.introScreen = [](ProgramContext&) { return 1; };
    auto frame = start(std::move(o));
    ASSERT_EQ(dialogs.size(), 1); // the personal data prompt
    ASSERT_EQ(frame->selectionWindows().size(), 1);
    EXPECT_EQ(fake(frame->selectionWindows()[0])->title, QStringLiteral("Trennhaubenkompressor 1"));

    // With a name stored there is no prompt.
    IniFile(folder.settingsFile()).writeString("PersData", "Name", "Ann");
    dialogs.clear();
    MainFormOptions again = options();
    again.introScreen = [](ProgramContext&) { return 3; };
    auto second = start(std::move(again));
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(second->selectionWindows().size(), 1);
}

TEST_F(MainFormTest, PlacementOnTheRealWindow) {
    IniFile settings(folder.settingsFile());
    settings.writeInteger("Settings", "Left", 100);
    settings.writeInteger("Settings", "Top", 900);
    settings.writeInteger("Settings", "Width", 500);
    settings.writeInteger("Settings", "Height", 300);
    auto frame = std::make_unique<TMainForm>(options());
    EXPECT_EQ(frame->pos(), QPoint(100, 544));
    EXPECT_EQ(frame->size(), QSize(600, 480));
    EXPECT_FALSE(frame->windowState() & Qt::WindowMaximized);

    MainFormOptions small = options();
    small.screen = QRect(0, 0, 800, 600);
    auto maximised = std::make_unique<TMainForm>(std::move(small));
    EXPECT_TRUE(maximised->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(maximised->pos(), QPoint(0, 0));
}

TEST_F(MainFormTest, SaveItemsFollowTheOpenWindows) {
    auto frame = start();
    EXPECT_FALSE(frame->FileSaveItem->isEnabled());
    EXPECT_FALSE(frame->FileSaveAsItem->isEnabled());
    frame->Trennhaubenverdichter1->trigger();
    EXPECT_TRUE(frame->FileSaveItem->isEnabled());
    EXPECT_TRUE(frame->FileSaveAsItem->isEnabled());
    frame->FileCloseItem->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frame->UpdateSaveItems();
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(frame->FileSaveItem->isEnabled());
}

TEST_F(MainFormTest, FamilyCommandsOpenNothingWithoutSelectionWindows) {
    MainFormOptions o = options();
    o.createSelectionWindow = nullptr;
    auto frame = start(std::move(o));
    frame->Trennhaubenverdichter1->trigger();
    frame->ToolButtonSV->trigger();
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(frame->FileSaveItem->isEnabled());
}

TEST_F(MainFormTest, WindowsAreNumberedAndToolButtonsBringThemToTheFront) {
    auto frame = start();
    frame->Trennhaubenverdichter1->trigger();
    frame->Trennhaubenverdichter1->trigger();
    frame->Schraubenverdichter1->trigger();
    QList<SelectionWindow*> windows = frame->selectionWindows();
    ASSERT_EQ(windows.size(), 3);
    EXPECT_EQ(fake(windows[0])->title, QStringLiteral("Trennhaubenkompressor 1"));
    EXPECT_EQ(fake(windows[1])->title, QStringLiteral("Trennhaubenkompressor 2"));
    EXPECT_EQ(fake(windows[1])->windowNumber, 2);
    EXPECT_EQ(fake(windows[2])->title, QStringLiteral("Schraubenkompressor 1"));
    EXPECT_EQ(frame->activeSelectionWindow(), windows[2]);

    frame->ToolButtonTHV->trigger();
    EXPECT_EQ(frame->selectionWindows().size(), 3);
    EXPECT_EQ(frame->activeSelectionWindow(), windows[1]); // the last one opened
    frame->ToolButtonTHV->trigger();
    EXPECT_EQ(frame->selectionWindows().size(), 3);

    // Closing the first leaves one open; the next is numbered from the counter again.
    frame->mdiArea()->subWindowList(QMdiArea::CreationOrder)[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->context().openWindows[1], 1);
    frame->Trennhaubenverdichter1->trigger();
    EXPECT_EQ(fake(frame->selectionWindows().back())->title,
              QStringLiteral("Trennhaubenkompressor 2"));

    // A family without a window opens one, in the language of the moment.
    frame->mnLanguage1Click(2);
    frame->ToolButtonVflS->trigger();
    EXPECT_EQ(fake(frame->selectionWindows().back())->title, QStringLiteral("Condensing Unit 1"));
}

TEST_F(MainFormTest, PrintAndHelpGoToTheActiveSelectionWindow) {
    auto frame = start();
    frame->FilePrintItem->trigger(); // nothing open: nothing happens
    frame->Help2->trigger();
    frame->Schraubenverdichter1->trigger();
    frame->FilePrintItem->trigger();
    frame->Help2->trigger();
    auto* window = fake(frame->activeSelectionWindow());
    EXPECT_EQ(window->printed, 1);
    EXPECT_EQ(window->helpShown, 1);
}

// Edit > Copy copies a selected text as before; without one, the result table of the window in
// front, which a spreadsheet pastes into cells.
TEST_F(MainFormTest, CopyTakesTheSelectedTextOrElseTheFrontWindowsResultTable) {
    auto frame = start();
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->Trennhaubenverdichter1->trigger();
    frame->Verfluessigungssatz1->trigger();
    auto* front = fake(frame->activeSelectionWindow());
    front->model = QStringLiteral("VS-4");
    front->Calculate();
    auto* field = new QLineEdit(QStringLiteral("12,5 kW"), front);
    field->show();
    field->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());

    QApplication::clipboard()->clear();
    frame->CopyItem->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("\tVS-4\nResult\t%1\n").arg(front->result));
    field->setSelection(0, 4);
    frame->CopyItem->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12,5"));
}

TEST_F(MainFormTest, LanguageSwitchRelabelsTheFrameAndItsWindows) {
    auto frame = start();
    frame->Trennhaubenverdichter1->trigger();
    auto* window = fake(frame->activeSelectionWindow());
    const int before = window->textsApplied;

    frame->languageItems[1]->trigger();
    EXPECT_EQ(frame->context().language, Language::English());
    EXPECT_EQ(frame->File1->title(), QStringLiteral("&File"));
    EXPECT_EQ(frame->Trennhaubenverdichter1->text(), QStringLiteral("Separating &Hood Compressor"));
    EXPECT_EQ(frame->FileOpenItem->statusTip(), QStringLiteral("Open an existing file"));
    EXPECT_EQ(frame->CutItem->toolTip(), QStringLiteral("Cut"));
    EXPECT_EQ(frame->www1->title(), QStringLiteral("We&b"));
    EXPECT_EQ(frame->context().descriptionTexts.at(1), QStringLiteral("LDesc 2"));
    EXPECT_EQ(frame->context().help->helpFile(), folder.path("KryonvelE.hlp"));
    EXPECT_EQ(window->textsApplied, before + 1);

    frame->languageItems[2]->trigger();
    EXPECT_EQ(frame->File1->title(), QStringLiteral("&Fichier"));
    EXPECT_EQ(frame->www1->title(), QStringLiteral("&www"));
    EXPECT_TRUE(frame->languageItems[2]->isChecked());
    EXPECT_FALSE(frame->languageItems[1]->isChecked());
    // The current keeps its German name in every language.
    EXPECT_EQ(frame->context().userUnits->ParamName(11), QStringLiteral("Stromaufnahme"));
    EXPECT_NE(frame->context().userUnits->ParamName(6), QStringLiteral("&Temperatur"));

    frame.reset();
    EXPECT_EQ(IniFile(folder.settingsFile()).readInteger("Settings", "Language", 0), 3);
}

TEST_F(MainFormTest, OptionsOkStoresAndConvertsCancelLeavesEverything) {
    auto frame = start();
    frame->Trennhaubenverdichter1->trigger();
    auto* window = fake(frame->activeSelectionWindow());
    const std::string before = folder.readSettings();

    const auto edit = [](TOptionDlg& dlg) {
        dlg.show();
        dlg.Edit1->setText(QStringLiteral("Ann Planner"));
        dlg.Memo2->setPlainText(QStringLiteral("Dock 4\nGate 2"));
        dlg.rgUniBaseButtons->button(1)->click(); // imperial
        dlg.cbSaveForm->setChecked(true);
        dlg.cbCompoundComp->setChecked(false);
    };
    onDialog = [&](QDialog& dialog) {
        auto& dlg = dynamic_cast<TOptionDlg&>(dialog);
        edit(dlg);
        return int(QDialog::Rejected);
    };
    frame->Settings1->trigger();
    EXPECT_EQ(folder.readSettings(), before);
    EXPECT_FALSE(frame->SaveForm());
    EXPECT_TRUE(frame->context().switches.compound);
    EXPECT_EQ(frame->context().userUnits->ParamUnit(6), 1);
    EXPECT_EQ(window->unitsApplied, 0);

    onDialog = [&](QDialog& dialog) {
        auto& dlg = dynamic_cast<TOptionDlg&>(dialog);
        EXPECT_EQ(dlg.PageControl1->currentWidget(), dlg.TabSheet2);
        edit(dlg);
        dlg.OKBtn->click();
        return dlg.result();
    };
    frame->UnitsFestlegen1->trigger();
    EXPECT_TRUE(frame->SaveForm());
    EXPECT_FALSE(frame->context().switches.compound);
    EXPECT_EQ(frame->context().userUnits->ParamUnit(6), 2);
    EXPECT_EQ(window->unitsApplied, 1);
    EXPECT_EQ(window->oldTemperatureUnit, 1);
    EXPECT_EQ(window->newTemperatureUnit, 2);
    EXPECT_EQ(window->compoundRefreshed, 1);

    const IniFile settings(folder.settingsFile());
    EXPECT_EQ(settings.readString("PersData", "Name"), QStringLiteral("Ann Planner"));
    EXPECT_EQ(settings.readString("PersData", "Delivery2"), QStringLiteral("Gate 2"));
    EXPECT_EQ(settings.readSection("Units"),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "12", "13", "14"}));
    EXPECT_EQ(settings.readInteger("Units", "6", -1), 2);
    EXPECT_EQ(settings.readInteger("Units", "2", -1), 8);

    // OK without any edit writes nothing.
    const std::string afterOk = folder.readSettings();
    onDialog = [](QDialog& dialog) {
        dialog.show();
        dynamic_cast<TOptionDlg&>(dialog).OKBtn->click();
        return dialog.result();
    };
    frame->Settings1->trigger();
    EXPECT_EQ(folder.readSettings(), afterOk);
}

TEST_F(MainFormTest, ImperialChoiceComesBackUserDefinedAfterARestart) {
    onDialog = [](QDialog& dialog) {
        auto& dlg = dynamic_cast<TOptionDlg&>(dialog);
        dlg.show();
        dlg.rgUniBaseButtons->button(1)->click();
        dlg.OKBtn->click();
        return dlg.result();
    };
    start()->UnitsFestlegen1->trigger();

    int shown = -1;
    onDialog = [&](QDialog& dialog) {
        auto& dlg = dynamic_cast<TOptionDlg&>(dialog);
        dlg.show();
        shown = dlg.rgUniBaseButtons->checkedId();
        return int(QDialog::Rejected);
    };
    auto frame = start();
    frame->UnitsFestlegen1->trigger();
    // Mass, volume and length are stored but not read back: they return as SI units.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(frame->context().userUnits->ParamUnit(6), 2);
}

TEST_F(MainFormTest, ExitStoresThePlaceOnlyThroughFileExit) {
    IniFile settings(folder.settingsFile());
    settings.writeBool("Settings", "SaveForm", true);
    settings.writeBool("Settings", "AutoCalc", false);
    auto frame = start();
    frame->move(120, 80);
    frame->resize(900, 700);
    frame->close(); // the title bar: no place stored
    frame.reset();
    IniFile after(folder.settingsFile());
    EXPECT_EQ(after.readInteger("Settings", "Left", -1), 0);
    EXPECT_FALSE(after.readBool("Settings", "AutoCalc", true));
    EXPECT_EQ(after.readInteger("Settings", "Language", 0), 1);

    frame = start();
    frame->move(120, 80);
    frame->resize(900, 700);
    frame->FileExit1Execute();
    frame.reset();
    after.reload();
    EXPECT_EQ(after.readInteger("Settings", "Left", -1), 120);
    EXPECT_EQ(after.readInteger("Settings", "Top", -1), 80);
    EXPECT_EQ(after.readInteger("Settings", "Width", -1), 900);
    EXPECT_EQ(after.readInteger("Settings", "Height", -1), 700);
    EXPECT_TRUE(after.readBool("Settings", "SaveForm", false));
}

TEST_F(MainFormTest, WebPagesAndTheUpdateProgram) {
    auto frame = start();
    frame->KRYONVELHomepage1->trigger();
    frame->Spareparts1->trigger();
    EXPECT_EQ(urls, (QStringList{QStringLiteral("http://www.kryonvel.example/"),
                                 QStringLiteral("http://www.kryonvel.example/parts/")}));

    frame->KRYONVELUpdate1->trigger();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Datei nicht gefunden: KUpdate.exe")});

    QFile(folder.path("KUpdate")).open(QIODevice::WriteOnly);
    bool startResult = true;
    QStringList started;
    MainFormOptions o = options();
    o.startProgram = [&](const QString& program, const QString&) {
        started.append(program);
        return startResult;
    };
    messages.clear();
    auto second = start(std::move(o));
    second->KRYONVELUpdate1->trigger();
    EXPECT_EQ(started, QStringList{folder.path("KUpdate")});
    EXPECT_TRUE(messages.texts().isEmpty());
    startResult = false;
    second->KRYONVELUpdate1->trigger();
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(MainFormTest, WindowMenuAndArrangement) {
    auto frame = start();
    frame->resize(1000, 800);
    frame->show();
    frame->Trennhaubenverdichter1->trigger();
    frame->Verfluessigungssatz1->trigger();
    emit frame->Window1->aboutToShow();
    QStringList captions;
    for (QAction* action : frame->Window1->actions())
        captions.append(action->text());
    EXPECT_TRUE(captions.contains(QStringLiteral("&1 Trennhaubenkompressor 1")));
    EXPECT_TRUE(captions.contains(QStringLiteral("&2 Verflüssigungssatz 1")));

    frame->WindowTileItem2->trigger(); // side by side
    const QList<QMdiSubWindow*> subs = frame->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    EXPECT_FALSE(subs[0]->isMaximized());
    EXPECT_EQ(subs[0]->geometry().top(), subs[1]->geometry().top());
    EXPECT_LT(subs[0]->geometry().right(), subs[1]->geometry().left());
    frame->WindowMinimizeItem->trigger();
    EXPECT_TRUE(subs[0]->isMinimized() && subs[1]->isMinimized());
}

TEST_F(MainFormTest, AboutBoxAndPrinterSetupAreModalDialogs) {
    auto frame = start();
    QStringList seen;
    onDialog = [&](QDialog& dialog) {
        if (auto* about = qobject_cast<TAboutBox*>(&dialog)) {
            seen.append(about->Version->text());
            EXPECT_TRUE(about->Copyright->text().contains(QStringLiteral("Demonstrationsdaten")));
        }
        // Page set-up on a system printer, the print dialog when printing goes into PDF files.
        if (qobject_cast<QPageSetupDialog*>(&dialog) || qobject_cast<QPrintDialog*>(&dialog))
            seen.append(QStringLiteral("printer"));
        return int(QDialog::Rejected);
    };
    frame->HelpAboutItem->trigger();
    frame->PrinterSetup1->trigger();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Version: 1.1.0"), QStringLiteral("printer")}));
}

TEST_F(MainFormTest, HelpShowsTheTopicOfTheLanguage) {
    auto frame = start();
    frame->UseHelp1->trigger();
    HelpWindow* help = frame->context().help->window();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->currentFile(), folder.path("KryonvelD.hlp"));
    EXPECT_EQ(help->currentTopic(), 1);
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Einstellungen")));

    frame->mnLanguage1Click(3);
    frame->context().help->showTopic(30000);
    EXPECT_EQ(help->currentFile(), folder.path("KryonvelF.hlp"));
    EXPECT_EQ(help->currentTopic(), 30000);

    folder.remove("KryonvelE.hlp");
    frame->mnLanguage1Click(2);
    messages.clear();
    frame->UseHelp1->trigger();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Error! File not found: KryonvelD.hlp")});
}

} // namespace

// Guards against Qt's own dialogs and buttons speaking English inside the German program.
TEST_F(MainFormTest, QtsOwnTextsFollowTheLanguage) {
    const QString german =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFileInfo::exists(german))
        GTEST_SKIP() << "Qt's translations are not installed";
    auto frame = start();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    frame->languageItems[2]->trigger(); // French
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    frame->languageItems[1]->trigger(); // English: Qt's own texts
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}
