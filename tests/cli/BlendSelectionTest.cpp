// A separating hood compressor for R449A, a blend of the mixture model: the demonstration
// catalogue's file, chosen through the selection engine and through kryonvel-cli select, with
// the same model and the same numbers.
#include "SelectionFixture.h"
#include "cli/SelectCommand.h"
#include "selection/RefrigerantList.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/QtPrinters.h"
#include "texts/Language.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

SelectionInputs blendInputs(const QString& refrigerant) {
    SelectionInputs in;
    in.Refrigerant = refrigerant;
    in.SelectionMode = 0;
    in.RequiredCapacity = "20";
    in.SupplyIndex = 0;
    in.EvaporatingTemperature = "-10";
    in.SuctionMode = 1;
    in.Suction = "10";
    in.UsefulSuperheat = "7";
    in.CondensingTemperature = "40";
    in.LiquidMode = 1;
    in.Liquid = "0";
    return in;
}

TEST(BlendSelection, R449AThroughTheEngineAndTheCommandLine) {
    std::unique_ptr<TUserParams> units;
    SetSIUnits(units, QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx"));
    ASSERT_TRUE(units);
    SelectionEngine engine(ProductFamily::SeparatingHood,
                           SelectionContext{*units, kvtest::fluids(),
                                            QStringLiteral(KV_PROGRAM_DIR "/kvn"),
                                            Language::English(), QLatin1Char('.')});
    engine.loadModels("R449A", 0, kvtest::germanSupplyList());
    ASSERT_GT(engine.modelCount(), 10);
    const SelectionInputs in = blendInputs("R449A");
    ASSERT_TRUE(engine.calculate(in)) << engine.messageLines().join("\n").toStdString();
    const SelectionView view = engine.showSelection(in);
    ASSERT_GE(view.Column, 1);
    ASSERT_FALSE(view.SelectedModelName.isEmpty());
    const int capacityRow = engine.row(ResultRow::Capacity);
    ASSERT_GE(capacityRow, 1);
    const double capacity = engine.table().value(view.Column, capacityRow);
    EXPECT_GT(capacity, 14.0); // kW, the model nearest to 20 kW
    EXPECT_LT(capacity, 28.0);
    // the glide shows in the properties the calculation took: the dew point is the input
    const auto& blend = kvtest::fluids().get("R449A");
    EXPECT_GT(blend.tDew(blend.pDew(263.15)) - blend.tBubble(blend.pDew(263.15)), 4.0);

    const kvtest::CommandRun select = kvtest::runCommand(
        runSelectCommand,
        QStringList{"--family", "tc", "--refrigerant", "R449A"} + kvtest::kDemoConditions +
            QStringList{"--capacity", "20", "--format", "json", "--language", "en"});
    ASSERT_EQ(select.code, 0) << select.err;
    const QJsonObject root = select.json();
    EXPECT_EQ(root["selected"].toString(), view.SelectedModelName);
    const QJsonObject chosen = root["models"].toArray()[view.Column - 1].toObject();
    EXPECT_EQ(chosen["name"].toString(), view.SelectedModelName);
    EXPECT_EQ(chosen["values"].toObject()["capacity"].toDouble(), capacity);
}

TEST(BlendSelection, TheBuiltInListOffersTheNewBlendsWithData) {
    // every blend of the list that has a separating hood file loads models from it
    const QStringList list = BuiltInRefrigerants();
    std::unique_ptr<TUserParams> units;
    SetSIUnits(units, QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx"));
    ASSERT_TRUE(units);
    for (const char* name : {"R448A", "R449A", "R513A"}) {
        EXPECT_TRUE(list.contains(QLatin1String(name))) << name;
        SelectionEngine engine(ProductFamily::SeparatingHood,
                               SelectionContext{*units, kvtest::fluids(),
                                                QStringLiteral(KV_PROGRAM_DIR "/kvn"),
                                                Language::German(), QLatin1Char(',')});
        engine.loadModels(name, 0, kvtest::germanSupplyList());
        EXPECT_GT(engine.modelCount(), 10) << name;
        SelectionInputs in = blendInputs(name);
        EXPECT_TRUE(engine.calculate(in)) << name;
        EXPECT_FALSE(engine.showSelection(in).SelectedModelName.isEmpty()) << name;
    }
}

} // namespace
