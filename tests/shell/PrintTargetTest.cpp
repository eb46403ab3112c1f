// Where a printout goes: the PDF file dialog without a printer, the print dialog with one, and
// what the printout callback gets in each case, with the dialogs answered as the user would.
#include "shell/PrintTarget.h"

#include "printing/PrintJob.h"
#include "shell/ProgramContext.h"
#include "support/MessageRecorder.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

class PrintTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.paths = ProgramPaths::inFolder(folder());
        QDir().mkpath(context.paths.projectsFolder);
        context.messages = &messages;
        context.printersInstalled = [this] { return printers; };
        context.runDialog = [this](QDialog& dialog) { return answer(dialog); };
    }

    QString folder() const { return QString::fromStdString(dir.str()); }
    QString file(const char* name) const { return QString::fromStdString(dir.file(name).string()); }

    // Notes what each dialog offered, then answers it with `target` (or cancels).
    int answer(QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            shown << QStringLiteral("file");
            offeredFolder = files->directory().absolutePath();
            offeredFile = files->selectedFiles().value(0);
            files->selectFile(target);
        } else if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
            shown << QStringLiteral("printer");
            EXPECT_EQ(print->windowTitle(), StripAmpersands(Language::English().text(102)));
            // As a user who picks "print to file" in the dialog.
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(target);
        } else {
            ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
            return QDialog::Rejected;
        }
        return accept ? QDialog::Accepted : QDialog::Rejected;
    }

    bool print(const QString& documentName) {
        return PrintToTarget(
            nullptr, context, Language::English(), documentName, [this](PrintJob& job) {
                ++printed;
                job.painter().drawText(QPointF(2000, 2000), QStringLiteral("Probedruck"));
            });
    }

    kvtest::TempDir dir;
    kvtest::MessageRecorder messages;
    ProgramContext context;
    bool printers = false;
    bool accept = true;
    QString target;
    QStringList shown;
    QString offeredFolder;
    QString offeredFile;
    int printed = 0;
};

TEST_F(PrintTargetTest, WithoutAPrinterTheFileDialogSuggestsANameInTheProjectsFolder) {
    const struct {
        QString documentName;
        QString suggested;
    } cases[] = {
        {QStringLiteral("Auswahl SK 1/2: R404A?"), QStringLiteral("Auswahl SK 1 2 R404A.pdf")},
        {QStringLiteral("Datenblatt"), QStringLiteral("Datenblatt.pdf")},
        {QString(), QStringLiteral("Kryonvel.pdf")},
        {QStringLiteral(" /:* "), QStringLiteral("Kryonvel.pdf")},
    };
    const QString projects = QDir(context.paths.projectsFolder).absolutePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.documentName.toStdString());
        context.printer.reset();
        target = file("first.pdf");
        shown.clear();
        ASSERT_TRUE(print(c.documentName)) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(shown, QStringList({"file"}));
        EXPECT_EQ(offeredFolder, projects);
        EXPECT_EQ(offeredFile, QDir(projects).filePath(c.suggested));
    }
    const auto pages = kvtest::readPdfWords(file("first.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find(QStringLiteral("Probedruck")), nullptr);

    // Within one run the dialog comes back to the folder of the file chosen before.
    QDir(folder()).mkdir(QStringLiteral("Angebote"));
    target = file("Angebote/second.pdf");
    ASSERT_TRUE(print(QStringLiteral("Inquiry")));
    ASSERT_TRUE(print(QStringLiteral("Tender")));
    EXPECT_EQ(offeredFolder, QDir(folder()).filePath(QStringLiteral("Angebote")));
    EXPECT_EQ(printed, 6);
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(PrintTargetTest, WithAPrinterThePrintDialogChoosesAndTheCallbackPrintsIntoIt) {
    printers = true;
    target = file("printer.pdf");
    ASSERT_TRUE(print(QStringLiteral("Selection"))) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(shown, QStringList({"printer"}));
    EXPECT_EQ(printed, 1);
    const auto pages = kvtest::readPdfWords(target);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find(QStringLiteral("Probedruck")), nullptr);
}

TEST_F(PrintTargetTest, CancellingEitherDialogPrintsNothing) {
    accept = false;
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        printers = installed;
        target = file("cancelled.pdf");
        EXPECT_FALSE(print(QStringLiteral("Selection")));
    }
    EXPECT_EQ(shown, QStringList({"file", "printer"}));
    EXPECT_EQ(printed, 0);
    EXPECT_FALSE(QFile::exists(file("cancelled.pdf")));
    EXPECT_TRUE(messages.entries().isEmpty());
}

// Guards against a printout that went nowhere passing silently.
TEST_F(PrintTargetTest, AnOutputThatCannotBeWrittenIsAnErrorTheUserSees) {
    target = file("missing/out.pdf");
    EXPECT_FALSE(print(QStringLiteral("Selection")));
    EXPECT_EQ(printed, 0);
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, MessageService::Kind::Error);
    EXPECT_TRUE(messages.entries()[0].text.contains(QStringLiteral("out.pdf")));
}

} // namespace
