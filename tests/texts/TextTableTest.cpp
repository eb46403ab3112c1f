// Cross-check of the compiled text table against the numbering plan and against the wording
// every window, printout and message relies on.
#include "texts/TextTable.h"
#include "texts/Texts.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>

namespace {

enum Block { German = 0, English = 1, French = 2 };

std::set<int> numbersInUse() {
    const std::pair<int, int> ranges[] = {
        {1, 18},    {20, 23},   {25, 27},   {30, 45},   {50, 56},   {100, 108}, {110, 126},
        {140, 142}, {150, 159}, {200, 209}, {211, 213}, {220, 223}, {230, 232}, {240, 252},
        {260, 263}, {270, 293}, {300, 321}, {330, 332}, {400, 408}, {411, 414}, {500, 505},
        {800, 818}, {900, 905}, {907, 912}, {999, 999}};
    std::set<int> numbers;
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n)
            numbers.insert(n);
    return numbers;
}

std::set<int> numbersWithText(Block block) {
    std::set<int> numbers;
    for (int n = 0; n <= 999; ++n)
        if (!LoadText(n, block * 1000).isEmpty())
            numbers.insert(n);
    return numbers;
}

} // namespace

TEST(TextTable, EveryLanguageHoldsExactlyTheNumbersInUse) {
    const std::set<int> expected = numbersInUse();
    ASSERT_EQ(expected.size(), 224u);
    EXPECT_EQ(numbersWithText(German), expected);
    EXPECT_EQ(numbersWithText(French), expected);
    std::set<int> english = expected;
    english.erase(908); // the intro's second condensing unit line has no English text
    EXPECT_EQ(numbersWithText(English), english);
    for (const int missing : {0, 19, 24, 210, 409, 410, 906, 913, 998})
        for (const int offset : {0, 1000, 2000})
            EXPECT_EQ(LoadText(missing, offset), QString()) << missing + offset;
}

TEST(TextTable, RowsAreAscendingAndFitTheTextBuffer) {
    int previous = 0;
    for (const TextRow& row : TextTable::rows()) {
        EXPECT_GT(row.number, previous);
        previous = row.number;
        for (const int block : {German, English, French}) {
            const char* text = TextTable::textOf(row, block);
            if (text) {
                EXPECT_LE(QString::fromUtf8(text).size(), kMaxLoadedTextLength) << row.number;
            }
        }
    }
}

