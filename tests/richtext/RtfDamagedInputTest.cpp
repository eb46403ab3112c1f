// Damaged and hostile RTF: whatever can be read is read, nothing crashes, limits hold.
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

QString readText(const QByteArray& rtf, RtfReadResult* result = nullptr,
                 const RtfReadOptions& options = {}) {
    QTextDocument document;
    const RtfReadResult r = RtfReader::read(rtf, document, options);
    EXPECT_TRUE(r.ok);
    if (result)
        *result = r;
    // Whatever was read must also write and read again, and write the same bytes again.
    const QByteArray written = RtfWriter::write(document);
    QTextDocument again;
    EXPECT_TRUE(RtfReader::read(written, again).ok);
    EXPECT_EQ(DocumentPlainText(again), DocumentPlainText(document));
    EXPECT_EQ(RtfWriter::write(again).toStdString(), written.toStdString());
    return DocumentPlainText(document);
}

} // namespace

TEST(RtfDamagedInput, NestingBeyondTheLimitIsLeftOutAndTheRestRead) {
    const int depth = 200000;
    const QByteArray deep =
        "{\\rtf1 A " + QByteArray(depth, '{') + "deep" + QByteArray(depth, '}') + " B\\par}";
    RtfReadResult result;
    EXPECT_EQ(readText(deep, &result), QStringLiteral("A  B"));
    ASSERT_EQ(result.warnings.size(), 1);
    EXPECT_TRUE(result.warnings[0].contains(QStringLiteral("nested")));

    // Within the limit, deep text is read.
    const QByteArray fine =
        "{\\rtf1 A" + QByteArray(100, '{') + "deep" + QByteArray(100, '}') + "}";
    EXPECT_EQ(readText(fine, &result), QStringLiteral("Adeep"));
    EXPECT_TRUE(result.warnings.isEmpty());

    RtfReadOptions shallow;
    shallow.maxDepth = 3;
    EXPECT_EQ(readText("{\\rtf1 a{b{c{d}}}e}", &result, shallow), QStringLiteral("abce"));
}

