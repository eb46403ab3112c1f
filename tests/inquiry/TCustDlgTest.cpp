// The project dialog driven offscreen: its listing, date and comment, and Save.
#include "inquiry/TCustDlg.h"

#include "TestConfig.h"
#include "platform/DelphiDateTime.h"
#include "platform/NumberFormat.h"
#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "texts/Language.h"
#include "units/UnitSets.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

class TCustDlgTest : public ::testing::Test {
protected:
    TCustDlgTest() {
        SetSIUnits(units, QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx"));
        settings = std::make_unique<TCustomerSettings>(units.get(), Language::German());
        dialog = std::make_unique<TCustDlg>(*settings, messages, Language::German());
        dialog->SetDialogRunner([this](QDialog& d) {
            auto* files = qobject_cast<QFileDialog*>(&d);
            if (!files)
                return int(QDialog::Rejected);
            seenFolder = files->directory().absolutePath();
            seenFilters = files->nameFilters();
            seenConfirm = !files->testOption(QFileDialog::DontConfirmOverwrite);
            if (typed.isEmpty())
                return int(QDialog::Rejected);
            files->selectFile(typed);
            return int(QDialog::Accepted);
        });
    }

    QString path(const std::string& name) const {
        return QString::fromStdString(dir.file(name).string());
    }
    QString cell(int row, int column) const {
        const QTableWidgetItem* item = dialog->sgProject->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    std::unique_ptr<TUserParams> units;
    std::unique_ptr<TCustomerSettings> settings;
    kvtest::MessageRecorder messages;
    std::unique_ptr<TCustDlg> dialog;
    kvtest::TempDir dir;
    QString typed;
    QString seenFolder;
    QStringList seenFilters;
    bool seenConfirm = false;
};

} // namespace

TEST_F(TCustDlgTest, ShowsDateListingAndCommentWhenActivated) {
    settings->Record().Created = DelphiDateTime::fromDateTime(QDateTime(QDate(2024, 3, 7), {}));
    settings->Record().Comment = QStringLiteral("Bitte Angebot bis Freitag");
    settings->Record().Customer.name = QStringLiteral("Meier");
    dialog->show();

    EXPECT_EQ(dialog->pnDate->text(),
              QLocale::system().toString(QDate(2024, 3, 7), QLocale::ShortFormat));
    EXPECT_EQ(dialog->moComment->toPlainText(), QStringLiteral("Bitte Angebot bis Freitag"));
    ASSERT_EQ(dialog->sgProject->columnCount(), 3);
    // Customer, separator, then the nine rows of a new compressor project.
    ASSERT_EQ(dialog->sgProject->rowCount(), 11);
    EXPECT_EQ(cell(0, 1), QStringLiteral("Kunde:"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("Meier"));
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(cell(2, 1), QStringLiteral("   Kältemittel:"));
    EXPECT_EQ(cell(4, 2), QStringLiteral("10 kW"));
    EXPECT_EQ(cell(10, 1), QStringLiteral("   Flüssigkeitstemperatur:"));
    EXPECT_EQ(cell(10, 2), QStringLiteral("35.00 °C"));
    for (int row = 0; row < 11; ++row)
        EXPECT_EQ(cell(row, 0), QString()) << row;
    EXPECT_FALSE(dialog->sgProject->showGrid());

    dialog->resize(700, 500);
    QApplication::processEvents();
    const int expected = (dialog->sgProject->viewport()->width() - 60) / 2;
    EXPECT_EQ(dialog->sgProject->columnWidth(1), expected);
    EXPECT_EQ(dialog->sgProject->columnWidth(2), expected);
}

TEST_F(TCustDlgTest, SaveAppendsPfrUnlessTheNameContainsIt) {
    dialog->SetFileName(path("old.pfr"));
    for (const auto& [input, written] :
         {std::pair{"Test", "Test.pfr"}, {"A.PFR.bak", "A.PFR.bak"}, {"Kunde.PFR", "Kunde.PFR"}}) {
        typed = path(input);
        dialog->btnSave->click();
        EXPECT_EQ(dialog->FileName(), path(written));
        EXPECT_EQ(dialog->lbFile->text(), QDir::toNativeSeparators(path(written)));
        TCustomerSettings read(nullptr, Language::German());
        ASSERT_TRUE(ReadProjectFile(path(written), read)) << written;
        EXPECT_EQ(read.Record(), settings->Record());
    }
    EXPECT_EQ(seenFolder, QString::fromStdString(dir.str()));
    EXPECT_EQ(seenFilters, QStringList{QStringLiteral("Kryonvel project (*.pfr)")});
    EXPECT_TRUE(seenConfirm);
    EXPECT_TRUE(messages.entries().isEmpty());

    // Cancel writes nothing.
    typed.clear();
    dialog->btnSave->click();
    EXPECT_EQ(dialog->FileName(), path("Kunde.PFR"));
}

TEST_F(TCustDlgTest, WriteFailureShowsTheErrorBoxAndTheDialogStaysOpen) {
    dialog->show();
    EXPECT_FALSE(dialog->SaveAs(path("no-folder/P")));
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, MessageService::Kind::Error);
    EXPECT_TRUE(messages.entries()[0].text.startsWith(QStringLiteral("IO-Fehler! ")));
    EXPECT_TRUE(messages.entries()[0].text.contains(QStringLiteral("P.pfr")));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->FileName(), QString());
}

// Guards against the dialog titled "Project" whatever the program's language.
TEST_F(TCustDlgTest, TitledInTheProgramsLanguage) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Projekt"));
    EXPECT_EQ(TCustDlg(*settings, messages, Language::English()).windowTitle(),
              QStringLiteral("Project"));
    EXPECT_EQ(TCustDlg(*settings, messages, Language::French()).windowTitle(),
              QStringLiteral("Projet"));
}
