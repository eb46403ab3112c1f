// Guards against exponent forms reaching people ("1,5E+3 1/min" on every data sheet and tender,
// "1.322E+5 Btu/h" in compound sets, "1.02E+4 lb/h" in the result table): over the demonstration
// catalogue, in every language with both unit sets, no text shown or printed holds one.
#include "cli/DatasheetCommand.h"
#include "cli/InquiryCommand.h"
#include "cli/SelectCommand.h"
#include "cli/TenderCommand.h"
#include "datasheet/DataSheetTexts.h"
#include "productdata/CompressorFile.h"
#include "productdata/CondensingUnitFile.h"
#include "selection/SupplyList.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/FileContents.h"
#include "support/LanguagesAndUnits.h"
#include "support/MessageRecorder.h"
#include "support/PdfText.h"
#include "support/TempDir.h"
#include "texts/TextList.h"
#include "texts/TextListFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The first exponent form in `text` with some context, empty when there is none.
QString exponentIn(const QString& text) {
    // A digit, E or e, an optional sign and another digit: "1,5E+3" matches at "5E+3". Digits are
    // required on both sides, so the letters in R404A or 3KH5-21 do not count. A model name with a
    // digit, an E and a digit in a row would match as well.
    static const QRegularExpression exponent(QStringLiteral("[0-9][Ee][+-]?[0-9]"));
    const QRegularExpressionMatch m = exponent.match(text);
    // Starts 30 characters before the match and takes 60 in all: a match at 100 shows 70 to 129.
    // Near the beginning the start is held at 0, so a match at 5 shows the first 60 characters.
    return m.hasMatch() ? text.mid(std::max<qsizetype>(0, m.capturedStart() - 30), 60) : QString();
}

// Whatever is neither German nor English becomes French, so a further language needs its own
// branch here.
QString languageCode(Language l) {
    return l == Language::German()    ? QStringLiteral("de")
           : l == Language::English() ? QStringLiteral("en")
                                      : QStringLiteral("fr");
}

// Gives the commands a program folder of their own, which also takes the documents they write. The
// file names are used again on each pass, so a document must be read before the next pass writes
// over it.
class NoExponent : public ::testing::Test {
protected:
    NoExponent() {
        kvtest::linkDemoEntries(dir.path(),
                                {"kvn", "Reflibs", "UNITS31.xxx", "Kryonvel.ini", "Image"});
    }
    // Runs a command; its standard output, or the failure.
    std::string run(kvtest::CliCommandFunction command, const QStringList& args) {
        return kvtest::outputOf(command, args,
                                QString::fromStdString(dir.str()) + QLatin1Char('/'));
    }
    QString file(const char* name) const { return QString::fromStdString(dir.file(name).string()); }

    kvtest::TempDir dir;
};

} // namespace

