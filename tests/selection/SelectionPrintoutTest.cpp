// The selection printout printed into real PDF files and read back with poppler's pdftotext.
#include "selection/SelectionPrintout.h"

#include "SnapshotSamples.h"
#include "project/CustomerLines.h"
#include "project/CustomerRecord.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using kvtest::PdfPageWords;
using kvtest::PdfWord;
using kvtest::printedLines;
using kvtest::sampleSnapshot;

LetterheadData letterhead(Language language) {
    LetterheadData data;
    data.language = language;
    data.maker = {QStringLiteral("KRYONVEL Kältetechnik GmbH"),
                  QStringLiteral("Industriestraße 12"), QStringLiteral("D-12345 Musterstadt"),
                  QStringLiteral("+49 (0)123 4567-0"), QStringLiteral("+49 (0)123 4567-99")};
    QImage logo(360, 96, QImage::Format_RGB32);
    logo.fill(QColor(0, 115, 198));
    data.logo = PrintGraphic::fromImage(logo);
    data.programVersion = QStringLiteral("1.1.0");
    data.date = QDate(2024, 5, 17);
    data.locale = QLocale(QLocale::German, QLocale::Germany);
    return data;
}

CustomerRecord sampleCustomer() {
    CustomerRecord c;
    c.name = QStringLiteral("Kühlhaus Nord GmbH");
    c.company = QStringLiteral("Frischdienst AG");
    c.address1 = QStringLiteral("Hafenweg 3");
    c.address2 = QStringLiteral("20457 Hamburg");
    c.phone = QStringLiteral("+49 40 123456");
    c.fax = QStringLiteral("+49 40 123457");
    c.email = QStringLiteral("einkauf@kuehlhaus-nord.example");
    return c;
}

// The first line that starts with `caption` (or holds it anywhere), or empty.
QString lineWith(const QStringList& lines, const QString& caption, bool anywhere = false) {
    for (const QString& line : lines)
        if (anywhere ? line.contains(caption) : line.trimmed().startsWith(caption))
            return line;
    return {};
}

class PrintoutFile : public ::testing::Test {
protected:
    QString print(const SelectionSnapshot& snapshot, const PrintDialogData& data = {},
                  const char* name = "selection.pdf") {
        const QString file = QString::fromStdString(dir.file(name).string());
        QString error;
        EXPECT_TRUE(PrintSelectionToPdf(snapshot, letterhead(snapshot.Lang), data, file, &error))
            << error.toStdString();
        // KV_PRINTOUT_DIR keeps the printouts for looking at them.
        if (const QString keep = qEnvironmentVariable("KV_PRINTOUT_DIR"); !keep.isEmpty()) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            QString copy =
                QStringLiteral("%1-%2-%3").arg(test->test_suite_name(), test->name(), name);
            copy = keep + QLatin1Char('/') + copy.replace(QLatin1Char('/'), QLatin1Char('_'));
            QFile::remove(copy);
            QFile::copy(file, copy);
        }
        return file;
    }
    kvtest::TempDir dir;
};

struct Case {
    ProductFamily family;
    int language;
    bool imperial;
};

class PrintoutOfEveryFamily : public PrintoutFile, public ::testing::WithParamInterface<Case> {};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const char* families[] = {"", "SeparatingHood", "Screw", "CondensingUnit"};
    const char* languages[] = {"", "German", "English", "French"};
    return std::string(families[static_cast<int>(info.param.family)]) +
           languages[info.param.language] + (info.param.imperial ? "Imperial" : "SI");
}

} // namespace

