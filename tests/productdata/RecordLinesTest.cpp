// The rules by which the items of a product record become the lines of the data sheet and the
// tender: each item kind, the fallbacks to the item's own strings, the digits, the connection's
// qualifier, values that are empty or no number, and the sections of a record.
#include "productdata/RecordLines.h"
#include "productdata/CondensingUnitFile.h"
#include "productdata/RecordItemTexts.h"
#include "productdata/RecordSections.h"
#include "texts/TextList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Description line 1 "Gewicht", line 2 empty; comment line 1 "Kommentar", line 2 empty,
// line 3 "Lötanschluss"; both lists end there.
struct Lists {
    TextList descriptions;
    TextList comments;
    // Index 0 of both lists and index 2 of each are never set. The tests use 0 and 2 for "no text
    // in the list", which makes the item's own strings show.
    Lists() {
        descriptions.resize(3);
        descriptions.set(1, QStringLiteral("Gewicht"));
        comments.resize(4);
        comments.set(1, QStringLiteral("Kommentar"));
        comments.set(3, QStringLiteral("Lötanschluss"));
    }
};

// The first two numbers are indexes into the description and comment lists. The item is marked
// present; tests that need it absent clear the flag afterwards.
TextItem textItem(int desc, int comment, const char* name, const char* text) {
    return {desc, comment, QString::fromUtf8(name), QString::fromUtf8(text), true};
}

// Each parameter carries the same name, "Name", so a label that reads so shows that neither list
// supplied one.
ParameterItem parameter(int desc, int comment, double value, const char* unit) {
    return {desc, comment, QStringLiteral("Name"), value, QString::fromUtf8(unit), 0, 0, true};
}

// The four items are, in order, the label, its qualifier, the value and the unit. The qualifier's
// own text, "eigener Text", is there to be ignored: it appears in no expected line, since only the
// comment list may supply a qualifier.
QuadTextEntry quad(int qualifierComment, bool qualifierPresent, const char* value,
                   const char* unit) {
    QuadTextEntry e;
    e.Items[0] = textItem(0, 0, "", "Saugleitung");
    e.Items[1] = textItem(0, qualifierComment, "", "eigener Text");
    e.Items[1].Present = qualifierPresent;
    e.Items[2] = textItem(0, 0, "", value);
    e.Items[3] = textItem(0, 0, "", unit);
    return e;
}

// One row of the rule table. The call is held in a std::function because some rows capture a
// value, which a plain function pointer could not do.
struct RuleCase {
    const char* what;
    std::function<void(RecordLines&)> add;
    QList<RecordLine> expected; // none: the rule writes nothing
};

// An indent of 4 is the usual one for an item. The last field is false for all lines built here;
// the fan's heading, which needs it true, is written out in its own test.
RecordLine line(const char* label, const char* value, int indent = 4) {
    return {indent, QString::fromUtf8(label), QString::fromUtf8(value), false};
}

} // namespace

