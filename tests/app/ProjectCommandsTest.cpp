// The project file commands of the main window with stand-in selection windows: Save, Save as,
// Open, and the open of a project named on the command line.
#include "FakeSelectionWindow.h"
#include "ProgramFolder.h"
#include "app/TMainForm.h"
#include "inquiry/TCustDlg.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "project/ProjectFile.h"
#include "project/ProjectRecord.h"
#include "support/FileContents.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "texts/Language.h"
#include "units/UnitSets.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QtEndian>

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

using kvtest::FakeSelectionWindow;

double doubleAt(const QByteArray& bytes, int offset) {
    double value = 0;
    const quint64 raw = qFromLittleEndian<quint64>(bytes.constData() + offset);
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

class ProjectCommandsTest : public ::testing::Test {
protected:
    std::unique_ptr<TMainForm> start(QStringList arguments = {}) {
        MainFormOptions o;
        o.programFolder = folder.folder();
        o.arguments = std::move(arguments);
        o.messages = &messages;
        o.screen = QRect(0, 0, 1280, 1024);
        o.createSelectionWindow = [](ProductFamily family,
                                     ProgramContext& context) -> SelectionWindow* {
            return new FakeSelectionWindow(family, context);
        };
        o.runDialog = [this](QDialog& dialog) { return answer(dialog); };
        auto frame = std::make_unique<TMainForm>(std::move(o));
        frame->FormActivate();
        return frame;
    }

    // File dialogs get the next name of `fileAnswers` (Cancel when there is none); the project
    // dialog is answered with `projectDialogAnswer`; anything else is cancelled.
    int answer(QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            fileDialogs.append({files->acceptMode(), files->directory().absolutePath(),
                                files->nameFilters(),
                                files->testOption(QFileDialog::DontConfirmOverwrite)});
            if (fileAnswers.isEmpty())
                return QDialog::Rejected;
            files->selectFile(fileAnswers.takeFirst());
            return QDialog::Accepted;
        }
        if (auto* project = qobject_cast<TCustDlg*>(&dialog)) {
            projectDialogs.append({project->lbFile->text(), project->btnSave->isHidden()});
            return projectDialogAnswer;
        }
        return QDialog::Rejected;
    }

    QString path(const std::string& name) const {
        return QString::fromStdString(dir.file(name).string());
    }
    static FakeSelectionWindow* fake(SelectionWindow* window) {
        return static_cast<FakeSelectionWindow*>(window);
    }
    void writeProject(const QString& file, int family, const QString& model,
                      int extraRecords = 0) const {
        ProjectRecord record;
        record.ProductFamily = family;
        record.Model = model;
        record.EvapTemp = -25.0;
        QByteArray bytes = record.toBytes();
        ProjectRecord other;
        other.ProductFamily = 2;
        other.Model = QStringLiteral("second record");
        for (int i = 0; i < extraRecords; ++i)
            bytes += other.toBytes();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    struct FileDialogSeen {
        QFileDialog::AcceptMode mode;
        QString folder;
        QStringList filters;
        bool noOverwriteQuestion;
    };
    struct ProjectDialogSeen {
        QString file;
        bool saveHidden;
    };

    kvtest::ProgramFolder folder;
    kvtest::TempDir dir;
    kvtest::MessageRecorder messages;
    QStringList fileAnswers;
    int projectDialogAnswer = QDialog::Accepted;
    QList<FileDialogSeen> fileDialogs;
    QList<ProjectDialogSeen> projectDialogs;
};

} // namespace

