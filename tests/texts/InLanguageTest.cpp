/*
 * Checks that inLanguage returns the German, English or French variant it is given, and the
 * English one for the language numbers 0, 4 and -1.
 */
#include "texts/InLanguage.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(InLanguage, PicksTheVariantOfEachLanguageAndEnglishForAnyOther) {
    const struct {
        Language language;
        const char* expected;
    } cases[] = {
        {Language::German(), "Schriftgröße"},
        {Language::English(), "Font size"},
        {Language::French(), "Taille de police"},
        {Language(0), "Font size"},
        {Language(4), "Font size"},
        {Language(-1), "Font size"},
    };
    // Four of the six cases expect "Font size", so a failure also prints the language number.
    for (const auto& c : cases)
        EXPECT_EQ(inLanguage(c.language, "Schriftgröße", "Font size", "Taille de police"),
                  QString::fromUtf8(c.expected))
            << c.language.index();
    // The variants are UTF-8: the German "ö" and "ß" are one character each.
    EXPECT_EQ(inLanguage(Language::German(), "größe", "", "").size(), 5);
    EXPECT_EQ(inLanguage(Language::French(), "", "", "« à »"), QStringLiteral("« à »"));
}