// The result table and compound set (table and JSON), the selection printout, the tender, the
// data sheet and the inquiry of the model each family selects.
TEST_F(NoExponent, NoDocumentOfASelectionWritesAnExponent) {
    struct Family {
        const char* key;
        const char* refrigerant;
        const char* tc;         // °C
        const char* tcImperial; // °F
    };
    // The Fahrenheit values match the Celsius ones: 40 × 1.8 + 32 = 104, and 32 × 1.8 + 32 = 89.6,
    // given as 90.
    const Family families[] = {
        {"tc", "R404A", "40", "104"}, {"sc", "R134a", "40", "104"}, {"cu", "R404A", "32", "90"}};
    for (const kvtest::LanguageAndUnits& set : kvtest::kLanguagesAndUnits) {
        for (const Family& f : families) {
            SCOPED_TRACE(set.name() + " " + f.key);
            // Both branches describe nearly the same conditions. The evaporating temperature -10
            // °C is 14 °F. A superheat is a difference and converts without the 32, so 10 K
            // becomes 18; 7 K would be 12.6 and is given as 12.
            const QStringList inputs =
                set.imperial
                    ? QStringList{"--t0",
                                  "14",
                                  "--tc",
                                  f.tcImperial,
                                  "--superheat",
                                  "18",
                                  "--useful-superheat",
                                  "12",
                                  "--units",
                                  "imperial"}
                    : QStringList{
                          "--t0", "-10", "--tc", f.tc, "--superheat", "10", "--useful-superheat",
                          "7"};
            // Holds neither capacity nor model, because the documents below add one or the other.
            const QStringList common = QStringList{"--family",      f.key,
                                                   "--refrigerant", f.refrigerant,
                                                   "--supply",      "0",
                                                   "--subcooling",  "0",
                                                   "--language",    languageCode(set.language)} +
                                       inputs;
            // 10 kW is about 34120 Btu/h, so both unit sets ask for a similar size. The imperial
            // figure is also long enough to tempt a formatter into 3.4E+4.
            const QStringList selected =
                common + QStringList{"--capacity", set.imperial ? "34000" : "10"};
            const std::string json =
                run(runSelectCommand, selected + QStringList{"--format", "json"});
            // The model chosen here is passed to the tender and the data sheet. Output that is not
            // valid JSON gives an empty name, which the assertion below stops before it is used.
            const QString model = QJsonDocument::fromJson(QByteArray::fromStdString(json))
                                      .object()[QStringLiteral("selected")]
                                      .toString();
            ASSERT_FALSE(model.isEmpty());
            const QString table = QString::fromStdString(
                run(runSelectCommand, selected + QStringList{"--format", "table"}));
            // An empty text holds no exponent either. The size checks here and below make sure
            // that there was something to search.
            EXPECT_GT(table.size(), 200);
            EXPECT_EQ(exponentIn(QString::fromStdString(json) + table), QString());

            run(runSelectCommand, selected + QStringList{"--pdf", file("s.pdf")});
            const QString selection = kvtest::pdfText(file("s.pdf"));
            EXPECT_GT(selection.size(), 200);
            EXPECT_EQ(exponentIn(selection), QString());

            // Names the model instead of a capacity, so the tender and the data sheet describe the
            // one selected above.
            const QStringList withModel = common + QStringList{"--model", model};
            run(runTenderCommand, withModel + QStringList{"--txt", file("t.txt")});
            const QString tender = kvtest::fileText(file("t.txt"));
            EXPECT_GT(tender.size(), 200);
            EXPECT_EQ(exponentIn(tender), QString());

            // Each range reads as first, last and step. -20:0:10 covers -20, -10 and 0 °C, and
            // -4:32:18 covers -4, 14 and 32 °F, the same temperatures. Likewise 30, 40 and 50 °C
            // match 86, 104 and 122 °F.
            const QStringList ranges =
                set.imperial ? QStringList{"--t0-range", "-4:32:18", "--tc-range", "86:122:18"}
                             : QStringList{"--t0-range", "-20:0:10", "--tc-range", "30:50:10"};
            run(runDatasheetCommand, withModel + ranges + QStringList{"--pdf", file("d.pdf")});
            const QString sheet = kvtest::pdfText(file("d.pdf"));
            EXPECT_GT(sheet.size(), 500);
            EXPECT_EQ(exponentIn(sheet), QString());

            const QString inquiry =
                QString::fromStdString(run(runInquiryCommand, selected + QStringList{"--body"}));
            run(runInquiryCommand, selected + QStringList{"--pdf", file("i.pdf")});
            // Body and printout are joined, so one check covers both forms of the inquiry.
            EXPECT_EQ(exponentIn(inquiry + kvtest::pdfText(file("i.pdf"))), QString());
        }
    }
}