TEST(RecordLines, EachItemKindWithItsFallbacksDigitsAndEmptyValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The digits passed with a parameter are significant digits, not decimals: 21.2134 with four
    // gives 21,21, and 1450 with two gives 1500. As 1450 lies exactly halfway between 1400 and
    // 1500, that row also fixes that halves round up and that no exponent is written.
    const QList<RuleCase> table = {
        {"text: description label, comment text",
         [](RecordLines& r) { r.text(textItem(1, 1, "Name", "Text")); },
         {line("Gewicht", "Kommentar")}},
        {"text: empty lines fall back to the name and the text",
         [](RecordLines& r) { r.text(textItem(2, 2, "Name", "Text")); },
         {line("Name", "Text")}},
        {"text: indexes beyond the lists fall back as well",
         [](RecordLines& r) { r.text(textItem(40, 40, "Name", "Text")); },
         {line("Name", "Text")}},
        {"text: not present writes nothing",
         [](RecordLines& r) {
             TextItem t = textItem(1, 1, "Name", "Text");
             t.Present = false;
             r.text(t);
         },
         {}},
        {"value only: no label, not set in, the text (never the name) as fallback",
         [](RecordLines& r) { r.textOnly(textItem(1, 2, "Name", "Text")); },
         {line("", "Text", 0)}},
        {"value only in the tender's form: the name as fallback",
         [](RecordLines& r) {
             // The switch belongs to the RecordLines object and has to be set before the item is
             // added. The item is the same as in the row above, where its text was the fallback.
             r.setValueOnlyFallsBackToName(true);
             r.textOnly(textItem(1, 2, "Name", "Text"));
         },
         {line("", "Name", 0)}},
        {"text value: value and unit",
         [](RecordLines& r) {
             r.textValue({1, 2, "Name", "537", "mm", true});
         },
         {line("Gewicht", "537 mm")}},
        {"text value: a comment line replaces the value",
         [](RecordLines& r) {
             // Only the value is replaced; the unit still follows the comment text.
             r.textValue({1, 1, "Name", "537", "mm", true});
         },
         {line("Gewicht", "Kommentar mm")}},
        {"text value: no value leaves the unit out",
         [](RecordLines& r) {
             r.textValue({1, 2, "Name", "", "mm", true});
         },
         {line("Gewicht", "")}},
        {"integer",
         [](RecordLines& r) {
             r.integer({1, 0, "Name", -3, true});
         },
         {line("Gewicht", "-3")}},
        {"cooling type 2",
         [](RecordLines& r) {
             // The word is in neither list, so it can only come from the language given to
             // RecordItemTexts.
             r.coolingType({1, 0, "Name", 2, true});
         },
         {line("Gewicht", "Sauggaskühlung")}},
        {"cooling type out of range",
         [](RecordLines& r) {
             // An unknown number keeps its label and leaves the value empty, so the line is not
             // dropped as it is for an item that is not present.
             r.coolingType({1, 0, "N", 3, true});
         },
         {line("Gewicht", "")}},
        {"parameter with four digits",
         [](RecordLines& r) { r.parameter(parameter(1, 0, 21.2134, "m³/h"), 4); },
         {line("Gewicht", "21,21 m³/h")}},
        {"parameter with two digits",
         [](RecordLines& r) { r.parameter(parameter(2, 0, 1450, "1/min"), 2); },
         {line("Name", "1500 1/min")}},
        {"parameter without unit",
         [](RecordLines& r) { r.parameter(parameter(1, 0, 8, ""), 3); },
         {line("Gewicht", "8")}},
        {"parameter that is no number: empty value, no unit",
         [nan](RecordLines& r) { r.parameter(parameter(1, 0, nan, "kg"), 4); },
         {line("Gewicht", "")}},
        {"parameter that is infinite",
         [](RecordLines& r) { r.parameter(parameter(1, 0, INFINITY, "kg"), 4); },
         {line("Gewicht", "")}},
        {"comment parameter: labelled by its comment line",
         [](RecordLines& r) { r.commentParameter(parameter(1, 1, 70, "dB(A)"), 4); },
         {line("Kommentar", "70 dB(A)")}},
        {"comment parameter: without a comment line labelled as any item",
         [](RecordLines& r) { r.commentParameter(parameter(1, 2, 70, "dB(A)"), 4); },
         {line("Gewicht", "70 dB(A)")}},
        {"comment parameter: zero without unit shows nothing",
         [](RecordLines& r) { r.commentParameter(parameter(1, 1, 1e-11, ""), 4); },
         {line("Kommentar", "")}},
        {"comment parameter: zero with a unit is a value",
         [](RecordLines& r) { r.commentParameter(parameter(1, 1, 0, "W"), 4); },
         {line("Kommentar", "0 W")}},
        {"connection with a qualifier from the comment list",
         [](RecordLines& r) { r.quad(quad(3, true, "28", "mm")); },
         {line("Lötanschluss (Saugleitung)", "28 mm")}},
        {"connection: a qualifier without comment line is left out, its own text too",
         [](RecordLines& r) { r.quad(quad(2, true, "28", "mm")); },
         {line("Saugleitung", "28 mm")}},
        {"connection: a qualifier not present is left out",
         [](RecordLines& r) { r.quad(quad(3, false, "28", "")); },
         {line("Saugleitung", "28")}},
        {"connection: the unit alone is shown",
         [](RecordLines& r) {
             QuadTextEntry e = quad(3, false, "", "1 1/8\"");
             // With its value absent the connection still gets a line, because one of value and
             // unit is enough, and no blank precedes the unit.
             e.Items[2].Present = false;
             r.quad(e);
         },
         {line("Saugleitung", "1 1/8\"")}},
        {"connection: neither value nor unit present writes nothing",
         [](RecordLines& r) {
             QuadTextEntry e = quad(3, true, "28", "mm");
             // The strings "28" and "mm" are still in the items; the flags alone decide that
             // nothing is written.
             e.Items[2].Present = e.Items[3].Present = false;
             r.quad(e);
         },
         {}},
    };
    Lists lists;
    // German and the decimal comma are what the table's expected texts rest on, such as
    // "Sauggaskühlung" and "21,21".
    const RecordItemTexts texts(lists.descriptions, lists.comments, Language::German(),
                                QLatin1Char(','));
    for (const RuleCase& c : table) {
        // A new object for each row keeps lines and settings apart; otherwise the fallback
        // switched on in one row would carry over to the rows after it.
        RecordLines lines(texts);
        c.add(lines);
        EXPECT_EQ(lines.lines(), c.expected) << c.what;
    }
}

