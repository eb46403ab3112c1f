#include "platform/Cp1252.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The characters of bytes 0x80..0x9F as Windows code page 1252 defines them. The five bytes
// the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep the C1 control of the
// same number, so that no byte is lost on the way through a QString.
const std::map<unsigned, char16_t> kWindowsBlock = {
    {0x80, u'\u20AC'}, // EURO SIGN
    {0x81, u'\u0081'}, // unassigned
    {0x82, u'\u201A'}, // SINGLE LOW-9 QUOTATION MARK
    {0x83, u'\u0192'}, // LATIN SMALL LETTER F WITH HOOK
    {0x84, u'\u201E'}, // DOUBLE LOW-9 QUOTATION MARK
    {0x85, u'\u2026'}, // HORIZONTAL ELLIPSIS
    {0x86, u'\u2020'}, // DAGGER
    {0x87, u'\u2021'}, // DOUBLE DAGGER
    {0x88, u'\u02C6'}, // MODIFIER LETTER CIRCUMFLEX ACCENT
    {0x89, u'\u2030'}, // PER MILLE SIGN
    {0x8A, u'\u0160'}, // LATIN CAPITAL LETTER S WITH CARON
    {0x8B, u'\u2039'}, // SINGLE LEFT-POINTING ANGLE QUOTATION MARK
    {0x8C, u'\u0152'}, // LATIN CAPITAL LIGATURE OE
    {0x8D, u'\u008D'}, // unassigned
    {0x8E, u'\u017D'}, // LATIN CAPITAL LETTER Z WITH CARON
    {0x8F, u'\u008F'}, // unassigned
    {0x90, u'\u0090'}, // unassigned
    {0x91, u'\u2018'}, // LEFT SINGLE QUOTATION MARK
    {0x92, u'\u2019'}, // RIGHT SINGLE QUOTATION MARK
    {0x93, u'\u201C'}, // LEFT DOUBLE QUOTATION MARK
    {0x94, u'\u201D'}, // RIGHT DOUBLE QUOTATION MARK
    {0x95, u'\u2022'}, // BULLET
    {0x96, u'\u2013'}, // EN DASH
    {0x97, u'\u2014'}, // EM DASH
    {0x98, u'\u02DC'}, // SMALL TILDE
    {0x99, u'\u2122'}, // TRADE MARK SIGN
    {0x9A, u'\u0161'}, // LATIN SMALL LETTER S WITH CARON
    {0x9B, u'\u203A'}, // SINGLE RIGHT-POINTING ANGLE QUOTATION MARK
    {0x9C, u'\u0153'}, // LATIN SMALL LIGATURE OE
    {0x9D, u'\u009D'}, // unassigned
    {0x9E, u'\u017E'}, // LATIN SMALL LETTER Z WITH CARON
    {0x9F, u'\u0178'}, // LATIN CAPITAL LETTER Y WITH DIAERESIS
};

// Bytes below 0x80 are ASCII and bytes from 0xA0 up are ISO 8859-1: the code point equals the
// byte.
char16_t expectedCharacter(unsigned byte) {
    const auto found = kWindowsBlock.find(byte);
    return found != kWindowsBlock.end() ? found->second : static_cast<char16_t>(byte);
}

} // namespace

TEST(Cp1252, EveryByteDecodesToItsCharacterAndEncodesBack) {
    QByteArray all;
    for (unsigned b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = Cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    for (unsigned b = 0; b < 256; ++b) {
        EXPECT_EQ(text[b].unicode(), expectedCharacter(b)) << "byte 0x" << std::hex << b;
        const QByteArray one = Cp1252::encode(QString(QChar(expectedCharacter(b))));
        ASSERT_EQ(one.size(), 1);
        EXPECT_EQ(static_cast<unsigned char>(one[0]), b) << "byte 0x" << std::hex << b;
    }
    EXPECT_EQ(Cp1252::encode(text), all);
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(Cp1252::encode(QString::fromUtf8("a\u4E2Db")), QByteArray("a?b"));
    // The C1 controls whose bytes carry other characters, and neighbours of the table's
    // characters, are not in the code page.
    for (const char16_t c :
         {u'\u0080', u'\u0082', u'\u009F', u'\u0100', u'\u0151', u'\u20AD', u'\u2121', u'\uFFFD'})
        EXPECT_EQ(Cp1252::encode(QString(QChar(c))), QByteArray("?")) << int(c);
}

TEST(Cp1252, MapsWindowsCharactersBothWays) {
    const QByteArray bytes("\x80\xB0\xB3\xE4\x9F\x81", 6);
    const QString text = Cp1252::decode(bytes);
    EXPECT_EQ(text, QString::fromUtf8("€°³ä") + QChar(0x0178) + QChar(0x0081));
    EXPECT_EQ(Cp1252::encode(text), bytes);
}