// The main road: degrees Fahrenheit entered, stored in degrees Celsius, shown again in
// Fahrenheit in a new, locked window that has recalculated.
TEST_F(ProjectCommandsTest, SavedProjectReopensIntoANewLockedWindowWithTheSameInputs) {
    auto frame = start();
    SetImperialUnits(frame->context().userUnits, folder.path("UNITS31.xxx"));
    frame->Trennhaubenverdichter1Click();
    auto* first = fake(frame->activeSelectionWindow());
    first->model = QStringLiteral("KH-12");
    first->evapTemp = 14.0; // °F
    first->capacity = 2.0;  // in the imperial capacity unit
    first->Calculate();

    fileAnswers = {path("Test")};
    frame->FileSaveAsItem->trigger();
    const QString saved = path("Test.pfr");
    EXPECT_EQ(first->ProjectFileName(), saved);
    const QByteArray bytes = kvtest::fileBytes(saved);
    // The record, and after it the trailer that readers of the record alone skip.
    ASSERT_GT(bytes.size(), ProjectRecord::Size);
    EXPECT_EQ(bytes.mid(ProjectRecord::Size, 4), QByteArrayLiteral("KVPX"));
    EXPECT_NEAR(doubleAt(bytes, 2712), -10.0, 1e-9); // evaporating temperature in °C

    fileAnswers = {saved};
    frame->FileOpenItem->trigger();
    ASSERT_EQ(projectDialogs.size(), 1);
    EXPECT_TRUE(projectDialogs[0].saveHidden);
    EXPECT_EQ(projectDialogs[0].file, QDir::toNativeSeparators(saved));

    const QList<SelectionWindow*> windows = frame->selectionWindows();
    ASSERT_EQ(windows.size(), 2);
    auto* reopened = fake(windows[1]);
    EXPECT_EQ(frame->activeSelectionWindow(), reopened);
    EXPECT_EQ(reopened->model, QStringLiteral("KH-12"));
    EXPECT_NEAR(reopened->evapTemp, 14.0, 1e-9);
    EXPECT_NEAR(reopened->capacity, 2.0, 1e-9);
    EXPECT_EQ(reopened->calculated, 1);
    EXPECT_DOUBLE_EQ(reopened->result, first->result);
    EXPECT_TRUE(reopened->inputsLocked);
    EXPECT_EQ(reopened->ProjectFileName(), saved);
    EXPECT_EQ(reopened->windowTitle(), QStringLiteral("Trennhaubenkompressor 2 / Test.pfr"));
    EXPECT_EQ(reopened->inputCaption.text(), QStringLiteral("Test.pfr"));
    EXPECT_EQ(reopened->inputCaption.palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(first->inputsLocked);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(ProjectCommandsTest, SaveAsAppendsPfrUnlessTheNameContainsItAndOverwritesWithoutAsking) {
    auto frame = start();
    frame->Schraubenverdichter1Click();
    auto* window = fake(frame->activeSelectionWindow());
    for (const auto& [typed, written] :
         {std::pair{"Test", "Test.pfr"}, {"A.PFR.bak", "A.PFR.bak"}, {"Test", "Test.pfr"}}) {
        fileAnswers = {path(typed)};
        frame->FileSaveAsItemClick();
        EXPECT_EQ(window->ProjectFileName(), path(written));
        EXPECT_GT(QFile(path(written)).size(), ProjectRecord::Size) << written;
    }
    EXPECT_FALSE(QFile::exists(path("A.PFR.bak.pfr")));
    ASSERT_EQ(fileDialogs.size(), 3);
    EXPECT_EQ(fileDialogs[0].mode, QFileDialog::AcceptSave);
    EXPECT_EQ(fileDialogs[0].filters, QStringList{QStringLiteral("Kryonvel project (*.pfr)")});
    EXPECT_TRUE(fileDialogs[0].noOverwriteQuestion);
    // The next dialog starts in the folder of the window's project file.
    EXPECT_EQ(fileDialogs[1].folder, QString::fromStdString(dir.str()));
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(ProjectCommandsTest, SaveWritesBackToTheProjectFileWithoutADialog) {
    auto frame = start();
    // Nothing open: nothing to save, no dialog.
    frame->FileSaveItemClick();
    frame->FileSaveAsItemClick();
    EXPECT_TRUE(fileDialogs.isEmpty());

    frame->Trennhaubenverdichter1Click();
    auto* window = fake(frame->activeSelectionWindow());
    fileAnswers = {path("Kunde")};
    frame->FileSaveItem->trigger(); // no file yet: asks like Save as
    ASSERT_EQ(fileDialogs.size(), 1);
    window->model = QStringLiteral("changed");
    frame->FileSaveItem->trigger();
    EXPECT_EQ(fileDialogs.size(), 1);
    TCustomerSettings read(nullptr, Language::German());
    ASSERT_TRUE(ReadProjectFile(path("Kunde.pfr"), read));
    EXPECT_EQ(read.Record().Model, QStringLiteral("changed"));
    EXPECT_EQ(read.Record().ProductFamily, 1);
}

TEST_F(ProjectCommandsTest, WriteFailureShowsTheReasonAndKeepsTheNewName) {
    auto frame = start();
    frame->Trennhaubenverdichter1Click();
    auto* window = fake(frame->activeSelectionWindow());
    const QString target = path("missing-folder/P");
    frame->SaveProject(target);
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, MessageService::Kind::Error);
    const QString text = messages.entries()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("IO-Fehler! "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(target + QStringLiteral(".pfr"))));
    EXPECT_EQ(window->ProjectFileName(), target + QStringLiteral(".pfr"));

    // A write-protected project is not replaced.
    messages.clear();
    const QString locked = path("locked.pfr");
    writeProject(locked, 1, QStringLiteral("kept"));
    ASSERT_TRUE(FileSystem::setReadOnly(locked, true));
    frame->SaveProject(locked);
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_TRUE(messages.entries()[0].text.contains(QStringLiteral("write-protected")));
    TCustomerSettings read(nullptr, Language::German());
    ASSERT_TRUE(ReadProjectFile(locked, read));
    EXPECT_EQ(read.Record().Model, QStringLiteral("kept"));
}

// A file of two records opens its first; a condensing unit project opens a new condensing unit
// window even when one is open already.
TEST_F(ProjectCommandsTest, OpenTakesTheFirstRecordIntoANewWindowOfItsFamily) {
    auto frame = start();
    frame->Verfluessigungssatz1Click();
    const QString file = path("two.pfr");
    writeProject(file, 3, QStringLiteral("VS-4"), 1);
    ASSERT_EQ(QFile(file).size(), 8704);

    frame->OpenProject(file);
    const QList<SelectionWindow*> windows = frame->selectionWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[1]->family(), ProductFamily::CondensingUnit);
    EXPECT_EQ(frame->activeSelectionWindow(), windows[1]);
    EXPECT_EQ(fake(windows[1])->model, QStringLiteral("VS-4"));
    EXPECT_NEAR(fake(windows[1])->evapTemp, -25.0, 1e-12);
    EXPECT_EQ(frame->context().openWindows[3], 2);
}

