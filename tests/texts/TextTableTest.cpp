// Invariants of the compiled text table and of the names the code uses for its numbers; the
// wording itself lives only in the table.
#include "texts/TextTable.h"
#include "texts/TextIds.h"
#include "texts/Texts.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <set>
#include <string>

namespace {

enum Block { German = 0, English = 1, French = 2 };

// The placeholders of a text (%s, %d, %1, ...), in order.
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%(?:[0-9]+|[a-zA-Z])"));
    QStringList found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text))
        found << m.captured();
    return found;
}

} // namespace

TEST(TextTable, EveryNamedNumberHasATextInEveryLanguage) {
    // The intro's second condensing unit line is the one text shipped without an English form.
    const std::pair<int, int> shippedGaps[] = {{TextId::IntroCondensingUnitsSecondLine, English}};
    for (const TextId::NamedText& named : TextId::kNamed) {
        for (const int block : {German, English, French}) {
            const bool gap = std::find(std::begin(shippedGaps), std::end(shippedGaps),
                                       std::pair{named.number, block}) != std::end(shippedGaps);
            EXPECT_EQ(LoadText(named.number, block * 1000).isEmpty(), gap)
                << named.name << " in block " << block;
        }
    }
}

TEST(TextTable, NamesAreUniqueAndCoverEveryRow) {
    std::set<std::string> names;
    std::set<int> named;
    int previous = 0;
    for (const TextId::NamedText& n : TextId::kNamed) {
        EXPECT_TRUE(names.insert(n.name).second) << n.name;
        EXPECT_GT(n.number, previous) << n.name;
        previous = n.number;
        named.insert(n.number);
    }
    for (const TextRow& row : TextTable::rows())
        EXPECT_TRUE(named.count(row.number)) << "text " << row.number << " has no name";
    EXPECT_EQ(named.size(), TextTable::rows().size());
}

TEST(TextTable, RowsAreAscendingNonEmptyAndFitTheTextBuffer) {
    int previous = 0;
    for (const TextRow& row : TextTable::rows()) {
        EXPECT_GT(row.number, previous); // ascending, so no number twice
        EXPECT_LE(row.number, 999);
        previous = row.number;
        ASSERT_NE(row.german, nullptr) << row.number;
        for (const int block : {German, English, French}) {
            const char* text = TextTable::textOf(row, block);
            if (!text)
                continue;
            EXPECT_NE(*text, '\0') << row.number << ": an empty text, use nullptr for none";
            EXPECT_LE(QString::fromUtf8(text).size(), kMaxLoadedTextLength) << row.number;
        }
    }
    // Numbers outside the table read as empty in every block, never as a neighbour's text.
    for (const int missing : {0, 19, 24, 210, 409, 410, 906, 913, 998})
        for (const int offset : {0, 1000, 2000})
            EXPECT_EQ(LoadText(missing, offset), QString()) << missing + offset;
}

TEST(TextTable, TranslationsKeepTheHotkeyColonAndPlaceholdersOfTheGermanText) {
    // Texts a window cleans with RemoveChars or turns into a label rely on this pattern. The
    // maker's French "Cascade" item is the one shipped text without a hotkey.
    const std::set<std::pair<int, int>> shippedExceptions = {{TextId::MenuCascade, French}};
    for (const TextRow& row : TextTable::rows()) {
        const QString german = QString::fromUtf8(row.german);
        for (const int block : {English, French}) {
            const char* raw = TextTable::textOf(row, block);
            if (!raw)
                continue;
            const QString text = QString::fromUtf8(raw);
            EXPECT_EQ(placeholders(text), placeholders(german)) << row.number << " " << raw;
            if (shippedExceptions.count({row.number, block}))
                continue;
            EXPECT_EQ(text.contains(QLatin1Char('&')), german.contains(QLatin1Char('&')))
                << row.number << " " << raw;
            EXPECT_EQ(text.trimmed().endsWith(QLatin1Char(':')),
                      german.trimmed().endsWith(QLatin1Char(':')))
                << row.number << " " << raw;
        }
    }
}

TEST(TextTable, SpotChecksOfTheShippedWording) {
    // The maker's spelling, typos included, is kept as shipped.
    struct Case {
        int number;
        Block block;
        const char* text;
    };
    const Case cases[] = {
        {TextId::MenuSaveAs, German, "Speichern &unter ..."},
        {TextId::MenuSaveAs, English, "Save &as ... "},
        {TextId::MenuScrewCompressor, English, "&Screw Compressorr"},
        {TextId::MenuCascade, French, "cherauchant"},
        {TextId::EvaporatingTemperature, French, "Température d'év&aporation:"},
        {TextId::SupplyZ, English, "Z: 230/400V 50 Hz"},
        {TextId::InvitationForTenders, French, "Rédaction d’appel d´offres"},
        {TextId::NoteSuctionGas20CWithoutSubcooling, German,
         "*) bezogen auf Sauggastemperatur 20°C, ohne Flüssigkeitsunterkühlung"},
        {TextId::TooMuchData, English, "To much data!"},
        {TextId::IntroCondensingUnitsSecondLine, German, "sätze"},
        {TextId::ProgramTitle, German, "KRYONVEL-Auswahlprogramm"},
        {TextId::ProgramTitle, English, "KRYONVEL Selection Programme"},
        {TextId::ProgramTitle, French, "Programme de choix KRYONVEL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadText(c.number, c.block * 1000), QString::fromUtf8(c.text))
            << c.number << " in block " << c.block;
    EXPECT_EQ(TextId::familyCaption(1), TextId::MenuSeparatingHoodCompressor);
    EXPECT_EQ(TextId::familyCaption(3), TextId::MenuCondensingUnit);
}
