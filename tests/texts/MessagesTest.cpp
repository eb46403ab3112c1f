#include "texts/Messages.h"
#include "texts/Language.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class BuildMessageTest : public ::testing::Test {
protected:
    void TearDown() override { setLanguage(1); }
};

struct MessageCase {
    int64_t code;
    QStringList parts;
    const char* expected;
};

} // namespace

TEST_F(BuildMessageTest, GermanMessages) {
    setLanguage(1);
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
        EXPECT_EQ(BuildMessage(static_cast<uint32_t>(c.code), c.parts),
                  QString::fromUtf8(c.expected))
            << c.code;
}

TEST_F(BuildMessageTest, FollowsTheCurrentLanguage) {
    setLanguage(2);
    EXPECT_EQ(BuildMessage(0) + BuildMessage(6, {QStringLiteral(": "), QStringLiteral("f")}),
              QStringLiteral("Error! File not found: f"));
    EXPECT_EQ(BuildMessage(1000), QStringLiteral("KRYONVEL Selection Programme"));
    setLanguage(3);
    EXPECT_EQ(BuildMessage(1), QStringLiteral("avertissement! "));
    setLanguage(-7); // unknown languages speak English
    EXPECT_EQ(BuildMessage(9), QStringLiteral("To much data!"));
}
