// Write -> read -> write: the document survives with its look, and the second write gives the
// same bytes as the first.
#include "richtext/PlainText.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/SampleDocument.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

using richtexttest::CompareDocuments;
using richtexttest::FillSampleDocument;

namespace {

QTextDocument* readBack(const QByteArray& rtf, QTextDocument& into) {
    const RtfReadResult result = RtfReader::read(rtf, into);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join(u'\n').toStdString();
    return &into;
}

} // namespace

TEST(RtfRoundTrip, EveryFeatureSurvivesAndTheSecondWriteIsIdentical) {
    QTextDocument original;
    FillSampleDocument(original);
    const QByteArray first = RtfWriter::write(original);

    QTextDocument read;
    readBack(first, read);
    EXPECT_EQ(CompareDocuments(original, read).toStdString(), "");
    EXPECT_EQ(DocumentPlainText(read), DocumentPlainText(original));

    const QByteArray second = RtfWriter::write(read);
    EXPECT_EQ(second.toStdString(), first.toStdString());
}

TEST(RtfRoundTrip, OutputIsSevenBitWithShortCrlfLines) {
    QTextDocument document;
    FillSampleDocument(document);
    // A long paragraph without any formatting change must still be broken into lines.
    QTextCursor(&document).insertText(QString(3000, u'x') + QStringLiteral(" ") +
                                      QString(500, u'ä'));
    const QByteArray rtf = RtfWriter::write(document);
    ASSERT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    for (const char c : rtf)
        ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << "byte " << int(c);
    // Every line ends with CRLF (the file too); none ends with a lone backslash, which
    // would turn the line end into a paragraph mark.
    const QList<QByteArray> lines = rtf.split('\n');
    ASSERT_TRUE(lines.back().isEmpty());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        EXPECT_LE(line.size(), 230);
        ASSERT_TRUE(line.endsWith('\r')) << i;
        qsizetype backslashes = 0;
        for (qsizetype j = line.size() - 2; j >= 0 && line[j] == '\\'; --j)
            ++backslashes;
        EXPECT_EQ(backslashes % 2, 0) << i;
    }
    QTextDocument read;
    readBack(rtf, read);
    EXPECT_EQ(DocumentPlainText(read), DocumentPlainText(document));
}

TEST(RtfRoundTrip, TextEscapes) {
    struct Case {
        QString text;
        const char* rtf;
    };
    const Case cases[] = {
        {QStringLiteral("a{b}c\\d"), "a\\{b\\}c\\\\d"},
        {QStringLiteral("Müller €"), "M\\'fcller \\'80"},
        {QStringLiteral("Ω"), "\\u937\\'3f"},
        {QStringLiteral("中x"), "\\u20013\\'3fx"},
        {QStringLiteral("\uF0B7"), "\\u-3913\\'3f"},
        {QStringLiteral("😀"), "\\u-10179\\'3f\\u-8704\\'3f"},
        {QStringLiteral("a\tb"), "a\\tab b"},
        {QStringLiteral("x\u00A0y\u00ADz\u2011w"), "x\\~y\\-z\\_w"},
        {QStringLiteral("line\u2028two"), "line\\line two"},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        QTextCursor(&document).insertText(c.text);
        const QByteArray rtf = RtfWriter::write(document);
        EXPECT_TRUE(rtf.contains(c.rtf)) << c.rtf << "\n" << rtf.toStdString();
        QTextDocument read;
        readBack(rtf, read);
        EXPECT_EQ(read.toPlainText().replace(u'\u2028', u'\n').toStdString(),
                  document.toPlainText().replace(u'\u2028', u'\n').toStdString());
        EXPECT_EQ(read.begin().text(), document.begin().text());
    }
}

TEST(RtfRoundTrip, EmptyDocumentAndEmptyParagraphsKeepTheirCount) {
    for (int paragraphs : {1, 2, 5}) {
        QTextDocument document;
        QTextCursor cursor(&document);
        for (int i = 1; i < paragraphs; ++i)
            cursor.insertBlock();
        QTextDocument read;
        readBack(RtfWriter::write(document), read);
        EXPECT_EQ(read.blockCount(), paragraphs);
        EXPECT_TRUE(read.toPlainText().trimmed().isEmpty());
    }
}

TEST(RtfRoundTrip, ListsKeepTheirNumberingAcrossOtherParagraphs) {
    QTextDocument document;
    QTextCursor c(&document);
    c.insertText(QStringLiteral("one"));
    QTextListFormat numbered;
    numbered.setStyle(QTextListFormat::ListDecimal);
    QTextList* list = c.createList(numbered);
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("between"));
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("two"));
    list->add(c.block());

    QTextDocument read;
    readBack(RtfWriter::write(document), read);
    ASSERT_EQ(read.blockCount(), 3);
    const QTextBlock last = read.lastBlock();
    ASSERT_NE(last.textList(), nullptr);
    EXPECT_EQ(last.textList(), read.begin().textList());
    EXPECT_EQ(last.textList()->itemText(last), QStringLiteral("2."));
    EXPECT_EQ(read.begin().next().textList(), nullptr);
    EXPECT_EQ(DocumentPlainText(read), QStringLiteral("1.\tone\nbetween\n2.\ttwo"));
}

// Guards against text after a line break inside a piece of text (a model name holding CR/LF)
// being dropped: each of CR LF, CR and LF is one \line, and the text goes on after it.
TEST(RtfRoundTrip, LineBreaksInsideTextBecomeLineControls) {
    RtfOutput out;
    out.text(QStringLiteral("KH\r\n4 \"x\"\ra\nb"));
    EXPECT_EQ(out.take(), QByteArray("KH\\line 4 \"x\"\\line a\\line b"));
}