namespace {

// How a window shows a quoted text: as stored, with "&" removed, or with "&" and ":" removed.
enum class Shown { AsStored, WithoutAmpersand, Cleaned, StartOfText };

struct Quoted {
    int number;
    Block block;
    Shown shown;
    const char* text;
};

// The wording the windows, printouts and messages depend on, in the form they show it.
const Quoted kQuoted[] = {
    // Main menu, German
    {1, German, Shown::AsStored, "&Datei"},
    {2, German, Shown::AsStored, "&Neu ..."},
    {3, German, Shown::AsStored, "Ö&ffnen"},
    {4, German, Shown::AsStored, "S&chließen"},
    {5, German, Shown::AsStored, "&Speichern"},
    {6, German, Shown::AsStored, "Speichern &unter ..."},
    {7, German, Shown::AsStored, "&Drucken"},
    {8, German, Shown::AsStored, "Drucker &einrichten"},
    {9, German, Shown::AsStored, "&Beenden"},
    {10, German, Shown::AsStored, "&Trennhaubenkompressor"},
    {11, German, Shown::AsStored, "&Schraubenkompressor"},
    {12, German, Shown::AsStored, "&Verflüssigungssatz"},
    {13, German, Shown::AsStored, "Dateibefehle"},
    {14, German, Shown::AsStored, "Eine Datei öffnen"},
    {15, German, Shown::AsStored, "Aktuelle Datei schließen"},
    {16, German, Shown::AsStored, "Aktuelle Datei speichern"},
    {17, German, Shown::AsStored, "Eine Datei unter einem anderen Namen speichern"},
    {18, German, Shown::AsStored, "Das Programm beenden"},
    {20, German, Shown::AsStored, "B&earbeiten"},
    {21, German, Shown::AsStored, "&Ausschneiden"},
    {22, German, Shown::AsStored, "&Kopieren"},
    {23, German, Shown::AsStored, "&Einfügen"},
    {25, German, Shown::AsStored, "Das markierte Objekt in die Zwischenablage verschieben"},
    {26, German, Shown::AsStored, "Das markierte Objekt in die Zwischenablage kopieren"},
    {27, German, Shown::AsStored, "Den Inhalt der Zwischenablage einfügen"},
    {30, German, Shown::AsStored, "&Optionen"},
    {31, German, Shown::AsStored, "&Einstellungen"},
    {32, German, Shown::AsStored, "&Sprache"},
    {33, German, Shown::AsStored, "&Maßeinheiten"},
    {34, German, Shown::AsStored, "&umrechnen"},
    {35, German, Shown::AsStored, "&festlegen"},
    {36, German, Shown::AsStored, "Aktuelle Sprache ändern"},
    {37, German, Shown::AsStored, "&Deutsch"},
    {38, German, Shown::AsStored, "&English"},
    {39, German, Shown::AsStored, "&Français"},
    {40, German, Shown::AsStored, "&Fenster"},
    {41, German, Shown::AsStored, "Ü&berlappend"},
    {42, German, Shown::AsStored, "Hori&zontal anordnen"},
    {43, German, Shown::AsStored, "&Vertikal anordnen"},
    {44, German, Shown::AsStored, "&Alle verkleinern"},
    {45, German, Shown::AsStored, "Alle an&ordnen"},
    {50, German, Shown::AsStored, "&Hilfe"},
    {51, German, Shown::AsStored, "&Hilfe benutzen"},
    {52, German, Shown::AsStored, "&Info ..."},
    {53, German, Shown::AsStored, "&Ersatzteil-Liste"},
    {54, German, Shown::AsStored, "KRYONVEL &Update"},
    {55, German, Shown::AsStored, "Hilfe-Themen"},
    {56, German, Shown::AsStored, "Löschen"},
    // Main menu, English
    {1, English, Shown::AsStored, "&File"},
    {2, English, Shown::AsStored, "&New ..."},
    {3, English, Shown::AsStored, "&Open"},
    {4, English, Shown::AsStored, "&Close"},
    {5, English, Shown::AsStored, "&Save"},
    {6, English, Shown::AsStored, "Save &as ... "},
    {7, English, Shown::AsStored, "&Print"},
    {8, English, Shown::AsStored, "Printer Set&up"},
    {9, English, Shown::AsStored, "E&xit"},
    {10, English, Shown::AsStored, "Separating &Hood Compressor"},
    {11, English, Shown::AsStored, "&Screw Compressorr"},
    {12, English, Shown::AsStored, "Condensing &Unit"},
    {13, English, Shown::AsStored, "File related commands"},
    {14, English, Shown::AsStored, "Open an existing file"},
    {15, English, Shown::AsStored, "Close current file"},
    {16, English, Shown::AsStored, "Save current file"},
    {17, English, Shown::AsStored, "Save current file with new name"},
    {18, English, Shown::AsStored, "Exit the application"},
    {20, English, Shown::AsStored, "&Edit"},
    {21, English, Shown::AsStored, "&Cut"},
    {22, English, Shown::AsStored, "C&opy"},
    {23, English, Shown::AsStored, "&Paste"},
    {25, English, Shown::AsStored, "Move selected object to clipboard"},
    {26, English, Shown::AsStored, "Copy selected object to clipboard"},
    {27, English, Shown::AsStored, "Paste contents of clipboard"},
    {30, English, Shown::AsStored, "&Options"},
    {31, English, Shown::AsStored, "&Settings"},
    {32, English, Shown::AsStored, "&Language"},
    {33, English, Shown::AsStored, "Units of &Measure"},
    {34, English, Shown::AsStored, "&convert"},
    {35, English, Shown::AsStored, "&fix"},
    {36, English, Shown::AsStored, "Select active language"},
    {37, English, Shown::AsStored, "&Deutsch"},
    {38, English, Shown::AsStored, "&English"},
    {39, English, Shown::AsStored, "&Français"},
    {40, English, Shown::AsStored, "&Window"},
    {41, English, Shown::AsStored, "&Cascade"},
    {42, English, Shown::AsStored, "Arrange &horizontally"},
    {43, English, Shown::AsStored, "Arrange &vertically"},
    {44, English, Shown::AsStored, "&Minimize All"},
    {45, English, Shown::AsStored, "Arrange &Icons"},
    {50, English, Shown::AsStored, "&Help"},
    {51, English, Shown::AsStored, "&Help topics"},
    {52, English, Shown::AsStored, "&Info ..."},
    {53, English, Shown::AsStored, "Spare &parts list"},
    {54, English, Shown::AsStored, "KRYONVEL &Update"},
    {55, English, Shown::AsStored, "Help topics"},
    {56, English, Shown::AsStored, "Erase"},
    // Main menu, French
    {1, French, Shown::AsStored, "&Fichier"},
    {2, French, Shown::AsStored, "&nouveau"},
    {3, French, Shown::AsStored, "o&uvrir"},
    {4, French, Shown::AsStored, "f&ermer"},
    {5, French, Shown::AsStored, "&memoriser"},
    {6, French, Shown::AsStored, "memoriser &dessous..."},
    {7, French, Shown::AsStored, "&imprimer"},
    {8, French, Shown::AsStored, "imprimer &disposer"},
    {9, French, Shown::AsStored, "&fin"},
    {10, French, Shown::AsStored, "&compresseur frigorifique à roteur chemise"},
    {11, French, Shown::AsStored, "&compresseur à vis"},
    {12, French, Shown::AsStored, "&groupes condenseur- compresseur"},
    {13, French, Shown::AsStored, "ordres de fichier"},
    {14, French, Shown::AsStored, "ouvrir un fichier"},
    {15, French, Shown::AsStored, "fermer le fichier actuel"},
    {16, French, Shown::AsStored, "mémoriser le fichier actuel"},
    {17, French, Shown::AsStored, "mémoriser un fichier sous un autre nom"},
    {18, French, Shown::AsStored, "finir le programme"},
    {20, French, Shown::AsStored, "Travaill&er"},
    {21, French, Shown::AsStored, "&découper"},
    {22, French, Shown::AsStored, "&copier"},
    {23, French, Shown::AsStored, "&inserer"},
    {25, French, Shown::AsStored, "l'object marqué décaler dans le presse-papiers"},
    {26, French, Shown::AsStored, "l'object marqué copier dans le presse-papiers"},
    {27, French, Shown::AsStored, "insérer le contenu dans le presse-papiers"},
    {30, French, Shown::AsStored, "&Option"},
    {31, French, Shown::AsStored, "&attitudes"},
    {32, French, Shown::AsStored, "&langue"},
    {33, French, Shown::AsStored, "&unités de mesure"},
    {34, French, Shown::AsStored, "&convertir"},
    {35, French, Shown::AsStored, "&arrêter"},
    {36, French, Shown::AsStored, "changer la langue actuelle"},
    {37, French, Shown::AsStored, "&Deutsch"},
    {38, French, Shown::AsStored, "&English"},
    {39, French, Shown::AsStored, "&Français"},
    {40, French, Shown::AsStored, "&Fenêtre"},
    {41, French, Shown::AsStored, "cherauchant"},
    {42, French, Shown::AsStored, "disposer hori&zontalement"},
    {43, French, Shown::AsStored, "disposer &verticalement"},
    {44, French, Shown::AsStored, "&rapetisser tous"},
    {45, French, Shown::AsStored, "disposer t&ous"},
    {50, French, Shown::AsStored, "&Aide"},
    {51, French, Shown::AsStored, "&utiliser aide..."},
    {52, French, Shown::AsStored, "&Info..."},
    {53, French, Shown::AsStored, "&Pièces de rechange"},
    {54, French, Shown::AsStored, "&Mise à jour"},
    {55, French, Shown::AsStored, "les thèmes d'aide"},
    {56, French, Shown::AsStored, "annuler"},
    // Window titles built from the family names
    {10, German, Shown::WithoutAmpersand, "Trennhaubenkompressor"},
    {10, English, Shown::WithoutAmpersand, "Separating Hood Compressor"},
    {11, German, Shown::Cleaned, "Schraubenkompressor"},
    {12, German, Shown::Cleaned, "Verflüssigungssatz"},
    // Buttons of the selection windows
    {100, German, Shown::AsStored, "Berechnen"},
    {101, German, Shown::AsStored, "Daten"},
    {102, German, Shown::AsStored, "Drucken"},
    {103, German, Shown::AsStored, "Anfrage"},
    {104, German, Shown::AsStored, "Speichern"},
    {105, German, Shown::AsStored, "Export"},
    {107, German, Shown::AsStored, "Schließen"},
    {108, German, Shown::AsStored, "Aktivieren"},
    {252, German, Shown::AsStored, "Ausschreibung"},
    // Input and result captions
    {110, German, Shown::AsStored, "Eingabe"},
    {111, German, Shown::AsStored, "&Kältemittel:"},
    {112, German, Shown::AsStored, "&Stromart:"},
    {113, German, Shown::AsStored, "Betriebsfre&quenz:"},
    {114, German, Shown::AsStored, "Verd&ampfungstemperatur:"},
    {115, German, Shown::AsStored, "Verdampfer&überhitzung:"},
    {116, German, Shown::AsStored, "Anteil Verdampferüberhitzung:"},
    {117, German, Shown::AsStored, "Verf&lüssigungstemperatur:"},
    {118, German, Shown::AsStored, "Ergebnis"},
    {119, German, Shown::AsStored, "Auswahl:"},
    {120, German, Shown::AsStored, "Leistungsdifferenz:"},
    {121, German, Shown::AsStored, "&Umgebungstemperatur:"},
    {122, German, Shown::AsStored, "fest"},
    {123, German, Shown::Cleaned, "Kühlmedium"},
    {124, German, Shown::AsStored, "&Luft"},
    {125, German, Shown::AsStored, "&Wasser"},
    {126, German, Shown::AsStored, "Wassereintrittstemperat&ur"},
    {140, German, Shown::AsStored, "Auswahlbedingungen"},
    {141, German, Shown::AsStored, "Sauggas"},
    {142, German, Shown::AsStored, "Eintritt Expansionsventil"},
    {150, German, Shown::AsStored, "K&älteleistung"},
    {151, German, Shown::AsStored, "Verdichtert&yp"},
    {152, German, Shown::AsStored, "Sa&uggastemperatur:"},
    {153, German, Shown::AsStored, "Sauggasüberhit&zung"},
    {154, German, Shown::AsStored, "Flüssi&gkeitstemperatur:"},
    {155, German, Shown::AsStored, "Flüssigkeits&unterkühlung"},
    {156, German, Shown::WithoutAmpersand, "Verdampferleistung"},
    {157, German, Shown::WithoutAmpersand, "Stromaufnahme"},
    {158, German, Shown::WithoutAmpersand, "COP"},
    {159, German, Shown::WithoutAmpersand, "Kondensatorleistung"},
    // Project item captions, print lines and tender headings
    {113, German, Shown::Cleaned, "Betriebsfrequenz"},
    {114, German, Shown::Cleaned, "Verdampfungstemperatur"},
    {115, German, Shown::Cleaned, "Verdampferüberhitzung"},
    {117, German, Shown::Cleaned, "Verflüssigungstemperatur"},
    {111, German, Shown::Cleaned, "Kältemittel"},
    {112, German, Shown::Cleaned, "Stromart"},
    {119, German, Shown::Cleaned, "Auswahl"},
    {120, German, Shown::Cleaned, "Leistungsdifferenz"},
    {121, German, Shown::Cleaned, "Umgebungstemperatur"},
    {150, German, Shown::Cleaned, "Kälteleistung"},
    {151, German, Shown::WithoutAmpersand, "Verdichtertyp"},
    {152, German, Shown::Cleaned, "Sauggastemperatur"},
    {153, German, Shown::Cleaned, "Sauggasüberhitzung"},
    {154, German, Shown::Cleaned, "Flüssigkeitstemperatur"},
    {155, German, Shown::Cleaned, "Flüssigkeitsunterkühlung"},
    // Quantity kinds of the units of measure
    {200, German, Shown::AsStored, "&Leistungsaufnahme"},
    {201, German, Shown::AsStored, "K&älteleistung"},
    {202, German, Shown::AsStored, "&Massenstrom"},
    {203, German, Shown::AsStored, "&Förderstrom"},
    {204, German, Shown::AsStored, "&Hubvolumen"},
    {205, German, Shown::AsStored, "&Temperatur"},
    {206, German, Shown::AsStored, "T&emperaturdifferenz"},
    {207, German, Shown::AsStored, "&Druck"},
    {208, German, Shown::AsStored, "Dreh&zahl"},
    {209, German, Shown::AsStored, "Netzfre&quenz"},
    {211, German, Shown::AsStored, "Ma&sse"},
    {212, German, Shown::AsStored, "&Volumen"},
    {213, German, Shown::AsStored, "L&änge"},
    {200, German, Shown::WithoutAmpersand, "Leistungsaufnahme"},
    {201, German, Shown::WithoutAmpersand, "Kälteleistung"},
    {202, German, Shown::WithoutAmpersand, "Massenstrom"},
    // Options dialog, tender title, customer register, message window
    {221, German, Shown::AsStored, "Persönliche Daten"},
    {222, German, Shown::AsStored, "Maßeinheiten"},
    {223, German, Shown::AsStored, "Allgemein"},
    {241, German, Shown::Cleaned, "Firma"},
    {242, German, Shown::Cleaned, "Adresse"},
    {251, German, Shown::AsStored, "Ausschreibung"},
    {251, English, Shown::AsStored, "Invitation for tenders"},
    {251, French, Shown::AsStored, "Rédaction d’appel d´offres"},
    // Inquiry window
    {270, German, Shown::AsStored, "Anfrage an KRYONVEL"},
    {270, English, Shown::AsStored, "Inquiry"},
    {270, French, Shown::AsStored, "enquète à Kryonvel"},
    {271, German, Shown::Cleaned, "Absender"},
    {272, German, Shown::AsStored, "Anfrage"},
    {272, English, Shown::AsStored, "Inquiry"},
    {272, French, Shown::AsStored, "enquete"},
    {274, German, Shown::Cleaned, "Betreff"},
    {275, German, Shown::Cleaned, "Produkt"},
    {276, German, Shown::Cleaned, "Typ"},
    {277, German, Shown::Cleaned, "Stück"},
    {278, German, Shown::Cleaned, "Auslegungsbedingungen"},
    {285, German, Shown::Cleaned, "Typ"},
    {286, German, Shown::Cleaned, "Kompressor"},
    {286, English, Shown::Cleaned, "Compressor"},
    {287, German, Shown::Cleaned, "Verflüssiger"},
    {287, English, Shown::Cleaned, "Condenser"},
    {288, German, Shown::Cleaned, "Sammler"},
    {288, English, Shown::Cleaned, "Receiver"},
    {289, German, Shown::Cleaned, "Lüfter"},
    {289, English, Shown::Cleaned, "Fan"},
    {292, German, Shown::AsStored, "Kunde"},
    {292, English, Shown::AsStored, "Customer"},
    {292, French, Shown::AsStored, "Client"},
    {293, German, Shown::AsStored, "Mitteilung:"},
    {293, English, Shown::AsStored, "Message:"},
    // Data sheet
    {316, German, Shown::Cleaned, "Arbeitspunkt"},
    {316, English, Shown::Cleaned, "Operating point"},
    {317, German, Shown::Cleaned, "Mechanische Daten"},
    {317, English, Shown::Cleaned, "Mechanical data"},
    {318, German, Shown::Cleaned, "Elektrische Daten"},
    {318, English, Shown::Cleaned, "Electrical data"},
    {319, German, Shown::Cleaned, "Öl"},
    {319, English, Shown::Cleaned, "Lubricant"},
    {330, German, Shown::AsStored, "Luftkühlung"},
    {331, German, Shown::AsStored, "Wasserkühlung"},
    {332, German, Shown::AsStored, "Sauggaskühlung"},
    {330, English, Shown::AsStored, "air cooled"},
    {331, English, Shown::AsStored, "water cooled"},
    {332, English, Shown::AsStored, "suction gas cooled"},
    // Electrical supply designations
    {400, German, Shown::WithoutAmpersand, "Z: 230/400V 50 Hz"},
    {401, German, Shown::WithoutAmpersand, "Y: 400/690V 50 Hz"},
    {402, German, Shown::WithoutAmpersand, "X: 230/400V 60 Hz"},
    {403, German, Shown::WithoutAmpersand, "W: 400/690V 60 Hz"},
    {404, German, Shown::WithoutAmpersand, "V: Y/YY 400V 50 Hz"},
    {405, German, Shown::WithoutAmpersand, "U: Y/YY 400V 60 Hz"},
    {406, German, Shown::WithoutAmpersand, "S: Sonderspannung"},
    {407, German, Shown::WithoutAmpersand, "R: 400V frequenzregelbar"},
    {408, German, Shown::WithoutAmpersand, "E: 230V 50Hz"},
    {413, German, Shown::WithoutAmpersand, "alle Typen"},
    {414, German, Shown::WithoutAmpersand, "frequenzgeregelt"},
    {414, English, Shown::WithoutAmpersand, "speed controlled"},
    // Notes
    {500, German, Shown::AsStored,
     "*) bezogen auf Sauggastemperatur 20°C, ohne Flüssigkeitsunterkühlung"},
    {503, German, Shown::AsStored, "Verbundverdichter"},
    {504, German, Shown::AsStored, "Anzahl:"},
    {505, German, Shown::AsStored, "Normbedingungen nach EN 12900"},
    // Messages
    {800, German, Shown::AsStored, "Fehler"},
    {801, German, Shown::AsStored, "Warnung"},
    {802, German, Shown::AsStored, "Kein Wert zugewiesen"},
    {803, German, Shown::AsStored, "Unzulässiger Wert"},
    {804, German, Shown::AsStored, "Schwerwiegender Fehler"},
    {805, German, Shown::AsStored, "Programm wird beendet"},
    {806, German, Shown::AsStored, "Datei nicht gefunden"},
    {807, German, Shown::AsStored, "Fehler oder Nutzerabbruch"},
    {808, German, Shown::AsStored, "Wert"},
    {809, German, Shown::AsStored, "Zu viele Daten!"},
    {810, German, Shown::AsStored, "Kältemittel nicht definiert oder ungültig!"},
    {811, German, Shown::AsStored, "Einsatzgrenzen überschritten!"},
    {812, German, Shown::AsStored, "Kein Bild verfügbar"},
    {813, German, Shown::AsStored, "Bitte wenden Sie sich an KRYONVEL"},
    {814, German, Shown::AsStored,
     "Die Verdampfungs- und Verflüssigungstemperaturen entsprechen den Taupunkttemperaturen "
     "(DEW POINT)"},
    {815, German, Shown::AsStored, "Produkt auf Anfrage. Bitte wenden Sie sich an KRYONVEL."},
    {816, German, Shown::AsStored, "Anfrage automatisch öffnen"},
    {817, German, Shown::AsStored, "Für Verbundverdichter ist Zusatzkühlung erforderlich!"},
    {818, German, Shown::AsStored,
     "Achtung! Kondensator ist für maximale Betriebsfrequenz auszulegen!"},
    {800, English, Shown::AsStored, "Error"},
    {801, English, Shown::AsStored, "Warning"},
    {802, English, Shown::AsStored, "No value allocated"},
    {803, English, Shown::AsStored, "Invalid value"},
    {804, English, Shown::AsStored, "Serious error"},
    {805, English, Shown::AsStored, "Programme will be terminated"},
    {806, English, Shown::AsStored, "File not found"},
    {807, English, Shown::AsStored, "Error or user termination"},
    {808, English, Shown::AsStored, "Value"},
    {809, English, Shown::AsStored, "To much data!"},
    {810, English, Shown::AsStored, "Refrigerant not defined or invalid!"},
    {811, English, Shown::AsStored, "Operation limits exceeded!"},
    {812, English, Shown::AsStored, "No picture available"},
    {813, English, Shown::AsStored, "Please contact KRYONVEL"},
    {814, English, Shown::AsStored,
     "The evaporating and condensing temperatures correspond to the dew point temperatures"},
    {815, English, Shown::AsStored, "Please contact KRYONVEL for product information."},
    {816, English, Shown::AsStored, "Automatic inquiry"},
    {817, English, Shown::AsStored, "Compound compressors require additional cooling!"},
    {818, English, Shown::AsStored,
     "Note! Condenser is to design for maximum operating compressor speed!"},
    {800, French, Shown::AsStored, "erreur"},
    {801, French, Shown::AsStored, "avertissement"},
    {802, French, Shown::AsStored, "pas de valeur assigné"},
    {803, French, Shown::AsStored, "plus de manière inadmissible digne"},
    {804, French, Shown::AsStored, "erreur sérieuse"},
    {805, French, Shown::AsStored, "le programme est terminé"},
    {806, French, Shown::AsStored, "fichier n'est pas trouvé"},
    {807, French, Shown::AsStored, "erreur et démolition par des utilisateurs"},
    {808, French, Shown::AsStored, "valeur"},
    {809, French, Shown::AsStored, "trop de données"},
    {810, French, Shown::AsStored, "le réfrigérant n'est pas définit ou invalide"},
    {811, French, Shown::AsStored, "point à l'extérieur des frontières d'application"},
    {812, French, Shown::AsStored, "pas d'image disponible"},
    {813, French, Shown::AsStored, "Veuillez contacter KRYONVEL."},
    {814, French, Shown::AsStored,
     "Les températures de liquéfaction et d'évaporation correspondent aux températures (DEW "
     "POINT)."},
    {815, French, Shown::AsStored, "Produit pas non trouvé."},
    {816, French, Shown::AsStored, "Demande automatique"},
    {817, French, Shown::AsStored,
     "Pour les compresseurs en centrale, le ventilateur de culasses est nécessaire!"},
    {818, French, Shown::AsStored,
     "Attention! Le condensateur est dimensionné pour la fréquence maximale!"},
    {808, German, Shown::WithoutAmpersand, "Wert"},
    // Intro screen and personal data prompt
    {900, German, Shown::AsStored, "&ÜBER KRYONVEL"},
    {902, German, Shown::StartOfText, "E-&Mail: "},
    {902, English, Shown::StartOfText, "E-&Mail: "},
    {902, French, Shown::StartOfText, "E-&Mail: "},
    {903, German, Shown::AsStored, "&Trennhauben-"},
    {904, German, Shown::AsStored, "kompressor"},
    {905, German, Shown::AsStored, "&Schraubenkompressor"},
    {905, English, Shown::AsStored, "&Screw compresssors"},
    {907, German, Shown::AsStored, "&Verflüssigungs-"},
    {908, German, Shown::AsStored, "sätze"},
    {909, German, Shown::AsStored, "Homepage"},
    {910, German, Shown::AsStored, "Kontakt"},
    {911, German, Shown::AsStored, "Bitte tragen Sie Ihre persönlichen Daten in das Formular ein."},
    {911, English, Shown::AsStored, "Please write your personal data into the form."},
    {912, German, Shown::AsStored,
     "Diese werden automatisch in künftige Anfragen an KRYONVEL eingefügt."},
    // Program title
    {999, German, Shown::AsStored, "KRYONVEL-Auswahlprogramm"},
    {999, English, Shown::AsStored, "KRYONVEL Selection Programme"},
    {999, French, Shown::AsStored, "Programme de choix KRYONVEL"},
};

QString shownForm(const QString& stored, Shown shown) {
    switch (shown) {
    case Shown::WithoutAmpersand:
        return StripAmpersands(stored);
    case Shown::Cleaned:
        return RemoveChars(stored, QStringLiteral("&:"));
    case Shown::AsStored:
    case Shown::StartOfText:
        break;
    }
    return stored;
}

} // namespace