// Regression: entry 0 of a list that failed to load reads "Error", and items without a text
// number point at it.
TEST(RecordLines, ListThatFailedToLoadIsNoText) {
    TextList failed;
    // A single entry means that index 0 is the only one an item can reach, and it holds the
    // marker.
    failed.resize(1);
    failed.set(0, TextList::kErrorMarker);
    const RecordItemTexts texts(failed, failed, Language::English(), QLatin1Char('.'));
    RecordLines lines(texts);
    lines.text(textItem(0, 0, "Design", "Semi-hermetic"));
    // A comment parameter looks in the comment list, then in the description list, and then takes
    // its name. Both lists are the failed one here, so the marker has to be passed over twice
    // before "Name" is used.
    lines.commentParameter(parameter(0, 0, 4, "kW"), 4);
    EXPECT_EQ(lines.lines(),
              (QList<RecordLine>{line("Design", "Semi-hermetic"), line("Name", "4 kW")}));
}

TEST(RecordLines, ComponentBlockFormsAndTheirDetailsSetInByEight) {
    Lists lists;
    const RecordItemTexts texts(lists.descriptions, lists.comments, Language::German(),
                                QLatin1Char(','));
    ComponentBlock b;
    b.Present = true;
    b.Text256 = textItem(0, 0, "Heizung", "Ölsumpfheizung");
    b.Text780 = textItem(0, 0, "", "PTC");
    b.Parameter2100 = parameter(1, 0, 60, "W");
    // Zero without a unit has an empty value but keeps its label, as the comment parameter rule
    // demands. The line is expected in all three forms.
    b.Parameter2756 = parameter(1, 1, 0, "");
    const QList<RecordLine> details = {line("Gewicht", "60 W", 8), line("Kommentar", "", 8)};

    // The block is captured by reference, so clearing its flag further down affects the next call.
    // The title is passed in each form though only one shows it, and the "after" line proves that
    // the indent returns to 4 once the block is done.
    const auto build = [&](RecordLines::BlockForm form) {
        RecordLines lines(texts);
        lines.block(b, form, QStringLiteral("Lüfter"));
        lines.add(QStringLiteral("after"));
        return lines.lines();
    };
    // The block's main text becomes the label and its second text the value; the name "Heizung"
    // and the title do not appear.
    EXPECT_EQ(build(RecordLines::BlockForm::Heading),
              QList<RecordLine>{line("Ölsumpfheizung", "PTC")} + details +
                  QList<RecordLine>{line("after", "")});
    // The title takes the label's place beside the second text, and the main item moves down among
    // the details, set in by 8.
    EXPECT_EQ(build(RecordLines::BlockForm::Titled),
              (QList<RecordLine>{line("Lüfter", "PTC"), line("Heizung", "Ölsumpfheizung", 8)} +
               details + QList<RecordLine>{line("after", "")}));
    // The main item is written like any other text item, and the second text "PTC" is not shown at
    // all.
    EXPECT_EQ(build(RecordLines::BlockForm::Plain),
              QList<RecordLine>{line("Heizung", "Ölsumpfheizung")} + details +
                  QList<RecordLine>{line("after", "")});
    // An absent block writes neither its heading nor its details, although its parameters are
    // still marked present.
    b.Present = false;
    EXPECT_EQ(build(RecordLines::BlockForm::Heading), QList<RecordLine>{line("after", "")});
}