TEST(RtfDamagedInput, BrokenStructure) {
    struct Case {
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        {"{\\rtf1 A}}}} B", "A"},                   // text after the closing brace
        {"{\\rtf1 {\\b A{\\i B", "AB"},             // groups never closed
        {"{\\rtf1 A\\", "A"},                       // escape cut off
        {"{\\rtf1 A\\'4", "A"},                     // hex escape cut off (0x04 is no text)
        {"{\\rtf1 A\\'zzB}", "AzzB"},               // hex escape without digits
        {"{\\rtf1 A\\'e", "A"},                     // one digit at the end
        {"{\\rtf1 A\\'00\\'0a\\'0dB}", "AB"},       // controls as hex are no text
        {"{\\rtf1 A\\u99999?B\\u-99999?C}", "ABC"}, // \u out of range
        {"{\\rtf1 \\u-10179?x\\u-8704?y}", "xy"},   // surrogate halves apart
        {"{\\rtf1 \\u-8704?\\u-10179?}", ""},       // surrogates in the wrong order
        {"{\\rtf1 \\u-32768?\\u0?}", "\xE8\x80\x80"},
        {"{\\rtf1 A\\bin999999999 xyz}", "A"}, // \bin longer than the file
        {"{\\rtf1 A\\bin-5 B}", "AB"},
        {"{\\rtf1 A\\uc99999999\\u8364 BCD}E}", "A\xE2\x82\xAC"},
        {"{\\rtf1 A\\abcdefghijklmnopqrstuvwxyzabcdefghijklmnop99999999999999999999 B}", "AB"},
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1", ""}, // cut in the font table
        {"{\\rtf1{\\colortbl;\\red999\\green-5;}\\cf1 A\\cf99999 B\\cf-1 C}", "ABC"},
        {"{\\rtf1\\deff99{\\fonttbl{\\f0}}\\f12345 A}", "A"},
        {"{\\rtf1{\\fonttbl{\\f0 \\'01\\tab;}{\\f1 x;y}}\\f0 A\\f1 B}", "AB"}, // odd names
        {"{\\rtf1{\\*\\listtable{\\list{\\listlevel{\\leveltext\\'ff;}}}}"
         "{\\*\\listoverridetable{\\listoverride\\ls1}}\\ls1\\ilvl99 A}",
         "1.\tA"},
        {"{\\rtf1\\ls5\\ilvl-3 A}", "\xE2\x80\xA2\tA"}, // a list number without a list table
        {"{\\rtf1{\\*\\listtable{\\list\\listid1{\\listlevel\\levelnfc0{\\leveltext\\'04(\\'00\\'"
         "0b);}}}}"
         "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}\\ls1 A}",
         "(1)\tA"}, // controls around the number
        {"{\\rtf1\\trowd\\cell\\cell\\row}", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readText(c.rtf).toStdString(), c.text) << c.rtf;
}

TEST(RtfDamagedInput, OutOfRangeMeasuresAreClamped) {
    QTextDocument document;
    ASSERT_TRUE(RtfReader::read("{\\rtf1\\li999999999\\ri-5\\fi-99999999\\sb-3\\sl99999999"
                                "\\tx-5\\tx99999999 \\fs99999999999 A\\fs0 B\\fs-4 C\\par"
                                "\\pard\\fs1 D}",
                                document)
                    .ok);
    const QTextBlockFormat format = document.begin().blockFormat();
    EXPECT_DOUBLE_EQ(format.leftMargin(), 31680 / 15.0);
    EXPECT_DOUBLE_EQ(format.rightMargin(), 0.0);
    EXPECT_DOUBLE_EQ(format.textIndent(), -31680 / 15.0);
    EXPECT_DOUBLE_EQ(format.topMargin(), 0.0);
    ASSERT_EQ(format.tabPositions().size(), 1);
    EXPECT_DOUBLE_EQ(format.tabPositions()[0].position, 31680 / 15.0);
    QTextCursor cursor(document.begin());
    cursor.setPosition(1);
    EXPECT_DOUBLE_EQ(cursor.charFormat().fontPointSize(), 1638.0);
    cursor.setPosition(3);
    EXPECT_DOUBLE_EQ(cursor.charFormat().fontPointSize(), 1638.0); // zero and less: unchanged
    cursor.setPosition(document.lastBlock().position() + 1);
    EXPECT_DOUBLE_EQ(cursor.charFormat().fontPointSize(), 0.5);
}

TEST(RtfDamagedInput, TabStopsAndParagraphsAreBounded) {
    QByteArray manyTabs = "{\\rtf1 ";
    for (int i = 0; i < 10000; ++i)
        manyTabs += "\\tx" + QByteArray::number(i * 10);
    manyTabs += " A}";
    QTextDocument document;
    ASSERT_TRUE(RtfReader::read(manyTabs, document).ok);
    EXPECT_EQ(document.begin().blockFormat().tabPositions().size(), 64);

    RtfReadOptions options;
    options.maxParagraphs = 3;
    RtfReadResult result;
    const QString text = readText("{\\rtf1 a\\par b\\par c\\par d\\par e}", &result, options);
    EXPECT_EQ(text, QStringLiteral("a\nb\nc"));
    EXPECT_EQ(result.warnings.size(), 1);
}

TEST(RtfDamagedInput, EveryPrefixOfADocumentReads) {
    // A file cut off anywhere (a copy that stopped) still reads, with at most the paragraphs
    // of the whole document.
    QTextDocument source;
    QTextCursor cursor(&source);
    cursor.insertText(QStringLiteral("Kältemittel\tR134a € Ω"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Punkt"));
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListSquare);
    cursor.createList(bullets);
    const QByteArray rtf = RtfWriter::write(source);
    for (qsizetype n = 5; n <= rtf.size(); ++n) {
        QTextDocument document;
        ASSERT_TRUE(RtfReader::read(rtf.left(n), document).ok) << n;
        ASSERT_LE(document.blockCount(), source.blockCount()) << n;
    }
    QTextDocument whole;
    RtfReader::read(rtf, whole);
    EXPECT_EQ(DocumentPlainText(whole), DocumentPlainText(source));
}
