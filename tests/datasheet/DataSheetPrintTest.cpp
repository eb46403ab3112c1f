// The data sheet printed into a PDF file through the command line, read back with pdftotext.
#include "TestConfig.h"
#include "cli/CliCommand.h"
#include "cli/DatasheetCommand.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using kvtest::PdfPageWords;
using kvtest::PdfWord;

const QStringList kModel{"--family",    "tc",           "--refrigerant",
                         "R134a",       "--model",      "2KH3-5.2",
                         "--superheat", "10",           "--useful-superheat",
                         "10",          "--subcooling", "0",
                         "--language",  "en",           "--date",
                         "2026-03-01"};

int run(const QStringList& args, std::string* err = nullptr) {
    std::ostringstream out, errors;
    CliContext context{QStringLiteral(KV_PROGRAM_DIR "/"), out, errors};
    const int code = runDatasheetCommand(args, context);
    if (err)
        *err = errors.str();
    return code;
}

// The page number in the foot of each page, in order.
QList<int> pageNumbers(const std::vector<PdfPageWords>& pages) {
    QList<int> numbers;
    for (const PdfPageWords& page : pages) {
        int number = 0;
        double lowest = 0;
        for (const PdfWord& w : page.words) {
            bool ok = false;
            const int n = w.text.toInt(&ok);
            if (ok && w.bottom > page.heightMm - 40 && w.bottom > lowest) {
                lowest = w.bottom;
                number = n;
            }
        }
        numbers << number;
    }
    return numbers;
}

} // namespace

TEST(DataSheetPrintout, AllSectionsInOneFileWithPageNumbersRunningOn) {
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("sheet.pdf").string());
    std::string err;
    ASSERT_EQ(
        run(kModel + QStringList{"--t0-range", "-20:0:10", "--tc-range", "30:50:10", "--pdf", pdf,
                                 "--print-name", "Anna Planner", "--print-company", "Cold Ltd"},
            &err),
        0)
        << err;
    const std::vector<PdfPageWords> pages = kvtest::readPdfWords(pdf);
    ASSERT_GE(pages.size(), 6u);
    QList<int> expected;
    for (int i = 1; i <= static_cast<int>(pages.size()); ++i)
        expected << i;
    EXPECT_EQ(pageNumbers(pages), expected);
    // A page that the printout opens itself keeps its first line clear of the letterhead: no
    // word of the sheet on the line of the letterhead's date.
    const QStringList letterheadLine{"Version", "1.1.0", "/", "©", "KRYONVEL", "1", "Mar", "2026"};
    for (const PdfPageWords& page : pages) {
        const PdfWord* year = page.find("2026");
        ASSERT_NE(year, nullptr);
        for (const PdfWord& w : page.words) {
            const double middle = (w.top + w.bottom) / 2;
            if (middle > year->top && middle < year->bottom) {
                EXPECT_TRUE(letterheadLine.contains(w.text)) << w.text.toStdString();
            }
        }
    }
    QString all;
    for (const PdfPageWords& page : pages)
        all += page.allText() + '\n';
    // The sections in their order, the letterhead, the table's values and the technical data.
    qsizetype at = 0;
    for (const char* title : {"Performance data", "Operating limits", "Dimensions",
                              "Technical data", "Accessories", "Notes"}) {
        const qsizetype found = all.indexOf(title, at);
        EXPECT_GE(found, at) << title;
        at = std::max(at, found);
    }
    EXPECT_TRUE(all.contains("Anna Planner"));
    EXPECT_TRUE(all.contains("Cold Ltd"));
    EXPECT_TRUE(all.contains("1.407")); // capacity at -10 °C / 40 °C
    EXPECT_TRUE(all.contains("0.7286"));
    EXPECT_TRUE(all.contains("Displacement"));
}

TEST(DataSheetPrintout, ChosenSectionsOnlyAndClearErrors) {
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("tech.pdf").string());
    std::string err;
    ASSERT_EQ(run(kModel + QStringList{"--pdf", pdf, "--sections", "tech,notes"}, &err), 0) << err;
    const std::vector<PdfPageWords> pages = kvtest::readPdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    QString all;
    for (const PdfPageWords& page : pages)
        all += page.allText() + '\n';
    EXPECT_TRUE(all.contains("Technical data"));
    EXPECT_TRUE(all.contains("Notes"));
    for (const char* left : {"Operating limits", "Dimensions", "Accessories"})
        EXPECT_FALSE(all.contains(left)) << left;
    EXPECT_EQ(pageNumbers(pages).constFirst(), 1);

    EXPECT_EQ(run(kModel + QStringList{"--pdf", pdf, "--sections", "tech,pictures"}, &err), 2);
    EXPECT_NE(err.find("unknown section pictures"), std::string::npos) << err;
    EXPECT_EQ(run(kModel), 2);
    EXPECT_EQ(run(kModel + QStringList{"--pdf", pdf, "--t0-range", "-25:10:1"}, &err), 2);
    EXPECT_NE(err.find("To much data!"), std::string::npos) << err;
}