TEST(RecordSections, LubricantOnlyWithItsTextAndDetailsInBrackets) {
    Lists lists;
    const RecordItemTexts texts(lists.descriptions, lists.comments, Language::English(),
                                QLatin1Char('.'));
    CompressorRecord c;
    // A detail and a remark without the oil type are not enough for a lubricant section, so only
    // two sections come back below.
    c.OilDetail2 = textItem(0, 0, "", "ISO VG 68");
    c.OilRemark = textItem(0, 0, "Remark", "Charged at the factory");
    // The source keeps the address of the record, so the changes made to it further down show in
    // the next call without building a new source. The record must outlive it.
    RecordSource source{nullptr, &c, QStringLiteral("Supply:"), QStringLiteral("Y")};
    QList<RecordSection> sections = RecordSections(source, texts);
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].Heading, QStringLiteral("Mechanical data:"));
    EXPECT_EQ(sections[1].Heading, QStringLiteral("Electrical data:"));
    EXPECT_EQ(sections[1].Lines, QList<RecordLine>{line("Supply:", "Y")});

    c.OilTypeItem = textItem(0, 0, "Oil", "POE");
    c.OilDetail3 = textItem(0, 0, "", "2.5 l");
    sections = RecordSections(source, texts);
    ASSERT_EQ(sections.size(), 3);
    EXPECT_EQ(sections[2].Heading, QStringLiteral("Lubricant:"));
    // The details follow the oil type after two blanks, joined by one blank within the brackets.
    // The remark is a value-only line: no label, no indent, and its name "Remark" is not shown.
    EXPECT_EQ(sections[2].Lines, (QList<RecordLine>{line("Oil", "POE  (ISO VG 68 2.5 l)"),
                                                    line("", "Charged at the factory", 0)}));

    // Details that say nothing add no empty brackets.
    c.OilDetail2.Text.clear();
    // A detail of blanks counts as empty, just like the cleared one, so neither the brackets nor
    // the blanks before them remain.
    c.OilDetail3.Text = QStringLiteral(" ");
    // value(0) gives a default line if the section has none, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(RecordSections(source, texts)[2].Lines.value(0), line("Oil", "POE"));
}

TEST(RecordSections, CondensingUnitCompressorDataOnlyWithItsRecordAndTheFanSetIn) {
    Lists lists;
    const RecordItemTexts texts(lists.descriptions, lists.comments, Language::English(),
                                QLatin1Char('.'));
    TVC1 bundle;
    bundle.Unit.CompressorType = QStringLiteral("4KH7-22");
    bundle.Unit.AirCondenserType.Text = QStringLiteral("LK 40");
    bundle.Unit.FanBlock.Count1304 = {0, 0, "Fans", 2, true};
    // Set from the start, while the compressor's model name is still empty: the first call must
    // not show this item, the second must.
    bundle.Compressor.ElectricalItem1 = parameter(0, 0, 14.3, "A");
    RecordSource source{&bundle, nullptr, QStringLiteral("Supply:"), QStringLiteral("Y")};

    QList<RecordSection> sections = RecordSections(source, texts);
    // Asserted since the checks below index the sections: the compressor is at 1, the air
    // condenser with its fan at 2.
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(sections[1].Heading, QStringLiteral("Compressor:"));
    // The type comes from the unit itself, so it is shown even without a compressor record,
    // followed by the supply.
    EXPECT_EQ(sections[1].Lines,
              (QList<RecordLine>{line("Type:", "4KH7-22"), line("Supply:", "Y")}));
    // The fan's heading has no value and stands at the usual indent of 4; its count is set in by
    // 6, not by the 8 used for block details.
    EXPECT_EQ(sections[2].Lines, (QList<RecordLine>{line("Type:", "LK 40"),
                                                    {4, QStringLiteral("Fan:"), {}, true},
                                                    line("Fans", "2", 6)}));

    // A model name is what makes the compressor record count as found. Its electrical item then
    // follows type and supply, at index 2, with the decimal point chosen above.
    bundle.Compressor.ModelName = QStringLiteral("4KH7-22");
    sections = RecordSections(source, texts);
    EXPECT_EQ(sections[1].Lines.value(2), line("Name", "14.3 A"));
}
