#include "texts/Texts.h"
#include "texts/FileChecks.h"
#include "texts/Language.h"

#include "platform/FileSystem.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(Language, OffsetsOfTheLanguageNumbers) {
    const std::pair<int, int> cases[] = {{1, 0},    {2, 1000}, {3, 2000},
                                         {0, 1000}, {4, 1000}, {-1, 1000}};
    for (const auto& [language, offset] : cases)
        EXPECT_EQ(LanguageOffset(language), offset) << language;
}

TEST(Language, AValueCarriesItsIndexAndOffset) {
    const Language french = Language::French();
    EXPECT_EQ(french.index(), 3);
    EXPECT_EQ(french.textOffset(), 2000);
    EXPECT_EQ(french.text(TextId::ProgramTitle), QStringLiteral("Programme de choix KRYONVEL"));
    EXPECT_EQ(Language().index(), 1); // German unless told otherwise
    // An out-of-range language keeps its number but shows the English texts.
    const Language unknown(4);
    EXPECT_EQ(unknown.index(), 4);
    EXPECT_EQ(unknown.text(TextId::ProgramTitle), QStringLiteral("KRYONVEL Selection Programme"));
    EXPECT_EQ(unknown.textOffset(), 1000);
}

TEST(LoadText, AddressesTextsByNumberPlusOffset) {
    // The offset only selects the block: identifier 1905 is English text 905 however reached.
    EXPECT_EQ(LoadText(905, 1000), QStringLiteral("&Screw compresssors"));
    EXPECT_EQ(LoadText(1905, 0), QStringLiteral("&Screw compresssors"));
    EXPECT_EQ(LoadText(905, 2000), QStringLiteral("Compresseurs à &vis"));
    EXPECT_EQ(LoadText(1812, 1000), QStringLiteral("pas d'image disponible"));
    // Missing identifiers give an empty text, never someone else's.
    for (const auto& [number, offset] :
         std::initializer_list<std::pair<int, int>>{{908, 1000},
                                                    {906, 0},
                                                    {0, 0},
                                                    {0, 1000},
                                                    {-1, 0},
                                                    {999, 2001},
                                                    {1000, 2000},
                                                    {2147483647, 1000},
                                                    {-2147483647 - 1, -1}})
        EXPECT_EQ(LoadText(number, offset), QString()) << number << "+" << offset;
}

TEST(LoadText, LongTextsAreCutToTheBuffer) {
    EXPECT_EQ(cutToTextBuffer(QString(300, QLatin1Char('x'))).size(), 254);
    EXPECT_EQ(cutToTextBuffer(QString(254, QLatin1Char('x'))).size(), 254);
    // A character outside the basic plane is never split in two.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString text = QString(253, QLatin1Char('x')) + face;
    EXPECT_EQ(cutToTextBuffer(text), QString(253, QLatin1Char('x')));
}

TEST(TextCleaning, RemovesHotkeyMarkersAndColons) {
    EXPECT_EQ(RemoveChars(QStringLiteral("Verd&ampfungstemperatur:"), QStringLiteral("&:")),
              QStringLiteral("Verdampfungstemperatur"));
    EXPECT_EQ(StripAmpersands(QStringLiteral("A&&B")), QStringLiteral("AB"));
    EXPECT_EQ(StripAmpersands(QStringLiteral("Speichern &unter ...")),
              QStringLiteral("Speichern unter ..."));
    EXPECT_EQ(RemoveChars(QStringLiteral("&:&:"), QStringLiteral("&:")), QString());
    EXPECT_EQ(RemoveChars(QStringLiteral("a:b"), QString()), QStringLiteral("a:b"));
}

TEST(IsFileWritable, MissingFilesCountAsWritableReadOnlyFilesDoNot) {
    kvtest::TempDir dir;
    EXPECT_TRUE(IsFileWritable(QString::fromStdString(dir.file("missing.cfr").string())));
    const QString file = QString::fromStdString(dir.write("Resc.cfr", "x").string());
    EXPECT_TRUE(IsFileWritable(file));
    // Tests run as root, who can write anyway: the attribute, not access(), decides.
    ASSERT_TRUE(FileSystem::setReadOnly(file, true));
    EXPECT_FALSE(IsFileWritable(file));
}