// The descriptive pages of the data sheet (technical data, accessories, notes, legend) of every
// model of every demonstration file, as the sheet and the tender write them.
TEST(NoExponentCatalogue, NoModelsTechnicalDataWritesAnExponent) {
    // Goes past the commands and builds the texts directly from the records, which reaches the
    // models that no selection above would pick.
    const QString folder = kvtest::demoCatalogue();
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.kvn")}, QDir::Files);
    int models = 0;
    for (const kvtest::LanguageAndUnits& set : kvtest::kLanguagesAndUnits) {
        SCOPED_TRACE(set.name());
        std::unique_ptr<TUserParams> units;
        set.applyUnits(units, kvtest::demoUnitsFile());
        TextList descriptions;
        TextList comments;
        kvtest::MessageRecorder messages;
        LoadDescriptionTexts(folder, set.language, descriptions, comments, messages);
        // English texts take a decimal point, German and French ones a comma. The search is
        // indifferent to it, as it looks only at the digit next to the E.
        const QChar separator =
            set.language == Language::English() ? QLatin1Char('.') : QLatin1Char(',');
        // Shared by condensing units and compressors. It counts each request, so the total at the
        // end shows whether the loops really found models.
        const auto check = [&](const DataSheetRequest& request) {
            ++models;
            const DataSheetTexts t =
                BuildDataSheetTexts(request, descriptions, comments, set.language, separator);
            QStringList lines = t.Notes + t.Legend;
            // The cells are joined with a blank; without it, a cell ending in 5 next to one
            // starting with E3 would look like an exponent.
            for (const QStringList& row : t.TechnicalData + t.Accessories)
                lines << row.join(QLatin1Char(' '));
            EXPECT_EQ(exponentIn(lines.join(QLatin1Char('\n'))), QString())
                << request.ProductName.toStdString() << " "
                << request.RefrigerantName.toStdString();
        };
        for (const QString& name : files) {
            const bool unit = name.startsWith(QLatin1String("CU"));
            if (!unit && !name.startsWith(QLatin1String("TC")) &&
                !name.startsWith(QLatin1String("SC")))
                continue; // text lists
            // The refrigerant is taken from the file name: CU404A.kvn loses its two letters and
            // the four characters of .kvn, which leaves 404A and gives R404A. Names starting with
            // SCE lose three letters, or the E would end up in the refrigerant.
            const QString refrigerant =
                QLatin1Char('R') +
                name.mid(name.startsWith(QLatin1String("SCE")) ? 3 : 2).chopped(4);
            if (unit) {
                // The loader takes one medium per call, so both are needed to reach all units of
                // the file.
                for (const int medium : {0, 1}) {
                    const UnitLoadResult loaded = LoadUnitFile(
                        folder, refrigerant, medium, 0,
                        SupplyList(ProductFamily::CondensingUnit, set.language), units.get());
                    for (const TVC1& u : loaded.Units) {
                        DataSheetRequest r;
                        r.Kind = ProductFamily::CondensingUnit;
                        r.ProductName = u.Unit.UnitName;
                        r.RefrigerantName = refrigerant;
                        r.Unit = u;
                        check(r);
                    }
                }
                // Unit files have a loader of their own and must not go on to the compressor
                // reader below.
                continue;
            }
            QList<CompressorRecord> records;
            // Stops the test at an unreadable file, whose models would otherwise go unchecked.
            ASSERT_TRUE(ReadCompressorRecords(folder + QLatin1Char('/') + name, records))
                << name.toStdString();
            // Not const, because the conversion changes the record in place. It has to come before
            // the record is copied into the request. The file is read again for each unit set, so
            // no record is converted twice.
            for (CompressorRecord& c : records) {
                ConvertModelUnits(c, *units);
                DataSheetRequest r;
                r.Kind = name.startsWith(QLatin1String("SC")) ? ProductFamily::Screw
                                                              : ProductFamily::SeparatingHood;
                r.ProductName = c.ModelName;
                r.RefrigerantName = refrigerant;
                r.Compressor = c;
                check(r);
            }
        }
    }
    // Six is three languages times two unit sets. Each model is counted once per set, so the total
    // must exceed an average of 100 requests a set.
    EXPECT_GT(models, 6 * 100); // every file was read
}