// Guards against projects that opened nothing without a word: a file that cannot be read, is too
// short or names no family of this program says so and opens no dialog and no window.
TEST_F(ProjectCommandsTest, UnreadableShortAndUnknownFamilyFilesSaySoAndOpenNothing) {
    auto frame = start();
    writeProject(path("short.pfr"), 1, QStringLiteral("x"));
    QFile::resize(path("short.pfr"), ProjectRecord::Size - 1);
    writeProject(path("family7.pfr"), 7, QStringLiteral("x"));
    writeProject(path("ok.pfr"), 2, QStringLiteral("x"));

    frame->OpenProject(path("none.pfr"));
    frame->OpenProject(path("short.pfr"));
    frame->OpenProject(path("family7.pfr"));
    EXPECT_TRUE(projectDialogs.isEmpty());
    const QStringList expected = {
        QStringLiteral("Die Datei %1 kann nicht gelesen werden; es wird nichts geöffnet.")
            .arg(QDir::toNativeSeparators(path("none.pfr"))),
        QStringLiteral("Die Datei %1 ist kürzer als ein Projekt (4351 von 4352 Bytes); es wird "
                       "nichts geöffnet.")
            .arg(QDir::toNativeSeparators(path("short.pfr"))),
        QStringLiteral("Die Datei %1 nennt die Produktfamilie 7, die dieses Programm nicht kennt; "
                       "es wird nichts geöffnet.")
            .arg(QDir::toNativeSeparators(path("family7.pfr")))};
    EXPECT_EQ(messages.texts(), expected);
    for (const auto& entry : messages.entries())
        EXPECT_EQ(entry.kind, MessageService::Kind::Error);

    projectDialogAnswer = QDialog::Rejected;
    frame->OpenProject(path("ok.pfr"));
    EXPECT_EQ(projectDialogs.size(), 1);
    EXPECT_TRUE(frame->selectionWindows().isEmpty());
    EXPECT_EQ(messages.entries().size(), 3);

    // Cancel in the open dialog opens nothing either.
    frame->FileOpen1Execute();
    EXPECT_EQ(projectDialogs.size(), 1);
}

