// The tender text of selections on the demonstration catalogue and of hand-made records: the
// order of its parts, the lines of each, the tab stops and the heading styles.
#include "TenderFixture.h"
#include "platform/NumberFormat.h"
#include "productdata/RecordSections.h"
#include "selection/SelectionPrintout.h"
#include "selection/SnapshotSamples.h"
#include "texts/Texts.h"

#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

using kvtest::DemoSelection;
using kvtest::tenderLines;

QString heading(Language l, int number) {
    return RecordHeading(l, number);
}

QString dataLine(const QString& label, const QString& value) {
    return QLatin1Char('\t') + label + QLatin1Char('\t') + value;
}

struct DemoCase {
    ProductFamily family;
    const char* refrigerant;
    int language;
};

class DemoTender : public ::testing::TestWithParam<DemoCase> {};

} // namespace

TEST_P(DemoTender, ComposesTitleSelectionAndRecordInOrder) {
    const DemoCase c = GetParam();
    const Language l(c.language);
    DemoSelection demo(c.family, c.refrigerant, l);
    ASSERT_TRUE(demo.ready());
    const SelectionSnapshot& s = demo.snapshot;
    TenderSource source = demo.source();
    source.TemplateLines = {QStringLiteral("Template line one"), QString(),
                            QStringLiteral("Template line three")};
    const QStringList lines = tenderLines(source);

    EXPECT_EQ(lines.value(0), l.text(TextId::InvitationForTenders));
    const qsizetype firstTemplate = lines.indexOf(QStringLiteral("Template line one"));
    ASSERT_GT(firstTemplate, 0);
    EXPECT_EQ(lines.value(firstTemplate + 2), QStringLiteral("Template line three"));

    const qsizetype type =
        lines.indexOf(dataLine(heading(l, traitsOf(c.family).ProductText), s.Selected.Model));
    ASSERT_GT(type, firstTemplate);
    EXPECT_EQ(lines.value(type - 1), heading(l, TextId::Type));
    const qsizetype refrigerant =
        lines.indexOf(dataLine(heading(l, TextId::Refrigerant), c.refrigerant), type);
    ASSERT_EQ(refrigerant, type + 3);
    EXPECT_EQ(lines.value(refrigerant - 1), heading(l, TextId::OperatingPoint));

    // The design conditions as the window shows them, then every result row of the model.
    QList<int> shown = {ShownInput::Evaporating, ShownInput::Suction, ShownInput::UsefulSuperheat,
                        ShownInput::Condensing};
    if (c.family != ProductFamily::CondensingUnit)
        shown << ShownInput::Liquid;
    qsizetype at = refrigerant + 1;
    for (int index : shown) {
        const SnapshotInput& input = s.Shown[index];
        EXPECT_EQ(lines.value(at++), dataLine(input.Caption + " [" + input.Unit + "]", input.Text));
    }
    for (int row = 1; row < s.RowLabels.size(); ++row)
        EXPECT_EQ(lines.value(at++), dataLine(s.RowLabels[row], s.Selected.text(row)));

    // The record sections follow with their headings; the mass line reads the record's value.
    const QList<int> headings = c.family == ProductFamily::CondensingUnit
                                    ? QList<int>{317, 286, 287, 288}
                                    : QList<int>{317, 318};
    qsizetype last = at;
    for (int number : headings) {
        const qsizetype h = lines.indexOf(heading(l, number), last);
        EXPECT_GT(h, last - 1) << number;
        EXPECT_TRUE(lines.value(h - 1).isEmpty()) << number;
        last = std::max(last, h);
    }
    const ParameterItem& mass = c.family == ProductFamily::CondensingUnit
                                    ? source.Model.Unit->Unit.UnitMassItem
                                    : source.Model.Compressor->MassItem;
    ASSERT_TRUE(mass.Present);
    const QString massLabel = demo.descriptions.at(mass.DescIndex).isEmpty()
                                  ? mass.Name
                                  : demo.descriptions.at(mass.DescIndex);
    EXPECT_TRUE(lines.contains(
        dataLine(massLabel,
                 NumberFormat::formatGeneral(mass.Value, 4, demo.separator) + " " + mass.UnitText)))
        << massLabel.toStdString();
    EXPECT_TRUE(
        lines.contains(dataLine(heading(l, TextId::ElectricalSupply), source.Model.Supply)));
}

INSTANTIATE_TEST_SUITE_P(DemoCatalogue, DemoTender,
                         ::testing::Values(DemoCase{ProductFamily::SeparatingHood, "R404A", 1},
                                           DemoCase{ProductFamily::SeparatingHood, "R134a", 2},
                                           DemoCase{ProductFamily::Screw, "R717", 3},
                                           DemoCase{ProductFamily::Screw, "R134a", 1},
                                           DemoCase{ProductFamily::CondensingUnit, "R404A", 2},
                                           DemoCase{ProductFamily::CondensingUnit, "R134a", 3}));

