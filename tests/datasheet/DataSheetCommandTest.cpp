// The command line's performance table against its selection: the same numbers to the last
// digit at every grid point, for every product kind.
#include "TestConfig.h"
#include "cli/CliCommand.h"
#include "cli/SelectCommand.h"
#include "cli/TableCommand.h"
#include "refprops/FluidLibrary.h"
#include "support/CommandRun.h"
#include "support/QtPrinters.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using kvtest::CommandRun;
using kvtest::runCommand;

QString number(double value) {
    return QString::number(value, 'g', 17);
}

struct ModelCase {
    const char* name;
    QStringList model; // family, refrigerant, model and its conditions
    QStringList ranges;
    int points;
};

const ModelCase kModels[] = {
    {"SeparatingHood",
     {"--family", "tc", "--refrigerant", "R134a", "--model", "2KH3-5.2", "--superheat", "10",
      "--useful-superheat", "7", "--subcooling", "3"},
     {"--t0-range", "-20:0:10", "--tc-range", "30:50:10"},
     9},
    {"Screw",
     {"--family", "sc", "--refrigerant", "R134a", "--model", "KSA 84", "--suction-temp", "5",
      "--useful-superheat", "5", "--liquid-temp", "35"},
     {"--t0-range", "-15:-5:5", "--tc-range", "40:50:10"},
     6},
    {"TwoCompressorUnit",
     {"--family", "cu", "--refrigerant", "R404A", "--model", "4KH7-26/LD", "--superheat", "10",
      "--useful-superheat", "10"},
     {"--t0-range", "-15:-5:5", "--tc-range", "25:40:6"},
     12},
};

class TableAgainstSelect : public ::testing::TestWithParam<ModelCase> {};

} // namespace

TEST_P(TableAgainstSelect, EveryGridPointRepeatsTheSelection) {
    const ModelCase& c = GetParam();
    const CommandRun table =
        runCommand(runTableCommand, c.model + c.ranges + QStringList{"--format", "json"});
    ASSERT_EQ(table.code, 0) << table.err;
    const QJsonObject root = table.json();
    // The keys scripts rely on, and no others.
    EXPECT_EQ(root.keys(), (QStringList{"messages", "model", "points"}));
    const QJsonArray points = root["points"].toArray();
    ASSERT_EQ(points.size(), c.points);
    const bool unit = c.model[1] == "cu";
    QStringList pointKeys{"capacity",  "cells",       "cop", "current", "evaporator_capacity",
                          "mass_flow", "power_input", "t0",  "tc",      "within_limits"};
    const bool screw = c.model[1] == "sc"; // the oil carries the heat: no discharge temperature
    if (unit)
        pointKeys.insert(1, "condensing_temperature");
    if (!screw)
        pointKeys << "discharge_temperature";
    std::sort(pointKeys.begin(), pointKeys.end());
    int computed = 0;
    for (const QJsonValue& value : points) {
        const QJsonObject p = value.toObject();
        EXPECT_EQ(p.keys(), pointKeys);
        const CommandRun chosen =
            runCommand(runSelectCommand,
                       c.model + QStringList{"--t0", number(p["t0"].toDouble()), "--tc",
                                             number(p["tc"].toDouble()), "--format", "json"});
        SCOPED_TRACE(QStringLiteral("t0 %1 tc %2")
                         .arg(p["t0"].toDouble())
                         .arg(p["tc"].toDouble())
                         .toStdString());
        if (chosen.code != 0) {
            // The selection refuses a point outside the model's limits; the table shows "-".
            EXPECT_TRUE(p["capacity"].isNull()) << chosen.err;
            continue;
        }
        QJsonObject values;
        for (const QJsonValue& m : chosen.json()["models"].toArray()) {
            if (m["name"].toString() == c.model[5])
                values = m["values"].toObject();
        }
        ASSERT_FALSE(values.isEmpty()) << chosen.out;
        QStringList keys{"capacity", "evaporator_capacity", "power_input",
                         "current",  "mass_flow",           "cop"};
        if (unit)
            keys << "condensing_temperature";
        if (!screw)
            keys << "discharge_temperature";
        EXPECT_EQ(values.contains("discharge_temperature"), !screw);
        for (const QString& key : keys) {
            // -1 (not computed) in the selection is null in the table.
            const QJsonValue expected = values[key].toDouble(-1) > 0 ? values[key] : QJsonValue();
            EXPECT_EQ(p[key], expected) << key.toStdString();
        }
        computed += values["capacity"].toDouble(-1) > 0;
        EXPECT_EQ(p["cells"].toArray().size(), unit ? 10 : 8);
    }
    EXPECT_GT(computed, c.points / 2);
}

