// The screw compressor and condensing unit families of the selection engine.
#include "SelectionFixture.h"
#include "productdata/CondensingUnitFile.h"
#include "productdata/CycleFixture.h"
#include "selection/SupplyList.h"
#include "support/QtPrinters.h"
#include "texts/Language.h"

#include <gtest/gtest.h>

namespace {

class FamilyEngine : public kvtest::SelectionFixture {
protected:
    std::unique_ptr<SelectionEngine> make(ProductFamily family, const QString& folder) {
        return std::make_unique<SelectionEngine>(
            family, SelectionContext{*units, kvtest::fluids(), folder, Language::English(), comma});
    }
    static QString catalogue() { return QStringLiteral(KV_PROGRAM_DIR "/kvn"); }
    static SelectionInputs conditions(const QString& refrigerant, const char* t0, const char* tc) {
        SelectionInputs in;
        in.Refrigerant = refrigerant;
        in.SelectionMode = 0;
        in.RequiredCapacity = "100";
        in.ModelIndex = 0;
        in.EvaporatingTemperature = t0;
        in.CondensingTemperature = tc;
        in.SuctionMode = 1;
        in.Suction = "10";
        in.UsefulSuperheat = "5";
        in.LiquidMode = 1;
        in.Liquid = "0";
        in.Frequency = "50";
        return in;
    }
    void imperial() { SetImperialUnits(units, QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx")); }
};

// Guards against adding Btu/h and kW as plain numbers: the heat to reject is formed in watts.
TEST_F(FamilyEngine, ScrewCondenserRowIsCapacityPlusPowerInTheCapacityUnit) {
    for (const bool imperialUnits : {false, true}) {
        SCOPED_TRACE(imperialUnits ? "imperial" : "SI");
        if (imperialUnits)
            imperial();
        auto engine = make(ProductFamily::Screw, catalogue());
        engine->loadModels("R717", 0, SupplyList(ProductFamily::Screw, Language::English()));
        ASSERT_GT(engine->modelCount(), 3);
        SelectionInputs in =
            imperialUnits ? conditions("R717", "14", "95") : conditions("R717", "-10", "35");
        in.Suction = imperialUnits ? "18" : "10";
        in.UsefulSuperheat = imperialUnits ? "9" : "5";
        ASSERT_TRUE(engine->calculate(in)) << engine->messageLines().join('\n').toStdString();
        const int q = engine->row(ResultRow::Capacity);
        const int p = engine->row(ResultRow::PowerInput);
        const int c = engine->row(ResultRow::CondenserCapacity);
        EXPECT_EQ(c, 5);
        EXPECT_EQ(engine->row(ResultRow::CondensingTemperature), -1);
        // Power input is shown in kW in both sets; 1 kW = 3412.1416 Btu/h.
        const double kilowatt = imperialUnits ? 3412.14163312794 : 1.0;
        for (int column = 1; column <= engine->table().lastColumn(); ++column) {
            const ResultTable& t = engine->table();
            ASSERT_FALSE(std::isnan(t.value(column, c))) << column;
            EXPECT_NEAR(t.value(column, c), t.value(column, q) + t.value(column, p) * kilowatt,
                        1e-6 * t.value(column, c))
                << column;
        }
    }
}

TEST_F(FamilyEngine, ScrewSupplyAndEconomiserChooseFileAndEntry) {
    auto engine = make(ProductFamily::Screw, catalogue());
    const QStringList supplies = SupplyList(ProductFamily::Screw, Language::English());
    engine->loadModels("R134a", 1, supplies, 0, false, 60);
    ASSERT_GT(engine->modelCount(), 0);
    for (int i = 0; i < engine->modelCount(); ++i) {
        const CompressorRecord& r = engine->compressor(i);
        EXPECT_EQ(r.Supplies[engine->supplyEntryIndex(i)].SupplyFrequency.Value, 60) << i;
    }
    const QString plain = engine->modelName(0);
    engine->loadModels("R134a", 1, supplies, 0, true, 60);
    ASSERT_GT(engine->modelCount(), 0);
    EXPECT_NE(engine->modelName(0), plain); // the economiser file has models of its own
    // No frequency check and no speed control for screw compressors.
    SelectionInputs in = conditions("R134a", "-10", "35");
    in.Frequency = "5";
    in.FrequencyCheckVisible = true;
    EXPECT_TRUE(engine->validate(in).valid());
}

// Guards against a frequency left in an otherwise empty column of a unit without a balance.
TEST_F(FamilyEngine, CondensingUnitWithoutABalanceShowsDashesInEveryRow) {
    CompressorRecord compressor = kvtest::ratedCompressor();
    compressor.ModelName = "C";
    CondensingUnitRecord normal;
    normal.UnitName = "Normal";
    normal.CompressorType = "C";
    normal.CompressorCount = 1;
    normal.AirCondenserPresent = true;
    normal.AirFlowItem = {0, 0, {}, 4000, {}, 2, 15, true};
    normal.AirCondenserUAItem.Value = 1000;
    normal.AirCondenserUAItem.Present = true;
    for (auto* item :
         {&normal.UnitEvapTempMinItem, &normal.UnitEvapTempMaxItem, &normal.UnitCondTempMaxItem}) {
        item->Present = true;
        item->UnitIndex = 1;
    }
    normal.UnitEvapTempMinItem.Value = -40;
    normal.UnitEvapTempMaxItem.Value = 10;
    normal.UnitCondTempMaxItem.Value = 50;
    CondensingUnitRecord huge = normal;
    huge.UnitName = "Huge";
    huge.AirFlowItem.Value = 1e6; // so much cold air that the balance falls to t0
    huge.AirCondenserUAItem.Value = 1e6;
    ASSERT_TRUE(WriteCompressorFile(kvn() + "/TC134a.kvn", {compressor}));
    ASSERT_TRUE(WriteUnitFile(kvn() + "/CU134a.kvn", {normal, huge}));

    auto engine = make(ProductFamily::CondensingUnit, kvn());
    engine->loadModels("R134a", 0, SupplyList(ProductFamily::CondensingUnit, Language::English()));
    ASSERT_EQ(engine->modelCount(), 2);
    EXPECT_EQ(engine->rows().size(), 10);
    ASSERT_TRUE(engine->calculate(conditions("R134a", "-10", "-20")));
    const ResultTable& t = engine->table();
    const int huge_ = engine->modelName(0) == "Huge" ? 1 : 2;
    const int normal_ = 3 - huge_;
    for (int row = 1; row < t.rowCount(); ++row) {
        EXPECT_EQ(t.text(huge_, row), "-") << row;
        EXPECT_TRUE(std::isnan(t.value(huge_, row))) << row;
    }
    EXPECT_EQ(t.text(normal_, engine->row(ResultRow::Frequency)), "50");
    const double tc = t.value(normal_, engine->row(ResultRow::CondensingTemperature));
    EXPECT_GT(tc, -10 + 5);
}

// Guards against the 20 K inlet margin of condensing units taken as 20 °F in the imperial set.
TEST_F(FamilyEngine, CondensingUnitInletMarginIsTwentyKelvinInEveryUnitSet) {
    imperial();
    auto engine = make(ProductFamily::CondensingUnit, catalogue());
    engine->loadModels("R134a", 0, SupplyList(ProductFamily::CondensingUnit, Language::English()));
    ASSERT_GT(engine->modelCount(), 0);
    SelectionInputs in = conditions("R134a", "14", "-7"); // -10 °C and -21.7 °C
    in.Suction = "18";
    in.UsefulSuperheat = "9";
    EXPECT_FALSE(engine->validate(in).FailedSteps.contains(ValidationStep::CondensingNotAbove));
    in.CondensingTemperature = "-22"; // -30 °C: 20 K below t0
    EXPECT_TRUE(engine->validate(in).FailedSteps.contains(ValidationStep::CondensingNotAbove));
}

} // namespace
