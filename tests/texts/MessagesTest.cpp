#include "texts/Messages.h"
#include "texts/Language.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct MessageCase {
    int64_t code;
    QStringList parts;
    const char* expected;
};

} // namespace

TEST(BuildMessageTest, GermanMessages) {
    const QString path = QStringLiteral("/opt/Kryonvel/kvn/LDesc1.kvn");
    const MessageCase cases[] = {
        {0, {}, "Fehler! "},
        {1, {}, "Warnung! "},
        {2, {QStringLiteral("x")}, "Kein Wert zugewiesen: x"},
        {3, {QStringLiteral("Wert"), QStringLiteral(" < 0")}, "Unzulässiger Wert: Wert < 0"},
        {4, {QStringLiteral("! ")}, "Schwerwiegender Fehler! "},
        {5, {QStringLiteral("! ")}, "Programm wird beendet! "},
        {6, {QStringLiteral(": "), path}, "Datei nicht gefunden: /opt/Kryonvel/kvn/LDesc1.kvn"},
        {18, {}, "Achtung! Kondensator ist für maximale Betriebsfrequenz auszulegen!"},
        {19, {QStringLiteral("a")}, "a"}, // no message text 819
        {150, {QStringLiteral("only the part")}, "only the part"},
        {999, {}, ""},
        {1000, {}, "KRYONVEL-Auswahlprogramm"},
        // Codes are unsigned: -1 is a very large code with neither head nor prefix.
        {-1, {QStringLiteral("p"), QStringLiteral("q")}, "pq"},
    };
    for (const MessageCase& c : cases)
        EXPECT_EQ(BuildMessage(Language::German(), static_cast<uint32_t>(c.code), c.parts),
                  QString::fromUtf8(c.expected))
            << c.code;
}

TEST(BuildMessageTest, SpeaksTheLanguageItIsGiven) {
    const Language en = Language::English();
    EXPECT_EQ(BuildMessage(en, 0) +
                  BuildMessage(en, 6, {QStringLiteral(": "), QStringLiteral("f")}),
              QStringLiteral("Error! File not found: f"));
    EXPECT_EQ(BuildMessage(en, 1000), QStringLiteral("KRYONVEL Selection Programme"));
    EXPECT_EQ(BuildMessage(Language::French(), 1), QStringLiteral("avertissement! "));
    // Unknown languages speak English.
    EXPECT_EQ(BuildMessage(Language(-7), 9), QStringLiteral("To much data!"));
}
