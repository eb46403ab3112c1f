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

// Guards against the ":" and value cells standing right of their tabs (60 and 65 mm) because the
// widest caption was given a 3 mm gap: they stand on the tabs wherever the captions leave room,
// and no caption ever runs into its ":".
TEST(InquiryLetterPrint, ColonAndValueCellsStandOnTheirTabs) {
    const struct {
        Language language;
        bool onTheTabs;
    } cases[] = {
        {Language::German(), true}, {Language::English(), true}, {Language::French(), false}};
    for (const auto& c : cases) {
        InquiryLetter letter;
        letter.language = c.language;
        letter.fields.subject = QStringLiteral("Kühlhaus");
        letter.fields.model = QStringLiteral("4KH7-22");
        letter.fields.refrigerant = QStringLiteral("R404A");
        letter.sender.name = QStringLiteral("Ann");
        LetterheadData letterhead;
        letterhead.language = c.language;
        letterhead.date = QDate(2026, 5, 4);
        kvtest::TempDir dir;
        const QString pdf = QString::fromStdString(dir.file("inquiry.pdf").string());
        QString error;
        ASSERT_TRUE(letter.printToPdf(letterhead, pdf, &error)) << error.toStdString();
        const std::vector<kvtest::PdfPageWords> pages = kvtest::readPdfWords(pdf);
        ASSERT_FALSE(pages.empty());

        const std::vector<std::vector<kvtest::PdfWord>> lines = kvtest::printedLines(pages[0]);
        const auto line = [&](const QString& value) -> const std::vector<kvtest::PdfWord>* {
            for (const auto& words : lines)
                if (!words.empty() && words.back().text == value)
                    return &words;
            return nullptr;
        };
        // The subject's caption stands on the first tab, 5 mm from the printable edge.
        const auto* subjectLine = line(QStringLiteral("Kühlhaus"));
        ASSERT_NE(subjectLine, nullptr);
        const double tab0 = subjectLine->front().left - 5;
        int checked = 0;
        for (const QString& value : {QStringLiteral("Kühlhaus"), QStringLiteral("Ann"),
                                     QStringLiteral("4KH7-22"), QStringLiteral("R404A")}) {
            const auto* words = line(value);
            ASSERT_NE(words, nullptr) << value.toStdString();
            ASSERT_GE(words->size(), 3u);
            const kvtest::PdfWord& colon = (*words)[words->size() - 2];
            const kvtest::PdfWord& caption = (*words)[words->size() - 3];
            ASSERT_EQ(colon.text, QStringLiteral(":"));
            if (c.onTheTabs) {
                EXPECT_NEAR(colon.left - tab0, 60, 0.05) << value.toStdString();
                EXPECT_NEAR(words->back().left - tab0, 65, 0.05) << value.toStdString();
            }
            EXPECT_NEAR(words->back().left - colon.left, 5, 0.05) << value.toStdString();
            EXPECT_LT(caption.right, colon.left) << value.toStdString();
            ++checked;
        }
        EXPECT_EQ(checked, 4);
    }
}