TEST_P(PrintoutOfEveryFamily, ShowsEveryInputAndResultRowAsTheWindowDoes) {
    const Case c = GetParam();
    const SelectionSnapshot s = sampleSnapshot(c.family, Language(c.language), c.imperial);
    const SelectionPrintout printout(s);
    const QString file = print(s);
    const QStringList lines = kvtest::pdfLayoutLines(file);
    ASSERT_FALSE(lines.isEmpty()) << "pdftotext could not read " << file.toStdString();
    const QString all = lines.join(QLatin1Char('\n'));

    EXPECT_TRUE(all.contains(s.ProductText + QStringLiteral(": ") + s.Selected.Model));
    EXPECT_TRUE(all.contains(QStringLiteral("KRYONVEL Kältetechnik GmbH")));
    EXPECT_TRUE(all.contains(Language(c.language).text(TextId::ProgramTitle)));
    EXPECT_TRUE(all.contains(printout.DesignHeading()));

    // Every input on the line of its caption, value and unit as the window shows them.
    const bool unit = c.family == ProductFamily::CondensingUnit;
    for (int i : {4, 5, 6, 8, 9}) {
        if (unit && i == 9)
            continue;
        const SnapshotInput& input = s.Shown[i];
        const QString line = lineWith(lines, input.Caption, true);
        // pdftotext's layout closes the small gap between a value and a narrow unit ("7K").
        EXPECT_TRUE(line.contains(input.Text + QStringLiteral(" ") + input.Unit) ||
                    line.contains(input.Text + input.Unit))
            << input.Caption.toStdString() << " -> " << line.toStdString();
    }
    EXPECT_TRUE(lineWith(lines, s.Shown[0].Caption).contains(QStringLiteral("R404A")));
    EXPECT_TRUE(lineWith(lines, s.Shown[1].Caption)
                    .contains(s.Inputs.RequiredCapacity + QStringLiteral(" ") + s.Shown[1].Unit));
    EXPECT_TRUE(lineWith(lines, s.Shown[3].Caption).contains(QStringLiteral("50 Hz")));
    const QString supply = c.family == ProductFamily::Screw ? s.SupplyText : s.ModelSupplyText;
    EXPECT_TRUE(lineWith(lines, s.Shown[2].Caption).contains(supply));

    // Every result row: its label and the model's value on one line.
    for (qsizetype r = 0; r < s.RowLabels.size(); ++r) {
        const QString line = lineWith(lines, s.RowLabels[r]);
        EXPECT_TRUE(line.contains(s.Selected.Texts[r]))
            << s.RowLabels[r].toStdString() << " -> " << line.toStdString();
    }

    // The deviation from the printed capacity, the capacity unit straight after the number.
    double capacity = s.Selected.Values[1];
    double required = s.Inputs.RequiredCapacity.toDouble();
    QString expected = QString::number(capacity - required, 'g', 4);
    expected.replace(QLatin1Char('.'), s.Separator);
    EXPECT_TRUE(lineWith(lines, printout.ResultTable().rows.back().captions[0])
                    .contains(expected + s.Shown[1].Unit))
        << expected.toStdString();
    // The notes end the printout.
    EXPECT_TRUE(all.contains(
        Language(c.language).text(TextId::NoteSuctionGas20CWithoutSubcooling).left(30)));

    // Nothing overlaps, nothing reaches past the printable area (25 mm to 200 mm).
    const std::vector<PdfPageWords> pages = kvtest::readPdfWords(file);
    ASSERT_EQ(pages.size(), 1u);
    for (const auto& line : printedLines(pages[0])) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            EXPECT_GE(line[i].left, 25.0) << line[i].text.toStdString();
            EXPECT_LE(line[i].right, 200.0) << line[i].text.toStdString();
            if (i > 0) {
                EXPECT_LE(line[i - 1].right, line[i].left + 0.05)
                    << line[i - 1].text.toStdString() << " overlaps " << line[i].text.toStdString();
            }
        }
    }
    // The page number in the footer, at the right edge of the printable width.
    const PdfWord* number = nullptr;
    for (const PdfWord& w : pages[0].words)
        if (w.text == QStringLiteral("1") && w.top > 280)
            number = &w;
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->right, 199, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Families, PrintoutOfEveryFamily,
                         ::testing::Values(Case{ProductFamily::SeparatingHood, 1, false},
                                           Case{ProductFamily::SeparatingHood, 2, true},
                                           Case{ProductFamily::SeparatingHood, 3, false},
                                           Case{ProductFamily::Screw, 1, true},
                                           Case{ProductFamily::Screw, 2, false},
                                           Case{ProductFamily::Screw, 3, true},
                                           Case{ProductFamily::CondensingUnit, 1, false},
                                           Case{ProductFamily::CondensingUnit, 2, true},
                                           Case{ProductFamily::CondensingUnit, 3, false}),
                         caseName);