INSTANTIATE_TEST_SUITE_P(Models, TableAgainstSelect, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DischargeTemperature, SelectAndTableFollowTheCompressorsEnergyBalance) {
    // Independently of the evaluation's own path: the power per kilogram is the refrigerating
    // effect over the COP (at the nominal frequency), h2 = h1 + (h1 - hL) / COP, t2 at the dew
    // pressure of the condensing temperature (of the unit's balance).
    const kv::refprops::FluidLibrary props(KV_PROGRAM_DIR "/Reflibs");
    const auto expected = [&](const std::string& fluid, double t0, double tc, double superheat,
                              double subcooling, double cop) {
        const double h1 = props.H_TP(fluid, t0 + 273.15 + superheat, props.P_D(fluid, t0 + 273.15));
        const double hL = props.H_L(fluid, tc + 273.15 - subcooling);
        return props.T_PH(fluid, props.P_D(fluid, tc + 273.15), h1 + (h1 - hL) / cop) - 273.15;
    };
    for (const ModelCase& c : kModels) {
        SCOPED_TRACE(c.name);
        const bool unit = c.model[1] == "cu", screw = c.model[1] == "sc";
        const std::string fluid = c.model[3].toStdString();
        const double superheat = 10, subcooling = unit ? 0 : 3;
        const QStringList si{"--units", "si", "--format", "json"};
        const CommandRun chosen =
            runCommand(runSelectCommand,
                       c.model + si + QStringList{"--t0", "-10", "--tc", unit ? "32" : "40"});
        ASSERT_EQ(chosen.code, 0) << chosen.err;
        int checked = 0;
        for (const QJsonValue& m : chosen.json()["models"].toArray()) {
            const QJsonObject v = m["values"].toObject();
            if (screw) {
                EXPECT_FALSE(v.contains("discharge_temperature"));
                continue;
            }
            if (!(v["cop"].toDouble(-1) > 0)) {
                EXPECT_TRUE(v["discharge_temperature"].isNull());
                continue;
            }
            const double tc = unit ? v["condensing_temperature"].toDouble() : 40;
            EXPECT_NEAR(v["discharge_temperature"].toDouble(),
                        expected(fluid, -10, tc, superheat, subcooling, v["cop"].toDouble()), 0.01)
                << m["name"].toString().toStdString();
            ++checked;
        }
        EXPECT_TRUE(screw || checked > 0);

        const CommandRun table = runCommand(runTableCommand, c.model + c.ranges + si);
        ASSERT_EQ(table.code, 0) << table.err;
        checked = 0;
        for (const QJsonValue& value : table.json()["points"].toArray()) {
            const QJsonObject p = value.toObject();
            EXPECT_EQ(p.contains("discharge_temperature"), !screw);
            if (screw || p["cop"].isNull())
                continue;
            const double tc = unit ? p["condensing_temperature"].toDouble() : p["tc"].toDouble();
            EXPECT_NEAR(
                p["discharge_temperature"].toDouble(),
                expected(fluid, p["t0"].toDouble(), tc, superheat, subcooling, p["cop"].toDouble()),
                0.01)
                << p["t0"].toDouble() << " " << p["tc"].toDouble();
            ++checked;
        }
        EXPECT_TRUE(screw || checked > 0);
    }
}

TEST(TableCommand, RefusesInvalidRangesAndTooMuchDataWithTheSheetsMessage) {
    const QStringList model{
        "--family",    "tc", "--refrigerant",      "R134a", "--model",      "2KH3-5.2",
        "--superheat", "10", "--useful-superheat", "10",    "--subcooling", "0",
        "--language",  "en"};
    const struct {
        QStringList ranges;
        std::string message;
    } cases[] = {
        {{"--t0-range", "-25:10:1", "--tc-range", "30:50:5"}, "To much data!"},
        {{"--t0-range", "-40:0:5", "--tc-range", "30:50:5"}, "Operation limits exceeded!"},
        {{"--t0-range", "-10:-10:5", "--tc-range", "30:50:5"}, "Invalid value"},
        {{"--t0-range", "-10:0:x", "--tc-range", "30:50:5"}, "No value allocated"},
        {{"--t0-range", "-10:0", "--tc-range", "30:50:5"}, "--t0-range needs START:END:STEP"},
    };
    for (const auto& c : cases) {
        const CommandRun r = runCommand(runTableCommand, model + c.ranges);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    const CommandRun ok =
        runCommand(runTableCommand, model + QStringList{"--t0-range", "-10:0:5", "--tc-range",
                                                        "35:45:3", "--format", "csv"});
    ASSERT_EQ(ok.code, 0) << ok.err;
    // 35, 38, 41, 44 and the end value.
    EXPECT_NE(ok.out.find("Condensing temperature [°C],35,38,41,44,45\n"), std::string::npos)
        << ok.out;
}
