#include "selection/ProjectMapping.h"
#include "SelectionFixture.h"
#include "project/TCustomerSettings.h"
#include "support/QtPrinters.h"
#include "texts/Language.h"

#include <gtest/gtest.h>

namespace {

class ProjectMapping : public kvtest::SelectionFixture {
protected:
    void SetUp() override { SelectionFixture::SetUp(); }
    ProjectSelection selection() const {
        ProjectSelection s;
        s.Inputs = inputs();
        s.Inputs.SuctionMode = 1;
        s.Inputs.Suction = "10";
        s.Inputs.LiquidMode = 1;
        s.Inputs.Liquid = "3";
        s.Model = "B";
        s.Supply = "50Hz (alle Typen)";
        s.Capacity = "11,5";
        s.Frequency = "50";
        return s;
    }
};

} // namespace

TEST_F(ProjectMapping, StoresInFixedUnitsAndRestoresInTheUsers) {
    std::unique_ptr<TUserParams> imperial;
    SetImperialUnits(imperial, QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx"));
    TCustomerSettings project(imperial.get(), Language::German());
    ProjectSelection s = selection();
    // 14 °F, 104 °F, a superheat of 18 °F (10 K), a subcooling of 5.4 °F (3 K).
    s.Inputs.EvaporatingTemperature = "14";
    s.Inputs.CondensingTemperature = "104";
    s.Inputs.Suction = "18";
    s.Inputs.Liquid = "5,4";
    s.Inputs.UsefulSuperheat = "12,6";
    StoreSelection(project, s, Language::German(), comma);
    const ProjectRecord& r = project.Record();
    EXPECT_EQ(r.ProductFamily, 1);
    EXPECT_EQ(r.Product, QString::fromUtf8("Trennhaubenkompressor:"));
    EXPECT_EQ(r.Model, "B");
    EXPECT_NEAR(r.EvapTemp, -10, 1e-9);
    EXPECT_NEAR(r.CondTemp, 40, 1e-9);
    EXPECT_NEAR(r.SuctionGasTemp, 0, 1e-9);
    EXPECT_NEAR(r.LiquidTemp, 37, 1e-9);
    EXPECT_NEAR(r.EvapSuperheat, 7, 1e-9);
    EXPECT_EQ(r.SuctionInputMode, 1);
    EXPECT_EQ(r.LiquidInputMode, 1);

    const ProjectSelection back = RestoreSelection(project, SelectionInputs(), comma);
    EXPECT_EQ(back.Inputs.SelectionMode, 0);
    EXPECT_EQ(back.Inputs.EvaporatingTemperature, "14");
    EXPECT_EQ(back.Inputs.CondensingTemperature, "104");
    EXPECT_EQ(back.Inputs.Suction, "18");
    EXPECT_EQ(back.Inputs.Liquid, "5,4");
    EXPECT_EQ(back.Inputs.UsefulSuperheat, "12,6");
    EXPECT_EQ(back.Inputs.Refrigerant, "R134a");
    EXPECT_EQ(back.Model, "B");
    EXPECT_EQ(back.Supply, "50Hz (alle Typen)");
}

TEST_F(ProjectMapping, UnreadableValuesFallBack) {
    TCustomerSettings project(units.get(), Language::German());
    project.SetEvapSuperheat(4);
    ProjectSelection s = selection();
    s.Capacity = "-";  // the selected model has no result: the required capacity
    s.Frequency = "-"; // the frequency field
    s.Inputs.RequiredCapacity = "12";
    s.Inputs.Frequency = "55";
    s.Inputs.EvaporatingTemperature = "";
    s.Inputs.CondensingTemperature = "x";
    s.Inputs.Suction = "";
    s.Inputs.Liquid = "";
    s.Inputs.UsefulSuperheat = "";
    StoreSelection(project, s, Language::German(), comma);
    const ProjectRecord& r = project.Record();
    EXPECT_DOUBLE_EQ(r.DesignCapacity, 12);
    EXPECT_DOUBLE_EQ(r.OperatingFrequency, 55);
    EXPECT_DOUBLE_EQ(r.EvapTemp, -10);
    EXPECT_DOUBLE_EQ(r.CondTemp, 35);
    EXPECT_DOUBLE_EQ(r.SuctionGasTemp, 20);
    EXPECT_DOUBLE_EQ(r.LiquidTemp, 35);
    EXPECT_DOUBLE_EQ(r.EvapSuperheat, 4);

    s.Capacity = "";
    s.Inputs.RequiredCapacity = "";
    StoreSelection(project, s, Language::German(), comma);
    EXPECT_DOUBLE_EQ(project.Record().DesignCapacity, 12);
}

TEST_F(ProjectMapping, RestoreKeepsFieldsOfValuesThatAreNoNumbers) {
    TCustomerSettings project(units.get(), Language::German());
    project.Record().EvapTemp = std::nan("");
    project.Record().OperatingFrequency = 87.4;
    project.Record().SuctionInputMode = 7; // no mode: the current one stays
    SelectionInputs current;
    current.EvaporatingTemperature = "-7";
    current.SuctionMode = 1;
    const ProjectSelection back = RestoreSelection(project, current, comma);
    EXPECT_EQ(back.Inputs.EvaporatingTemperature, "-7");
    EXPECT_EQ(back.Inputs.SuctionMode, 1);
    EXPECT_EQ(back.Inputs.Frequency, "87");
    project.Record().OperatingFrequency = 120;
    EXPECT_EQ(RestoreSelection(project, current, comma).Inputs.Frequency, "120");
}

// Guards against a kept superheat or subcooling that is read back rounded when the temperature
// it is measured from was edited: it stays what the project holds.
TEST_F(ProjectMapping, KeptDifferencesFollowAnEditedTemperature) {
    TCustomerSettings project(units.get(), Language::German());
    ProjectRecord& r = project.Record();
    r.SuctionInputMode = 1;
    r.LiquidInputMode = 1;
    r.EvapTemp = -12.34;
    r.SuctionGasTemp = -12.34 + 6.667; // shown "6,67"
    r.CondTemp = 38.21;
    r.LiquidTemp = 38.21 - 3.333; // shown "3,33"
    ProjectSelection s = RestoreSelection(project, SelectionInputs(), comma);
    s.Model = "B";
    EXPECT_EQ(s.Inputs.Suction, "6,67");
    EXPECT_EQ(s.Inputs.Liquid, "3,33");
    s.Inputs.EvaporatingTemperature = "-15";
    s.Inputs.CondensingTemperature = "40";
    StoreSelection(project, s, Language::German(), comma);
    EXPECT_DOUBLE_EQ(r.EvapTemp, -15);
    EXPECT_DOUBLE_EQ(r.SuctionGasTemp, -15 + 6.667);
    EXPECT_DOUBLE_EQ(r.CondTemp, 40);
    EXPECT_DOUBLE_EQ(r.LiquidTemp, 40 - 3.333);
    // A difference typed as it is shown stays unrounded, another one is taken as typed.
    s = RestoreSelection(project, SelectionInputs(), comma);
    s.Inputs.Suction = "6,67";
    s.Inputs.Liquid = "3";
    StoreSelection(project, s, Language::German(), comma);
    EXPECT_DOUBLE_EQ(r.SuctionGasTemp, -15 + 6.667);
    EXPECT_DOUBLE_EQ(r.LiquidTemp, 37);
}
