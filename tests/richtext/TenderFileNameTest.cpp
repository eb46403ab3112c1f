#include "richtext/TenderFileName.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(TenderFileName, OnlyTheLastSuffixOfTheFileNameIsReplaced) {
    struct Case {
        const char* chosen;
        TenderFileType type;
        const char* saved;
    };
    const Case cases[] = {
        {"offer", TenderFileType::Rtf, "offer.rtf"},
        {"offer.rtf", TenderFileType::Rtf, "offer.rtf"},
        {"offer.RTF", TenderFileType::Text, "offer.txt"},
        {"offer.txt", TenderFileType::Doc, "offer.doc"},
        {"offer.", TenderFileType::Rtf, "offer.rtf"},
        // The old rule cut everything after the first dot: another file was overwritten.
        {"offer.final", TenderFileType::Rtf, "offer.final.rtf"},
        {"offer.final.rtf", TenderFileType::Text, "offer.final.txt"},
        {"/home/planer/a.b/c", TenderFileType::Rtf, "/home/planer/a.b/c.rtf"},
        {"/home/planer/a.b/c.doc", TenderFileType::Rtf, "/home/planer/a.b/c.rtf"},
        {"/home/planer/Projekte 2024.1/Angebot", TenderFileType::Doc,
         "/home/planer/Projekte 2024.1/Angebot.doc"},
        {"/tmp/.rtf", TenderFileType::Text, "/tmp/.rtf.txt"},
        {"", TenderFileType::Rtf, ".rtf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TenderFileName::replaceSuffix(QString::fromUtf8(c.chosen), c.type).toStdString(),
                  c.saved)
            << c.chosen;
    }
}

TEST(TenderFileName, AsksOnlyForAnotherExistingFile) {
    kvtest::TempDir dir;
    const QString chosen = QString::fromStdString(dir.write("offer.final", "x").string());
    const QString other = QString::fromStdString(dir.write("offer.final.rtf", "y").string());
    EXPECT_TRUE(TenderFileName::needsOverwriteQuestion(chosen, other));
    EXPECT_FALSE(TenderFileName::needsOverwriteQuestion(other, other));
    EXPECT_FALSE(TenderFileName::needsOverwriteQuestion(chosen, chosen + QStringLiteral(".txt")));
}