TEST(TenderFormat, HeadingsStyledAndDataLinesOnTheLanguagesTabStops) {
    for (int language : {1, 2, 3}) {
        const Language l(language);
        TenderSource source;
        source.Model.Family = ProductFamily::SeparatingHood;
        source.Model.Refrigerant = QStringLiteral("R404A");
        source.Selection =
            kvtest::sampleSnapshot(ProductFamily::SeparatingHood, l, /*imperial=*/false);
        source.Lang = l;
        QTextDocument document;
        GenerateTender(source, document);

        const QTextBlock title = document.begin();
        EXPECT_TRUE(title.charFormat().font().bold());
        EXPECT_TRUE(title.charFormat().font().underline());
        const QTextBlock point = document.findBlockByLineNumber(static_cast<int>(
            DocumentPlainText(document).split('\n').indexOf(heading(l, TextId::OperatingPoint))));
        EXPECT_TRUE(point.charFormat().font().bold());
        EXPECT_TRUE(point.charFormat().font().italic());
        const QTextBlock data = point.next();
        EXPECT_FALSE(data.charFormat().font().bold());
        const QList<QTextOption::Tab> tabs = data.blockFormat().tabPositions();
        ASSERT_EQ(tabs.size(), 3);
        const double second = language == 3 ? 250 : 200;
        for (auto [tab, points] : {std::pair{0, 10.0}, {1, second}, {2, second + 30}})
            EXPECT_NEAR(tabs[tab].position, points * 96 / 72, 1e-9) << language;
    }
}

TEST(TenderSelection, MemoLinesAndResultRowsPerFamily) {
    const Language l = Language::English();
    for (ProductFamily family :
         {ProductFamily::SeparatingHood, ProductFamily::Screw, ProductFamily::CondensingUnit}) {
        TenderSource source;
        source.Model.Family = family;
        source.Selection = kvtest::sampleSnapshot(family, l);
        source.Lang = l;
        const SelectionSnapshot& s = *source.Selection;
        const QStringList lines = tenderLines(source);
        const qsizetype first = lines.indexOf(dataLine(s.RowLabels[1], s.Selected.text(1)));
        ASSERT_GT(first, 0);
        const qsizetype rows = s.RowLabels.size() - 1;
        EXPECT_EQ(lines.value(first + rows - 1),
                  dataLine(s.RowLabels.last(), s.Selected.Texts.last()));
        // The message box: the screw window keeps its empty lines, the separating hood window
        // drops them, condensing units write none.
        const QStringList after = lines.mid(first + rows);
        const QStringList expected =
            family == ProductFamily::Screw
                ? QStringList{"\t" + s.MessageLines[0], "\t", "\t" + s.MessageLines[2]}
            : family == ProductFamily::SeparatingHood
                ? QStringList{"\t" + s.MessageLines[0], "\t" + s.MessageLines[2]}
                : QStringList{};
        EXPECT_EQ(after, expected) << static_cast<int>(family);
    }
}

TEST(TenderSelection, CompoundSetOfSeparatingHoodCompressors) {
    const Language l = Language::German();
    TenderSource source;
    source.Model.Family = ProductFamily::SeparatingHood;
    source.Selection = kvtest::sampleSnapshot(ProductFamily::SeparatingHood, l);
    SelectionSnapshot& s = *source.Selection;
    s.CompoundShown = true;
    s.CompoundCount = 3;
    s.CompoundModel = QStringLiteral("KV 4-25.2Y");
    s.CompoundCaptions = {"Kälteleistung [kW]", "Verdampferleistung [kW]", "Leistungsaufnahme [kW]",
                          "Verflüssigerleistung [kW]"};
    s.CompoundValues = {"31,59", "29,75", "11,62", "42,24"};
    source.Lang = l;
    const QStringList lines = tenderLines(source);
    const qsizetype h = lines.indexOf(QStringLiteral("Verbundverdichter:"));
    ASSERT_GT(h, 0);
    EXPECT_EQ(
        lines.mid(h - 1, 7),
        (QStringList{"", "Verbundverdichter:", "\tAnzahl (KV 4-25.2Y):\t3",
                     "\tKälteleistung [kW]\t31,59", "\tVerdampferleistung [kW]\t29,75",
                     "\tLeistungsaufnahme [kW]\t11,62", "\tVerflüssigerleistung [kW]\t42,24"}));
}

TEST(TenderSender, AddressCaptionOnlyOnTheFirstPostLine) {
    const Language l = Language::German();
    for (const QStringList& post : {QStringList{}, QStringList{"Hauptstr. 1"},
                                    QStringList{"Hauptstr. 1", "Hof 2", "12345 Ort"}}) {
        TenderSource source;
        source.Lang = l;
        source.Sender.name = QStringLiteral("Erika Muster");
        source.Sender.company = QStringLiteral("Kalt GmbH");
        source.Sender.postLines = post;
        source.Sender.phone = QStringLiteral("0761 1");
        source.Sender.email = QStringLiteral("em@example.com");
        QStringList expected = {"Ausschreibung", "", "\tName:\tErika Muster",
                                "\tFirma:\tKalt GmbH"};
        for (qsizetype i = 0; i < post.size(); ++i)
            expected << dataLine(i == 0 ? QStringLiteral("Adresse:") : QString(), post[i]);
        expected << "\tTelefon:\t0761 1"
                 << "\tFax:\t"
                 << "\tE-Mail:\tem@example.com"
                 << "";
        EXPECT_EQ(tenderLines(source).mid(0, expected.size()), expected) << post.size();
    }
}