TEST_F(ProjectCommandsTest, OpenDialogStartsInTheFolderOfTheLastChosenFile) {
    ASSERT_TRUE(QDir().mkpath(folder.path("Projects")));
    auto frame = start();
    writeProject(path("a.pfr"), 2, QStringLiteral("x"));
    projectDialogAnswer = QDialog::Rejected;
    fileAnswers = {path("a.pfr")};
    frame->FileOpen1Execute();
    frame->FileOpen1Execute();
    ASSERT_EQ(fileDialogs.size(), 2);
    EXPECT_EQ(fileDialogs[0].mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(fileDialogs[0].folder, QDir(folder.path("Projects")).absolutePath());
    EXPECT_EQ(fileDialogs[1].folder, QString::fromStdString(dir.str()));
    EXPECT_EQ(projectDialogs.size(), 1);
}

TEST_F(ProjectCommandsTest, ProjectNamedOnTheCommandLineOpensAtTheFirstActivation) {
    const QString file = path("start.pfr");
    writeProject(file, 2, QStringLiteral("SV-1"));
    auto frame = start({file});
    ASSERT_EQ(frame->selectionWindows().size(), 1);
    auto* window = fake(frame->selectionWindows()[0]);
    EXPECT_EQ(window->family(), ProductFamily::Screw);
    EXPECT_EQ(window->model, QStringLiteral("SV-1"));
    EXPECT_TRUE(window->inputsLocked);
    EXPECT_TRUE(frame->FileSaveItem->isEnabled());
}

// The File menu offers the four projects last opened or saved, newest first, after a restart too.
TEST_F(ProjectCommandsTest, RecentProjectsKeepTheFourLastOpenedOrSavedNewestFirst) {
    QStringList saved;
    {
        auto frame = start();
        frame->Trennhaubenverdichter1Click();
        auto* window = fake(frame->activeSelectionWindow());
        for (int i = 1; i <= 5; ++i) {
            window->model = QStringLiteral("M%1").arg(i);
            frame->SaveProject(path("P" + std::to_string(i)));
            saved.append(path("P" + std::to_string(i)) + QStringLiteral(".pfr"));
        }
        frame->OpenProject(saved[1]); // opened again: back in front
        // Saved twice: in the list once.
        frame->SaveProject(saved[1]);
        const QStringList expected = {saved[1], saved[4], saved[3], saved[2]};
        EXPECT_EQ(frame->recentProjects(), expected);
    }
    const IniFile settings(folder.settingsFile());
    EXPECT_EQ(settings.readSection(QStringLiteral("RecentProjects")),
              (QStringList{"File1", "File2", "File3", "File4"}));
    EXPECT_EQ(settings.readString(QStringLiteral("RecentProjects"), QStringLiteral("File1")),
              saved[1]);

    auto frame = start();
    const auto& items = frame->recentProjectItems;
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_TRUE(items[i]->isVisible()) << i;
    EXPECT_EQ(items[0]->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(saved[1]));
    EXPECT_TRUE(frame->File1->actions().indexOf(items[3]) <
                frame->File1->actions().indexOf(frame->FileExitItem));
    items[2]->trigger();
    ASSERT_EQ(frame->selectionWindows().size(), 1);
    EXPECT_EQ(fake(frame->activeSelectionWindow())->model, QStringLiteral("M4"));
    EXPECT_EQ(frame->recentProjects().value(0), saved[3]);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// Guards against a recent project that was deleted meanwhile staying in the menu: choosing it
// says so, opens nothing and drops it from the list and the settings file.
TEST_F(ProjectCommandsTest, RecentProjectThatIsGoneIsDroppedWithAMessage) {
    const QString kept = path("kept.pfr");
    const QString gone = path("gone.pfr");
    writeProject(kept, 2, QStringLiteral("SV-1"));
    {
        IniFile settings(folder.settingsFile());
        ASSERT_TRUE(settings.apply(
            IniFile::Changes()
                .writeString(QStringLiteral("RecentProjects"), QStringLiteral("File1"), gone)
                .writeString(QStringLiteral("RecentProjects"), QStringLiteral("File2"), kept)));
    }
    auto frame = start();
    EXPECT_EQ(frame->recentProjects(), (QStringList{gone, kept}));
    EXPECT_FALSE(frame->recentProjectItems[2]->isVisible());
    frame->recentProjectItems[0]->trigger();
    EXPECT_TRUE(frame->selectionWindows().isEmpty());
    EXPECT_TRUE(projectDialogs.isEmpty());
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.texts()[0],
              QStringLiteral("Die Projektdatei „%1“ gibt es nicht mehr. Sie wird aus der Liste "
                             "der zuletzt verwendeten Projekte entfernt.")
                  .arg(QDir::toNativeSeparators(gone)));
    EXPECT_EQ(frame->recentProjects(), QStringList{kept});
    EXPECT_EQ(frame->recentProjectItems[0]->text(),
              QStringLiteral("&1 ") + QDir::toNativeSeparators(kept));
    EXPECT_FALSE(frame->recentProjectItems[1]->isVisible());
    EXPECT_EQ(RecentProjects::read(IniFile(folder.settingsFile())), QStringList{kept});
}
