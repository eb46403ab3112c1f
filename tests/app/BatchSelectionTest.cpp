// File/Batch selection of the main window on the demonstration catalogue: the menu item in the
// three languages, the results file written beside the points as kryonvel-cli batch writes it,
// the results dialog with refused points marked, a failed write, and a cancelled run.
#include "app/BatchTexts.h"
#include "app/TBatchResultsDlg.h"
#include "app/TMainForm.h"
#include "cli/BatchCommand.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/FileContents.h"
#include "support/MessageRecorder.h"
#include "support/TempDir.h"
#include "texts/Language.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Three points, the second of which the selection refuses (no number for t0).
const char* const kThreePoints = "family,refrigerant,t0,tc,capacity\r\n"
                                 "tc,R404A,-10,40,10\r\n"
                                 "tc,R404A,abc,40,10\r\n"
                                 "cu,R404A,-10,32,5\r\n";

// A copy of one row of the results dialog, kept so that the tests can look at it after the dialog
// has closed.
struct ShownRow {
    QStringList cells;
    bool marked = false;
};

// Runs the main window with its dialogs, messages and opened links led into this fixture. The
// hooks hold `this` and a pointer to `messages`, so the window must not outlive the fixture; the
// tests keep it as a local variable.
class BatchSelectionTest : public ::testing::Test {
protected:
    BatchSelectionTest() { kvtest::makeDemoProgramFolder(program.path()); }

    std::unique_ptr<TMainForm> start() {
        MainFormOptions o;
        o.programFolder = programFolder();
        o.messages = &messages;
        o.screen = QRect(0, 0, 1280, 1024);
        o.runDialog = [this](QDialog& dialog) { return answer(dialog); };
        o.openUrl = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        auto frame = std::make_unique<TMainForm>(std::move(o));
        frame->FormActivate();
        return frame;
    }

    // Stands for the user at every dialog, told apart by type. The file dialog is accepted without
    // being run, the progress dialog really runs, and the results dialog is read and then closed.
    // Any other dialog is rejected.
    int answer(QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(pointsFile);
            return QDialog::Accepted;
        }
        if (auto* progress = qobject_cast<QProgressDialog*>(&dialog)) {
            progressShown = true;
            if (cancelAfterFirstPoint) {
                // The timer fires inside exec() below and clicks the dialog's button once the
                // progress value has reached 1, so at least one point is done before the cancel.
                // As a child of the dialog it ends with it.
                auto* poll = new QTimer(progress);
                QObject::connect(poll, &QTimer::timeout, progress, [progress] {
                    if (progress->value() >= 1)
                        progress->findChild<QPushButton*>()->click();
                });
                poll->start(1);
            }
            return progress->exec();
        }
        if (auto* results = qobject_cast<TBatchResultsDlg*>(&dialog)) {
            for (int r = 0; r < results->Grid->rowCount(); ++r) {
                ShownRow row;
                for (int c = 0; c < results->Grid->columnCount(); ++c)
                    row.cells << results->Grid->item(r, c)->text();
                // The mark is the text colour of the status cell, compared with the dialog's own
                // error colour.
                row.marked = results->Grid->item(r, TBatchResultsDlg::StatusColumn)->foreground() ==
                             TBatchResultsDlg::errorColor();
                shown.append(row);
            }
            // Leads to the openUrl hook, which records the address in `opened` instead of opening
            // it.
            results->btnOpenFolder->click();
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }

