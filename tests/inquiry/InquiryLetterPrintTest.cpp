// The printed inquiry letter: a long comment stays inside the page, with every letter of it.
#include "inquiry/InquiryLetter.h"
#include "support/PdfText.h"
#include "support/TempDir.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(InquiryLetterPrint, LongCommentLinesWrapInsideThePageAndLongWordsAreBroken) {
    InquiryLetter letter;
    letter.language = Language::English();
    letter.fields.model = QStringLiteral("4KH7-22");
    const QString sentence =
        QStringLiteral("Please quote delivery to the cold store in Frosthausen ").repeated(6);
    const QString longWord = QStringLiteral("W").repeated(120);
    letter.fields.comment = {sentence.trimmed(), longWord};

    LetterheadData letterhead;
    letterhead.language = letter.language;
    letterhead.date = QDate(2026, 5, 4);
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("inquiry.pdf").string());
    QString error;
    ASSERT_TRUE(letter.printToPdf(letterhead, pdf, &error)) << error.toStdString();

    const std::vector<kvtest::PdfPageWords> pages = kvtest::readPdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    qsizetype ws = 0;
    int wPieces = 0;
    int quotes = 0;
    for (const kvtest::PdfPageWords& page : pages) {
        for (const kvtest::PdfWord& word : page.words) {
            EXPECT_LE(word.right, page.widthMm - 10) << word.text.toStdString();
            if (word.text == QStringLiteral("quote"))
                ++quotes;
            if (QRegularExpression(QStringLiteral("^W+$")).match(word.text).hasMatch()) {
                ws += word.text.size();
                ++wPieces;
            }
        }
    }
    EXPECT_EQ(quotes, 6);
    EXPECT_EQ(ws, longWord.size());
    EXPECT_GT(wPieces, 1);
}
