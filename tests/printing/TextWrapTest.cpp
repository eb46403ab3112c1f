#include "printing/TextWrap.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Every character is 1 mm wide, so the widths in the cases read as character counts.
double characterCount(const QString& text) {
    return static_cast<double>(text.size());
}

struct WrapCase {
    const char* name;
    const char* text;
    double width;
    QStringList lines;
};

} // namespace

TEST(TextWrap, CutsAtBlanksBreaksLongWordsAndHonoursLineBreaks) {
    const WrapCase cases[] = {
        {"a line that fits stays as it is", "ab  cd ", 7, {"ab  cd "}},
        {"a line exactly as wide as the room fits", "abc def", 7, {"abc def"}},
        {"cut at the last blank that fits", "abc def gh", 7, {"abc def", "gh"}},
        {"each word on its own line", "abc def", 6, {"abc", "def"}},
        {"a word wider than the line is broken", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"the rest of a broken word takes the next word", "abcdef g hi", 4, {"abcd", "ef g", "hi"}},
        {"a broken word between short ones", "ab abcdefgh xy", 4, {"ab", "abcd", "efgh", "xy"}},
        {"blanks inside a piece stay, blanks at a cut vanish", "aa  bb   cc", 6, {"aa  bb", "cc"}},
        {"trailing blanks of a wrapped line vanish", "aa bb   ", 4, {"aa", "bb"}},
        {"leading blanks indent every piece", "  aa bb cc", 6, {"  aa", "  bb", "  cc"}},
        {"an indented long word is broken behind the indent",
         "  abcdefg",
         5,
         {"  abc", "  def", "  g"}},
        {"a line of blanks only is one empty line", "      ", 3, {""}},
        {"empty text is one empty line", "", 10, {""}},
        {"LF starts a new line", "ab\ncd", 10, {"ab", "cd"}},
        {"CR LF, LF CR and CR are one break each",
         "ab\r\ncd\n\ref\rg",
         10,
         {"ab", "cd", "ef", "g"}},
        {"an empty line between two breaks stays", "a\n\nb", 10, {"a", "", "b"}},
        {"each line of a text wraps on its own",
         "abc def\nghijkl",
         4,
         {"abc", "def", "ghij", "kl"}},
        {"a character wider than the line still makes progress", "abc", 0.5, {"a", "b", "c"}},
        {"surrogate pairs stay whole",
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         3,
         {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(wrapText(QString::fromUtf8(c.text), c.width, characterCount), c.lines) << c.name;
}

TEST(TextWrap, NoPieceIsWiderThanTheLineAndNoLetterIsLost) {
    // A proportional measure: wide capitals, narrow "i".
    const auto measure = [](const QString& s) {
        double w = 0;
        for (const QChar c : s)
            w += c.isUpper() ? 2.5 : c == QLatin1Char('i') ? 0.5 : 1.2;
        return w;
    };
    const QString text = QStringLiteral(
        "Kondensatorlüfter   DRUCKGASTEMPERATURBEGRENZUNG mit Zusatzkühlung iiiiiiiiiiiiiiiiiiii "
        "und ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QStringList lines = wrapText(text, 12, measure);
    ASSERT_GT(lines.size(), 5);
    QString letters;
    for (const QString& line : lines) {
        EXPECT_LE(measure(line), 12) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char(' ')))
            << line.toStdString();
        letters += line;
    }
    letters.remove(QLatin1Char(' '));
    EXPECT_EQ(letters, QString(text).remove(QLatin1Char(' ')));
}