TEST_F(PrintoutFile, ColumnsStandAtTheirStopsInGerman) {
    const SelectionSnapshot s = sampleSnapshot(ProductFamily::SeparatingHood, Language::German());
    const std::vector<PdfPageWords> pages = kvtest::readPdfWords(print(s));
    ASSERT_EQ(pages.size(), 1u);
    const PdfPageWords& page = pages[0];
    // Headings at the left margin (25 mm), captions 5 mm in.
    const PdfWord* product = page.find(QStringLiteral("Trennhaubenkompressor:"));
    const PdfWord* refrigerant = page.find(QStringLiteral("Kältemittel"));
    const PdfWord* evaporating = page.find(QStringLiteral("Verdampfungstemperatur"));
    ASSERT_TRUE(product && refrigerant && evaporating);
    EXPECT_NEAR(product->left, 25.1, 0.2);
    EXPECT_NEAR(refrigerant->left, 30.1, 0.2);
    EXPECT_GE(evaporating->left, 25 + 95);
    // The first body line lies one empty line below the letterhead (20 mm + 25 mm).
    EXPECT_NEAR(product->top, 45 + 5.5, 0.1);

    // The result values stand right-aligned on one edge, at the stated 95 mm or further right
    // when a caption needs the room; the units of the inputs begin where their values end.
    const PdfWord* selection = page.find(QStringLiteral("Auswahl"));
    ASSERT_TRUE(selection);
    std::vector<double> rights;
    for (const QString& value : s.Selected.Texts.mid(1)) {
        for (const PdfWord& w : page.words)
            if (w.text == value && w.top > selection->top)
                rights.push_back(w.right);
    }
    ASSERT_GE(rights.size(), 8u);
    for (double right : rights)
        EXPECT_NEAR(right, rights.front(), 0.1);
    EXPECT_GE(rights.front(), 25 + 95 - 0.3);
    const PdfWord* minus10 = page.find(QStringLiteral("-10"));
    const PdfWord* celsius = page.find(QStringLiteral("°C"));
    ASSERT_TRUE(minus10 && celsius);
    EXPECT_GT(celsius->left, minus10->right + 0.5);
    EXPECT_LT(celsius->left, minus10->right + 2);
}

TEST_F(PrintoutFile, CustomerBlockMovesTheBodyDownAndSenderLinesReplaceTheMaker) {
    const SelectionSnapshot s = sampleSnapshot(ProductFamily::SeparatingHood, Language::English());
    const QString plain = print(s, {}, "plain.pdf");
    PrintDialogData data;
    data.sender = {QStringLiteral("Erika Mustermann"), QStringLiteral("Planungsbüro Kälte"),
                   QStringLiteral("Projekt Kühlhaus 7")};
    data.addCustomer = true;
    data.customerCaptions = CustomerCaptionList(Language::English());
    data.customerValues = CustomerValueList(sampleCustomer());
    const QString personal = print(s, data, "customer.pdf");

    const auto top = [](const QString& file, const QString& word) {
        const std::vector<PdfPageWords> pages = kvtest::readPdfWords(file);
        const PdfWord* w = pages.empty() ? nullptr : pages[0].find(word);
        return w ? w->top : -1.0;
    };
    EXPECT_NEAR(top(personal, "Refrigerant") - top(plain, "Refrigerant"), 13, 0.05);

    const QString text = kvtest::pdfLayoutLines(personal).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Kühlhaus Nord GmbH")));
    EXPECT_TRUE(text.contains(QStringLiteral("einkauf@kuehlhaus-nord.example")));
    EXPECT_TRUE(text.contains(QStringLiteral("Erika Mustermann")));
    EXPECT_TRUE(text.contains(QStringLiteral("Projekt Kühlhaus 7")));
    EXPECT_FALSE(text.contains(QStringLiteral("KRYONVEL Kältetechnik GmbH")));
    EXPECT_TRUE(
        kvtest::pdfLayoutLines(plain).join(' ').contains(QStringLiteral("KRYONVEL Kältetechnik")));
}

