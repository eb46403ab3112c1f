// Long texts of the data sheet (technical data values, headings, notes) wrap inside the page;
// a word wider than the line is broken, and no letter is lost.
#include "datasheet/DataSheetPrintout.h"
#include "support/PdfText.h"
#include "support/TempDir.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// The long texts are built from countable pieces, printed to a PDF and counted again in the words
// read back, so a lost or doubled piece shows up as a wrong total.
TEST(DataSheetWrap, LongValuesHeadingsAndNotesStayInsideThePage) {
    DataSheetDocument doc;
    doc.Lang = Language::English();
    doc.ProductCaption = QStringLiteral("Compressor");
    doc.ProductName = QStringLiteral("4KH7-22");
    doc.PageCaptions = {QStringLiteral("Performance"), QStringLiteral("Limits"),
                        QStringLiteral("Dimensions"),  QStringLiteral("Technical data"),
                        QStringLiteral("Accessories"), QStringLiteral("Notes")};
    // The trailing blank keeps the copies apart, and each copy holds "return" once, so every use
    // of the sentence adds 8 to the count below.
    const QString sentence = QStringLiteral("oil return through the suction line ").repeated(8);
    // Without a blank there is nowhere to wrap, so this word can only fit by being split between
    // letters.
    const QString longWord = QStringLiteral("W").repeated(90);
    // The first row puts the sentence in the caption and leaves the value empty; the other two
    // have a short caption and a long value.
    doc.TechnicalData = {{QStringLiteral("Heading ") + sentence.trimmed(), QString()},
                         {QStringLiteral(" Remark"), sentence.trimmed()},
                         {QStringLiteral(" Code"), longWord}};
    doc.Notes = {sentence.trimmed(), longWord};

    PrintDialogData data;
    data.setSection(DataSheetPrintout::TechnicalData, true);
    data.setSection(DataSheetPrintout::Notes, true);
    LetterheadData letterhead;
    letterhead.language = doc.Lang;
    letterhead.date = QDate(2026, 5, 4);
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("sheet.pdf").string());
    QString error;
    ASSERT_TRUE(PrintDataSheetToPdf(doc, letterhead, data, pdf, &error)) << error.toStdString();

    const std::vector<kvtest::PdfPageWords> pages = kvtest::readPdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    qsizetype ws = 0;
    int wPieces = 0;
    int returns = 0;
    for (const kvtest::PdfPageWords& page : pages) {
        for (const kvtest::PdfWord& word : page.words) {
            // Positions are in millimetres from the left paper edge, so every word must end at
            // least 10 mm before the right one.
            EXPECT_LE(word.right, page.widthMm - 10) << word.text.toStdString();
            if (word.text == QStringLiteral("return"))
                ++returns;
            // Only pieces made up entirely of W count, so a hyphen added at a break would make the
            // total fall short.
            if (QRegularExpression(QStringLiteral("^W+$")).match(word.text).hasMatch()) {
                ws += word.text.size();
                ++wPieces;
            }
        }
    }
    // The sentence is printed three times: in the heading, the remark and the first note.
    EXPECT_EQ(returns, 3 * 8);
    EXPECT_EQ(ws, 2 * longWord.size());
    // Two unbroken words would give exactly 2 pieces and still reach the total of 180 letters, so
    // only a higher count proves a break.
    EXPECT_GT(wPieces, 2);
}