    QString programFolder() const { return QString::fromStdString(program.str()) + '/'; }
    QString inPoints(const char* name) const {
        return QString::fromStdString(points.file(name).string());
    }
    // The file closes when `f` goes out of scope, so the text is complete before the window reads
    // it. A failed ASSERT leaves this helper but not the test that called it.
    void writePoints(const QByteArray& text) {
        pointsFile = inPoints("points.csv");
        QFile f(pointsFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    kvtest::TempDir program;
    kvtest::TempDir points;
    kvtest::MessageRecorder messages;
    QString pointsFile;
    bool cancelAfterFirstPoint = false;
    bool progressShown = false;
    QList<ShownRow> shown;
    QList<QUrl> opened;
};

// One window is switched through all languages, so the text has to follow a change while the
// program runs.
TEST_F(BatchSelectionTest, FileMenuOffersItInEveryLanguage) {
    const auto frame = start();
    ASSERT_TRUE(frame->File1->actions().contains(frame->BatchSelection1));
    const std::pair<int, const char*> texts[] = {
        {1, "Stapelauswahl…"}, {2, "Batch selection…"}, {3, "Sélection par lots…"}};
    for (const auto& [position, text] : texts) {
        frame->mnLanguage1Click(position);
        EXPECT_EQ(frame->BatchSelection1->text(), QString::fromUtf8(text));
    }
}

// The command line run is the yardstick: same points, same language, same units, and the two files
// must agree byte for byte.
TEST_F(BatchSelectionTest, WritesWhatTheCommandLineWritesAndShowsEveryPoint) {
    writePoints(kThreePoints);
    const auto frame = start();
    // English matches the `--language en` below and the status words compared further down.
    frame->mnLanguage1Click(2);
    frame->BatchSelection1->trigger();
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();

    const QString results = inPoints("points-results.csv");
    EXPECT_EQ(BatchResultsFileName(pointsFile), results);
    const QString cliResults = inPoints("cli.csv");
    const kvtest::CommandRun cli = kvtest::runCommand(
        runBatchCommand,
        {"--in", pointsFile, "--out", cliResults, "--language", "en", "--units", "si"},
        programFolder());
    // One refused point is enough for exit code 2, though the results file is written all the
    // same.
    EXPECT_EQ(cli.code, 2) << cli.err;
    // Two empty files would compare equal as well, hence this check first.
    EXPECT_FALSE(kvtest::fileBytes(results).isEmpty());
    EXPECT_EQ(kvtest::fileBytes(results), kvtest::fileBytes(cliResults));

    ASSERT_EQ(shown.size(), 3);
    const bool refused[] = {false, true, false};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(shown[r].cells[0], QString::number(r + 2));
        EXPECT_EQ(shown[r].cells[2], "R404A");
        EXPECT_EQ(shown[r].cells[5], refused[r] ? "refused" : "selected");
        EXPECT_EQ(shown[r].marked, refused[r]);
        // A refused point has no entry in this column, while a selected one must have one.
        EXPECT_EQ(shown[r].cells[3].isEmpty(), refused[r]);
    }
    EXPECT_FALSE(shown[1].cells[6].isEmpty());
    EXPECT_NE(shown[0].cells[1], shown[2].cells[1]);
    // The button opens the folder of the points file, not the results file, and does so once.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(points.str()))});
}

TEST_F(BatchSelectionTest, AResultsFileThatCannotBeWrittenIsSaidAndTheResultsStillShown) {
    writePoints(kThreePoints);
    // A folder of the same name stands where the results file should go, so opening it for writing
    // fails.
    fs::create_directory(points.file("points-results.csv"));
    const auto frame = start();
    frame->BatchSelection1->trigger();
    ASSERT_EQ(messages.entries().size(), 1);
    // One error message that names the file, and still all three rows in the dialog.
    EXPECT_EQ(messages.entries()[0].kind, MessageService::Kind::Error);
    EXPECT_TRUE(messages.texts()[0].contains("points-results.csv"));
    EXPECT_EQ(shown.size(), 3);
}

TEST_F(BatchSelectionTest, CancelStopsBeforeThePointsNotYetBegunAndWritesNothing) {
    // Enough points for the one millisecond timer to click well before the last one is done.
    constexpr int kPoints = 800;
    QByteArray text = "family,refrigerant,t0,tc,capacity\r\n";
    for (int i = 0; i < kPoints; ++i)
        text += "tc,R404A,-10,40," + QByteArray::number(4 + i % 30) + "\r\n";
    writePoints(text);
    cancelAfterFirstPoint = true;
    const auto frame = start();
    // The pattern below matches the English message.
    frame->mnLanguage1Click(2);
    frame->BatchSelection1->trigger();
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, MessageService::Kind::Information);
    const QRegularExpressionMatch said =
        QRegularExpression("after (\\d+) of (\\d+) points").match(messages.texts()[0]);
    ASSERT_TRUE(said.hasMatch()) << messages.texts()[0].toStdString();
    EXPECT_EQ(said.captured(2).toInt(), kPoints);
    EXPECT_GE(said.captured(1).toInt(), 1);
    // Fewer than all points shows that the cancel really cut the run short; at least one shows
    // that it had begun.
    EXPECT_LT(said.captured(1).toInt(), kPoints);
    EXPECT_FALSE(fs::exists(points.file("points-results.csv")));
    // After a cancel the results dialog is not opened either.
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
