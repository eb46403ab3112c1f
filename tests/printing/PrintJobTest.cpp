#include "printing/PrintJob.h"

#include "PrintTestSupport.h"
#include "printing/PrinterJob.h"
#include "printing/TSimplePrint.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

using kvtest::PdfPageWords;
using kvtest::PdfWord;

QString path(const kvtest::TempDir& dir, const char* name) {
    return QString::fromStdString(dir.file(name).string());
}

// A printout of `sections` sections of `linesEach` body lines each, in one job.
void PrintSections(PrintJob& job, int sections, int linesEach) {
    for (int s = 0; s < sections; ++s) {
        TSimplePrint print(job, SampleLetterhead(Language::English()));
        print.SetPersonalHeader(s % 2 == 1);
        for (int i = 0; i < linesEach; ++i)
            print.PrintLine({QStringLiteral("S%1L%2").arg(s).arg(i)});
    }
}

} // namespace

TEST(PrintJobTest, SectionsShareOneJobAndNumberTheirPagesOnward) {
    kvtest::TempDir dir;
    const QString file = path(dir, "sections.pdf");
    PrintJob job(Language::English());
    job.setDocumentName(QStringLiteral("Selection"));
    ASSERT_TRUE(job.beginPdfFile(file)) << job.errorText().toStdString();
    PrintSections(job, 2, 60); // 43 lines a page: two pages each
    EXPECT_EQ(job.currentPage(), 4);
    ASSERT_TRUE(job.end()) << job.errorText().toStdString();

    const std::vector<PdfPageWords> pages = kvtest::readPdfWords(file);
    ASSERT_EQ(pages.size(), 4u);
    const QString firstLines[] = {QStringLiteral("S0L0"), QStringLiteral("S0L43"),
                                  QStringLiteral("S1L0"), QStringLiteral("S1L43")};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(pages[p].widthMm, 210, 0.1);
        EXPECT_NEAR(pages[p].heightMm, 297, 0.1);
        // The page number at the bottom right: right end 1 mm inside the printable width,
        // sitting on the bottom margin.
        const PdfWord* number = pages[p].find(QString::number(p + 1));
        ASSERT_NE(number, nullptr);
        EXPECT_NEAR(number->right, 198.9, 0.3);
        EXPECT_NEAR(number->bottom, 295, 0.3);
        // The first body line of each page at the top of the body.
        const PdfWord* first = pages[p].find(firstLines[p]);
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(first->left, 25.1, 0.3);
        EXPECT_NEAR(first->top, 45, 0.3);
        EXPECT_TRUE(pages[p].allText().contains(QStringLiteral("KRYONVEL Selection Programme")));
    }
    EXPECT_TRUE(pages[0].allText().contains(QStringLiteral("Musterstadt")));
    EXPECT_TRUE(pages[2].allText().contains(QStringLiteral("Mustermann")));
}

TEST(PrintJobTest, UnwritableTargetsFailWithTheReason) {
    kvtest::TempDir dir;
    const QString missingFolder = path(dir, "no-such-folder") + QStringLiteral("/out.pdf");
    for (const QString& target : {missingFolder, path(dir, ""), QString()}) {
        SCOPED_TRACE(target.toStdString());
        PrintJob job(Language::German());
        EXPECT_FALSE(job.beginPdfFile(target));
        EXPECT_FALSE(job.isActive());
        EXPECT_TRUE(job.errorText().startsWith(QStringLiteral("Die Datei")));
        EXPECT_FALSE(job.end());
        // Printing into a job that never opened draws nothing and does not crash.
        PrintSections(job, 1, 5);
    }
    PrintJob job(Language::English());
    EXPECT_FALSE(job.beginPdfFile(missingFolder));
    EXPECT_TRUE(job.errorText().contains(missingFolder));
    EXPECT_FALSE(QFile::exists(missingFolder));
}

