#pragma once

#include "TestConfig.h"
#include "platform/NumberFormat.h"
#include "productdata/CompressorFile.h"
#include "selection/SelectionEngine.h"
#include "support/DemoCatalogue.h"
#include "support/TempDir.h"
#include "units/UnitSets.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace kvtest {

// A model whose capacity is `capacityW` at every condition the tests use: rated at the tests'
// own superheat (10 K) and subcooling (0 K), with constant polynomials.
inline CompressorRecord flatModel(const QString& name, double displacement, double capacityW,
                                  const QString& supplies = QStringLiteral("Y")) {
    CompressorRecord r;
    r.ModelName = name;
    r.Displacement50Item.Value = displacement;
    r.Displacement50Item.UnitIndex = 2;
    r.CapacityPolynomial.C = {capacityW, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    r.CapacityPolynomial.Valid = true;
    r.PowerPolynomial.C = {capacityW / 3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    r.PowerPolynomial.Valid = true;
    r.SuctionRefKind = -1;
    r.SuctionRefItem.Value = 10;
    r.LiquidRefKind = -1;
    r.LiquidRefItem.Value = 0;
    r.SpeedRefKind = -1;
    r.NominalSpeedItem.Value = 50;
    r.MinFrequencyItem.Value = 30;
    r.MaxFrequencyItem.Value = 70;
    for (auto* item :
         {&r.EvapTempMinItem, &r.EvapTempMaxItem, &r.CondTempMinItem, &r.CondTempMaxItem,
          &r.MinFrequencyItem, &r.MaxFrequencyItem, &r.NominalSpeedItem})
        item->Present = true;
    r.EvapTempMinItem.Value = -40;
    r.EvapTempMaxItem.Value = 12.5;
    r.CondTempMinItem.Value = 15;
    r.CondTempMaxItem.Value = 60;
    for (auto* item :
         {&r.EvapTempMinItem, &r.EvapTempMaxItem, &r.CondTempMinItem, &r.CondTempMaxItem})
        item->UnitIndex = 1;
    for (int i = 0; i < supplies.size(); ++i) {
        r.Supplies[i].SupplyCode.Text = supplies.mid(i, 1);
        r.Supplies[i].Voltage.Value = 400;
        r.Supplies[i].Phases.Value = 3;
        r.Supplies[i].SupplyFrequency.Value = 50;
    }
    r.PowerFactorC0 = 0.8;
    r.MaxCompoundCount = 4;
    return r;
}

// The supply list of the separating hood window in German.
inline QStringList germanSupplyList() {
    return {
        "50Hz (alle Typen)",  "60Hz (alle Typen)",  "frequenzgeregelt",  "-",
        "Z: 230/400V 50 Hz",  "Y: 400/690V 50 Hz",  "X: 230/400V 60 Hz", "W: 400/690V 60 Hz",
        "V: Y/YY 400V 50 Hz", "U: Y/YY 400V 60 Hz", "S: Sonderspannung", "R: 400V frequenzregelbar",
        "E: 230V 50Hz"};
}

// A data folder with a separating hood file per refrigerant, the SI unit set and an engine.
class SelectionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetSIUnits(units, demoUnitsFile());
        std::filesystem::create_directories(dir.file("kvn"));
    }
    // A German user: decimal comma.
    const QChar comma = QLatin1Char(',');
    QString kvn() const { return QString::fromStdString(dir.file("kvn").string()); }
    void writeModels(const QString& refrigerant, const QList<CompressorRecord>& models) {
        ASSERT_TRUE(WriteCompressorFile(kvn() + "/TC" + refrigerant.mid(1) + ".kvn", models));
    }
    SelectionEngine& engine() {
        if (!m_engine)
            m_engine = std::make_unique<SelectionEngine>(
                ProductFamily::SeparatingHood,
                SelectionContext{*units, fluids(), kvn(), Language::German(), comma});
        return *m_engine;
    }
    // Inputs at which flatModel gives its nominal capacity.
    SelectionInputs inputs(const QString& refrigerant = QStringLiteral("R134a")) const {
        SelectionInputs in;
        in.Refrigerant = refrigerant;
        in.SelectionMode = 0;
        in.RequiredCapacity = "10";
        in.ModelIndex = 0;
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
    void load(const SelectionInputs& in) {
        engine().loadModels(in.Refrigerant, in.SupplyIndex, germanSupplyList());
    }

    TempDir dir;
    std::unique_ptr<TUserParams> units;
    std::unique_ptr<SelectionEngine> m_engine;
};

} // namespace kvtest
