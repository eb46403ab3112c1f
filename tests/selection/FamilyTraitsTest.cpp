// What each product family answers the windows and documents that ask its traits.
#include "SelectionFixture.h"
#include "selection/FamilyTraitsOf.h"
#include "selection/SupplyList.h"
#include "texts/Texts.h"

#include <gtest/gtest.h>

namespace {

// Holds the traits of the product families against a table of expected answers, then checks the
// two ways to reach them. Stored numbers must lead to their family and back, with unknown numbers
// refused, and an engine must hand out the very record that traitsOf returns. A changed trait
// therefore has to be changed in the table here as well.
TEST(FamilyTraits, EachFamilyAnswersAsItsWindowWorks) {
    struct Case {
        ProductFamily family;
        const char* productName; // German text of the product
        bool unit, liquid, compound, letterSupplies;
        int firstSupply;
        bool ownSupply, emptyNoteLines;
        int legendPoints;
    };
    const Case cases[] = {
        {ProductFamily::SeparatingHood, "Trennhaubenkompressor", false, true, true, true, 4, true,
         false, 9},
        {ProductFamily::Screw, "Schraubenkompressor", false, true, false, false, 0, false, true,
         10},
        {ProductFamily::CondensingUnit, "Verflüssigungssatz", true, false, false, true, 4, true,
         false, 9},
    };
    for (const Case& c : cases) {
        const FamilyTraits& t = traitsOf(c.family);
        SCOPED_TRACE(t.BuiltInName);
        EXPECT_EQ(t.Family, c.family);
        // The product texts can carry ampersands as keyboard marks, which are taken out before the
        // comparison.
        EXPECT_EQ(StripAmpersands(Language::German().text(t.ProductText)),
                  QString::fromUtf8(c.productName));
        EXPECT_FALSE(QString::fromUtf8(t.BuiltInName).isEmpty());
        EXPECT_EQ(t.IsUnit, c.unit);
        EXPECT_EQ(t.HasLiquidInput, c.liquid);
        EXPECT_EQ(t.OffersCompound, c.compound);
        EXPECT_EQ(t.LetterSupplies, c.letterSupplies);
        EXPECT_EQ(t.FirstSupplyEntry, c.firstSupply);
        EXPECT_EQ(t.ModelHasOwnSupply, c.ownSupply);
        EXPECT_EQ(t.KeepsEmptyNoteLines, c.emptyNoteLines);
        EXPECT_EQ(t.LegendPointSize, c.legendPoints);

        // The entries from FirstSupplyEntry on each name one supply, in every language.
        for (const Language l : {Language::German(), Language::English(), Language::French()}) {
            // Entries before FirstSupplyEntry are cut off: with 4, the list starts at its fifth
            // entry, which must be supply Z. For screw compressors the value is 0 and the whole
            // list has to remain.
            const QStringList supplies = SupplyList(c.family, l).mid(t.FirstSupplyEntry);
            ASSERT_FALSE(supplies.isEmpty());
            if (t.LetterSupplies)
                EXPECT_EQ(supplies.first(), StripAmpersands(l.text(TextId::SupplyZ)));
            else
                EXPECT_EQ(supplies, SupplyList(c.family, l));
        }
    }
}

TEST(FamilyTraits, StoredNumbersNameTheFamiliesAndNothingElse) {
    // AllProductFamilies drives the loop, so a family added there is checked without a change
    // here.
    for (const ProductFamily family : AllProductFamilies) {
        EXPECT_EQ(ProductFamilyFromNumber(ProductFamilyNumber(family)), family);
        ASSERT_NE(traitsOfNumber(ProductFamilyNumber(family)), nullptr);
        EXPECT_EQ(traitsOfNumber(ProductFamilyNumber(family))->Family, family);
    }
    // Numbers that belong to no family must give an empty optional and a null pointer, not some
    // default family.
    for (const int stored : {0, 4, -1, 0x7fffffff}) {
        EXPECT_FALSE(ProductFamilyFromNumber(stored).has_value()) << stored;
        EXPECT_EQ(traitsOfNumber(stored), nullptr) << stored;
    }
}

class FamilyTraitsOfEngine : public kvtest::SelectionFixture {};

// The engine's family class and traitsOf give the same traits, so a snapshot and a consumer
// that starts from a family number agree.
TEST_F(FamilyTraitsOfEngine, EngineFamilyClassCarriesTheSameTraits) {
    for (const ProductFamily family : AllProductFamilies) {
        // No models are loaded, so an empty folder is enough.
        const SelectionEngine engine(
            family, SelectionContext{*units, kvtest::fluids(), {}, Language::English(), comma});
        // Compares addresses, not contents: an equal copy of the traits would fail.
        EXPECT_EQ(&engine.familyRules().traits(), &traitsOf(family));
        EXPECT_EQ(engine.family(), family);
    }
}

} // namespace