TEST_F(PrintoutFile, TwoModelsWhenTheTableShowsAnotherModelThanTheMarkedOne) {
    SelectionSnapshot s = sampleSnapshot(ProductFamily::SeparatingHood, Language::German());
    s.FirstShown = kvtest::sampleColumn(
        2, {"KV 4-19.2Y", "8,12", "8,6", "7,61", "3,02", "10,9", "50", "5,6", "189,7", "2,689"},
        s.Separator);
    const SelectionPrintout printout(s);
    EXPECT_TRUE(printout.TwoModels());
    const QStringList lines = kvtest::pdfLayoutLines(print(s));
    const QString heading = lineWith(lines, QStringLiteral("Auswahl"));
    EXPECT_TRUE(heading.indexOf("(1)") > 0 && heading.indexOf("(1)") < heading.indexOf("(2)"));
    const QString model = lineWith(lines, QStringLiteral("Verdichtertyp"));
    EXPECT_LT(model.indexOf(QStringLiteral("KV 4-19.2Y")),
              model.indexOf(QStringLiteral("KV 4-25.2Y")));
    EXPECT_GT(model.indexOf(QStringLiteral("KV 4-19.2Y")), 0);
    // Each model's deviation from the required 10 kW, the unit straight after the number (a
    // blank there was a fault).
    const QString deviation = lineWith(lines, QStringLiteral("Leistungsdifferenz"));
    EXPECT_TRUE(deviation.contains(QStringLiteral("-1,88kW"))) << deviation.toStdString();
    EXPECT_TRUE(deviation.contains(QStringLiteral("0,53kW"))) << deviation.toStdString();

    // One model when the table shows the marked one, and none without a result.
    s.Marked = s.FirstShown;
    EXPECT_FALSE(SelectionPrintout(s).TwoModels());
    s.Marked = {};
    EXPECT_FALSE(SelectionPrintout(s).TwoModels());
}

// Guards against a refused calculation printing a lone "-" for the selection and its product
// heading without the colon.
TEST_F(PrintoutFile, FailedValidationPrintsTheInputsTheRowsAndTheErrorLines) {
    SelectionSnapshot s = sampleSnapshot(ProductFamily::SeparatingHood, Language::English());
    // The table still shows its first model, its values emptied.
    s.Selected = {};
    s.FirstShown =
        kvtest::sampleColumn(1, {"KV 4-19.2Y", "", "", "", "", "", "", "", "", ""}, s.Separator);
    s.Marked = {};
    s.MessageLines = {QStringLiteral("Evaporating temperature >= -70 °C"),
                      QStringLiteral("Condensing temperature <= 70 °C")};
    s.NotesShown = false;
    const SelectionPrintout printout(s);
    EXPECT_EQ(printout.ProductLine(),
              RemoveChars(s.Lang.text(s.Traits.ProductText), QStringLiteral("&:")) + ":");
    const QStringList lines = kvtest::pdfLayoutLines(print(s));
    const QString all = lines.join('\n');
    EXPECT_TRUE(all.contains(QStringLiteral("Design conditions")));
    EXPECT_EQ(lineWith(lines, printout.ProductLine()).simplified(), printout.ProductLine());
    EXPECT_EQ(lineWith(lines, QStringLiteral("Selection")).simplified(),
              QStringLiteral("Selection"));
    for (qsizetype row = 0; row < s.RowLabels.size(); ++row) {
        const QString label = RemoveChars(s.RowLabels[row], QStringLiteral("&:"));
        EXPECT_EQ(lineWith(lines, label).simplified(),
                  label + (row == 0 ? QStringLiteral(" : KV 4-19.2Y") : QStringLiteral(" :")));
    }
    // No capacity, no deviation: its line holds no value.
    EXPECT_EQ(lineWith(lines, QStringLiteral("Capacity deviation")).simplified(),
              QStringLiteral("Capacity deviation :"));
    EXPECT_TRUE(all.contains(QStringLiteral("Evaporating temperature >= -70 °C")));
    EXPECT_TRUE(all.contains(QStringLiteral("Condensing temperature <= 70 °C")));
}

TEST_F(PrintoutFile, BalanceWarningOfACondensingUnitIsPrintedOnce) {
    SelectionSnapshot s = sampleSnapshot(ProductFamily::CondensingUnit, Language::German());
    s.MessageLines = {QStringLiteral("-> ") + s.Lang.text(TextId::TemperaturesAreDewPoints)};
    s.BalanceWarning = QStringLiteral("Verflüssigungstemperatur über der Einsatzgrenze");
    SelectionPrintout printout(s);
    EXPECT_EQ(printout.TrailingLines(),
              QStringList({s.MessageLines[0], QString(), s.BalanceWarning}));
    EXPECT_TRUE(kvtest::pdfLayoutLines(print(s)).join('\n').contains(s.BalanceWarning));

    // The window's notes already end in the warning: not a second time.
    s.MessageLines << QString() << s.BalanceWarning;
    EXPECT_EQ(SelectionPrintout(s).TrailingLines(), s.MessageLines);
}