TEST(PrintJobTest, PrinterInPdfModeWritesItsFileAndReportsFailures) {
    kvtest::TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(dir, "printer.pdf"));
    {
        PrintJob job(Language::English());
        ASSERT_TRUE(BeginPrinterJob(job, printer)) << job.errorText().toStdString();
        PrintSections(job, 1, 3);
        ASSERT_TRUE(job.end());
    }
    const auto pages = kvtest::readPdfWords(path(dir, "printer.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find(QStringLiteral("S0L2")), nullptr);

    printer.setOutputFileName(path(dir, "missing") + QStringLiteral("/printer.pdf"));
    PrintJob failing(Language::French());
    EXPECT_FALSE(BeginPrinterJob(failing, printer));
    EXPECT_TRUE(failing.errorText().startsWith(QStringLiteral("Impossible d’écrire")));

    // A printer without a printer name and without an output file has nowhere to print to.
    printer.setOutputFileName(QString());
    PrintJob nowhere(Language::English());
    EXPECT_FALSE(BeginPrinterJob(nowhere, printer));
    EXPECT_EQ(nowhere.errorText(),
              QStringLiteral("No printer is installed. Please print to a PDF file."));
}

// Guards against the print dialog's PDF file taking the printer's margins: the window's PDF
// printout is laid out as the command line's (the same words at the same places), on the paper
// the dialog chose.
TEST(PrintJobTest, PrinterInPdfModeLaysOutThePageAsAPdfFile) {
    kvtest::TempDir dir;
    {
        PrintJob job(Language::English());
        ASSERT_TRUE(job.beginPdfFile(path(dir, "file.pdf")));
        PrintSections(job, 1, 3);
        ASSERT_TRUE(job.end());
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(dir, "printer.pdf"));
    printer.setPageMargins(QMarginsF(13, 13, 13, 13), QPageLayout::Millimeter);
    {
        PrintJob job(Language::English());
        ASSERT_TRUE(BeginPrinterJob(job, printer));
        PrintSections(job, 1, 3);
        ASSERT_TRUE(job.end());
    }
    const auto file = kvtest::readPdfWords(path(dir, "file.pdf"));
    const auto printed = kvtest::readPdfWords(path(dir, "printer.pdf"));
    ASSERT_EQ(file.size(), 1u);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NEAR(printed[0].widthMm, file[0].widthMm, 0.1);
    ASSERT_EQ(printed[0].words.size(), file[0].words.size());
    for (std::size_t i = 0; i < file[0].words.size(); ++i) {
        const PdfWord& a = file[0].words[i];
        const PdfWord& b = printed[0].words[i];
        EXPECT_EQ(b.text, a.text);
        EXPECT_NEAR(b.left, a.left, 0.1) << a.text.toStdString();
        EXPECT_NEAR(b.top, a.top, 0.1) << a.text.toStdString();
    }

    // The paper of the dialog stays.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    {
        PrintJob job(Language::English());
        ASSERT_TRUE(BeginPrinterJob(job, printer));
        PrintSections(job, 1, 1);
        ASSERT_TRUE(job.end());
    }
    const auto letter = kvtest::readPdfWords(path(dir, "printer.pdf"));
    ASSERT_EQ(letter.size(), 1u);
    EXPECT_NEAR(letter[0].widthMm, 215.9, 0.2);
}

// Guards against a failed printout destroying the file it was to replace.
TEST(PrintJobTest, AFailedPrintoutLeavesTheOldFileInPlace) {
    kvtest::TempDir dir;
    const QString file = path(dir, "kept.pdf");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content");
    }
    {
        PrintJob job(Language::English());
        ASSERT_TRUE(job.beginPdfFile(file));
        PrintSections(job, 1, 3);
        job.fail(QStringLiteral("stopped"));
        EXPECT_FALSE(job.end());
        EXPECT_EQ(job.errorText(), QStringLiteral("stopped"));
    }
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old content"));
    kept.close();

    PrintJob job(Language::English());
    ASSERT_TRUE(job.beginPdfFile(file));
    PrintSections(job, 1, 3);
    ASSERT_TRUE(job.end());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("%PDF"));
}

TEST(PrintJobTest, PdfIntoMemoryAndOntoAnyPagedDevice) {
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    PrintJob job(Language::English());
    ASSERT_TRUE(job.beginPdf(buffer));
    PrintSections(job, 1, 50);
    ASSERT_TRUE(job.end());
    EXPECT_TRUE(buffer.data().startsWith("%PDF"));

    QBuffer closed;
    PrintJob refused(Language::English());
    EXPECT_FALSE(refused.beginPdf(closed));
    EXPECT_FALSE(refused.errorText().isEmpty());

    kvtest::TempDir dir;
    QPdfWriter writer(path(dir, "writer.pdf"));
    writer.setPageLayout(A4WithBorder(8));
    {
        PrintJob paged(Language::English());
        ASSERT_TRUE(paged.begin(writer));
        PrintSections(paged, 2, 2);
        EXPECT_EQ(paged.currentPage(), 2);
        ASSERT_TRUE(paged.end());
    }
    const auto pages = kvtest::readPdfWords(path(dir, "writer.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    // Margins count from the paper edge, also inside an 8 mm unprintable border.
    const PdfWord* first = pages[1].find(QStringLiteral("S1L0"));
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->left, 25.1, 0.3);
    EXPECT_NEAR(first->top, 45, 0.3);
}

TEST(PrintJobTest, ARefusedPageBreakStopsTheJob) {
    RecordingDevice device;
    PrintJob job(Language::English());
    ASSERT_TRUE(job.begin(device, device.layout(), [] { return false; }));
    PrintSections(job, 1, 100);
    EXPECT_TRUE(job.hasFailed());
    EXPECT_FALSE(job.end());
    EXPECT_EQ(job.errorText(),
              QStringLiteral("The printer did not start a new page; printing was stopped."));
}