TEST(TextTable, QuotedWordingIsKeptVerbatim) {
    for (const Quoted& quoted : kQuoted) {
        const QString stored = LoadText(quoted.number, quoted.block * 1000);
        const QString expected = QString::fromUtf8(quoted.text);
        if (quoted.shown == Shown::StartOfText)
            EXPECT_TRUE(stored.startsWith(expected)) << quoted.number << " " << quoted.block;
        else
            EXPECT_EQ(shownForm(stored, quoted.shown), expected)
                << quoted.number << " in block " << quoted.block;
    }
}

TEST(TextTable, TranslationsKeepTheHotkeyAndColonPatternOfTheGermanText) {
    // Texts a window cleans with RemoveChars or turns into a label rely on this pattern. The
    // maker's French "Cascade" item is the one shipped text without a hotkey.
    const std::set<std::pair<int, int>> shippedExceptions = {{41, French}};
    for (const TextRow& row : TextTable::rows()) {
        const QString german = QString::fromUtf8(row.german);
        for (const int block : {English, French}) {
            const char* raw = TextTable::textOf(row, block);
            if (!raw || shippedExceptions.count({row.number, block}))
                continue;
            const QString text = QString::fromUtf8(raw);
            EXPECT_EQ(text.contains(QLatin1Char('&')), german.contains(QLatin1Char('&')))
                << row.number << " " << raw;
            EXPECT_EQ(text.trimmed().endsWith(QLatin1Char(':')),
                      german.trimmed().endsWith(QLatin1Char(':')))
                << row.number << " " << raw;
        }
    }
}