TEST_F(PrintoutFile, CompoundSetFollowsTheResult) {
    SelectionSnapshot s = sampleSnapshot(ProductFamily::SeparatingHood, Language::English());
    s.CompoundShown = true;
    s.CompoundCount = 3;
    s.CompoundModel = s.Selected.Model;
    s.CompoundCaptions = {s.RowLabels[1], s.RowLabels[3], s.RowLabels[4], s.RowLabels[5]};
    s.CompoundValues = {"31.59", "29.75", "11.62", "42.24"};
    const QStringList lines = kvtest::pdfLayoutLines(print(s));
    EXPECT_TRUE(lineWith(lines, QStringLiteral("Compound compressors"))
                    .contains(QStringLiteral("3 x KV 4-25.2Y")));
    bool found = false;
    for (const QString& line : lines)
        found = found || (line.contains(s.RowLabels[5]) && line.contains("42.24"));
    EXPECT_TRUE(found);
}

TEST_F(PrintoutFile, LongMessagesWrapAndRunOntoNumberedPages) {
    SelectionSnapshot s = sampleSnapshot(ProductFamily::SeparatingHood, Language::French());
    const QString longLine = QStringLiteral("Remarque très longue ").repeated(20).trimmed();
    s.MessageLines.clear();
    for (int i = 0; i < 40; ++i)
        s.MessageLines << QStringLiteral("Ligne %1").arg(i + 1);
    s.MessageLines << longLine << QStringLiteral("Fin");
    const QString file = print(s);
    const std::vector<PdfPageWords> pages = kvtest::readPdfWords(file);
    ASSERT_EQ(pages.size(), 2u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        bool numbered = false;
        for (const PdfWord& w : pages[p].words) {
            EXPECT_LE(w.right, 200.0) << w.text.toStdString();
            // The body ends above the footer (10 mm over the 2 mm bottom margin).
            const bool footer = w.top > 285;
            EXPECT_LE(w.bottom, footer ? 295.05 : 285.0) << w.text.toStdString();
            numbered = numbered || (w.text == QString::number(p + 1) && footer);
        }
        EXPECT_TRUE(numbered) << "page " << p + 1;
    }
    EXPECT_TRUE(pages[1].find(QStringLiteral("Fin")) != nullptr);
    // The first line of the second page keeps an empty line's distance from the letterhead,
    // as the first line of the printout does.
    double first = 300;
    for (const PdfWord& w : pages[1].words)
        if (w.top > 45)
            first = std::min(first, w.top);
    EXPECT_NEAR(first, 45 + 5.5, 0.1);
    // The long line is printed whole, over several lines.
    QString all = kvtest::pdfLayoutLines(file).join(' ').simplified();
    EXPECT_EQ(all.count(QStringLiteral("Remarque très longue")), 20);
}

TEST_F(PrintoutFile, HostileTextsAreCutInsteadOfRunningOffThePage) {
    SelectionSnapshot s = sampleSnapshot(ProductFamily::SeparatingHood, Language::German());
    s.Selected.Model = s.Selected.Texts[0] = QStringLiteral("X").repeated(200);
    s.FirstShown = s.Marked = s.Selected;
    s.Shown[2].Caption = QStringLiteral("Stromart ").repeated(12);
    const std::vector<PdfPageWords> pages = kvtest::readPdfWords(print(s));
    ASSERT_FALSE(pages.empty());
    for (const PdfWord& w : pages[0].words) {
        EXPECT_GE(w.left, 25.0) << w.text.toStdString();
        EXPECT_LE(w.right, 200.0) << w.text.toStdString();
    }
}

TEST_F(PrintoutFile, UnwritableFileIsAFailureWithItsReason) {
    const SelectionSnapshot s = sampleSnapshot(ProductFamily::Screw, Language::English());
    const QString file = QString::fromStdString(dir.file("missing/folder/out.pdf").string());
    QString error;
    EXPECT_FALSE(PrintSelectionToPdf(s, letterhead(s.Lang), {}, file, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("out.pdf"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}