TEST(TenderRecords, LubricantSectionOnlyWithAnOilType) {
    const Language l = Language::English();
    TenderSource source;
    source.Lang = l;
    source.Model.Family = ProductFamily::Screw;
    CompressorRecord r;
    r.OilDetail1.Present = true;
    r.OilDetail1.Text = QStringLiteral("ISO VG 68");
    source.Model.Compressor = r;
    EXPECT_FALSE(tenderLines(source).contains(heading(l, TextId::Lubricant)));

    r.OilTypeItem.Present = true;
    r.OilTypeItem.Name = QStringLiteral("Oil");
    r.OilTypeItem.Text = QStringLiteral("POE");
    r.OilDetail3.Present = true;
    r.OilDetail3.Text = QStringLiteral("2.5 l");
    r.OilRemark.Present = true;
    // The tender's remark falls back to the item's name, unlike the data sheet's.
    r.OilRemark.Name = QStringLiteral("Charged at the factory");
    source.Model.Compressor = r;
    const QStringList lines = tenderLines(source);
    const qsizetype h = lines.indexOf(heading(l, TextId::Lubricant));
    ASSERT_GT(h, 0);
    EXPECT_EQ(lines.mid(h, 4),
              (QStringList{heading(l, TextId::Lubricant), "\tOil\tPOE",
                           "\t\tPOE  (ISO VG 68 2.5 l)", "\t\tCharged at the factory"}));
}

TEST(TenderRecords, CondenserOfAirAndWaterCooledUnits) {
    const Language l = Language::English();
    TenderSource source;
    source.Lang = l;
    source.Model.Family = ProductFamily::CondensingUnit;
    TVC1 unit;
    unit.Unit.AirCondenserType.Text = QStringLiteral("LK 40");
    unit.Unit.WaterCondenserType.Text = QStringLiteral("WK 12");
    unit.Unit.AirFlowItem = {0, 0, "Air flow", 4200, "m³/h", 0, 0, true};
    unit.Unit.WaterFlowItem = {0, 0, "Water flow", 1.234567, "m³/h", 0, 0, true};
    unit.Unit.FanBlock.Count1304 = {0, 0, "Fans", 2, true};
    unit.Unit.FanBlock.Parameter2100 = {0, 0, "Diameter", 450, "mm", 0, 0, true};
    unit.Unit.FanBlock.Parameter2756 = {0, 0, "Speed", 0, "", 0, 0, true};

    source.Model.Unit = unit;
    QStringList lines = tenderLines(source);
    qsizetype h = lines.indexOf(heading(l, TextId::Condenser));
    ASSERT_GT(h, 0);
    EXPECT_EQ(lines.mid(h, 7),
              (QStringList{heading(l, TextId::Condenser), "\tType:\tLK 40", "\tAir flow\t4200 m³/h",
                           "\tFan:", "\t  Fans\t2", "\t  Diameter\t450 mm", "\t  Speed\t"}));
    EXPECT_EQ(lines.value(h + 7), QString());
    EXPECT_EQ(lines.value(h + 8), heading(l, TextId::Receiver));

    unit.Unit.CoolingMedium = 1;
    source.Model.Unit = unit;
    lines = tenderLines(source);
    h = lines.indexOf(heading(l, TextId::Condenser));
    EXPECT_EQ(lines.mid(h, 4), (QStringList{heading(l, TextId::Condenser), "\tType:\tWK 12",
                                            "\tWater flow\t1.23 m³/h", ""}));
}

TEST(TenderRecords, NoSelectionNoRecordLeavesOnlyTitleSenderAndTemplate) {
    TenderSource source;
    source.Lang = Language::French();
    source.Model.Family = ProductFamily::CondensingUnit;
    source.TemplateLines = {QStringLiteral("Texte")};
    const QStringList lines = tenderLines(source);
    EXPECT_EQ(lines.last(), QStringLiteral("Texte"));
    EXPECT_FALSE(lines.contains(heading(source.Lang, TextId::OperatingPoint)));
}

// A text list that failed to load holds "Error" in entry 0, which items without a text number
// point at: they keep their own strings.
TEST(TenderRecords, ListThatFailedToLoadLeavesTheItemsOwnTexts) {
    TextList failed;
    failed.resize(1);
    failed.set(0, TextList::kErrorMarker);
    TenderSource source;
    source.Lang = Language::English();
    source.Descriptions = &failed;
    source.Comments = &failed;
    source.Model.Family = ProductFamily::SeparatingHood;
    CompressorRecord r;
    r.MechanicalTextItem = {0, 0, "Design", "Semi-hermetic", true};
    source.Model.Compressor = r;
    const QStringList lines = tenderLines(source);
    EXPECT_TRUE(lines.contains(QStringLiteral("\tDesign\tSemi-hermetic")));
    EXPECT_FALSE(lines.join('\n').contains(TextList::kErrorMarker));
}
