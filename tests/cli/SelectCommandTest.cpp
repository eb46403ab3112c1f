#include "cli/SelectCommand.h"
#include "SelectionFixture.h"
#include "cli/CommandText.h"
#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/QtPrinters.h"
#include "texts/Language.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <fstream>

using kvtest::flatModel;

namespace {

// A program folder with the real units and fluids and a small data file.
class SelectCommand : public kvtest::SelectionFixture {
protected:
    void SetUp() override {
        SelectionFixture::SetUp();
        const auto root = dir.path();
        std::filesystem::copy_file(KV_PROGRAM_DIR "/UNITS31.xxx", root / "UNITS31.xxx");
        std::filesystem::create_directory_symlink(KV_PROGRAM_DIR "/Reflibs", root / "Reflibs");
        writeModels("R134a", {flatModel("A", 10, 8000), flatModel("B", 20, 11500),
                              flatModel("C", 30, 12000)});
    }
    int run(QStringList args) {
        last = kvtest::runCommand(runSelectCommand, args, QString::fromStdString(dir.str()) + "/");
        return last.code;
    }
    kvtest::CommandRun last; // what the last run said
};

const QStringList kInputs = QStringList{"--refrigerant", "R134a"} + kvtest::kDemoConditions;

} // namespace

TEST_F(SelectCommand, JsonCarriesCellsAndUnroundedValues) {
    ASSERT_EQ(
        run(kInputs + QStringList{"--capacity", "10", "--format", "json", "--language", "en"}), 0)
        << last.err;
    const QJsonObject root = last.json();
    EXPECT_EQ(root["selected"].toString(), "B");
    EXPECT_NEAR(root["deviation"].toDouble(), 1.5, 1e-9);
    const QJsonArray models = root["models"].toArray();
    ASSERT_EQ(models.size(), 3);
    const QJsonObject b = models[1].toObject();
    EXPECT_EQ(b["name"].toString(), "B");
    EXPECT_TRUE(b["limits_ok"].toBool());
    EXPECT_EQ(b["supply_entry"].toInt(), 0);
    EXPECT_EQ(b["cells"].toArray()[1].toString(), "11.5");
    EXPECT_NEAR(b["values"].toObject()["capacity"].toDouble(), 11.5, 1e-9);
    EXPECT_EQ(b["values"].toObject()["frequency"].toDouble(), 50);
    EXPECT_TRUE(root["messages"].toArray()[0].toString().startsWith("*) "));
}

TEST_F(SelectCommand, SameNumbersAsTheEngineAndClearErrors) {
    ASSERT_EQ(run(kInputs + QStringList{"--model", "c", "--format", "csv"}), 0) << last.err;
    EXPECT_NE(last.out.find(",12\n"), std::string::npos) << last.out;
    EXPECT_EQ(run(kInputs + QStringList{"--model", "nothing"}), 2);
    QStringList invalid = kInputs;
    invalid[3] = "50"; // t0 above tc
    EXPECT_EQ(run(invalid + QStringList{"--capacity", "10"}), 2);
    EXPECT_NE(last.err.find("Fehler! Verdampfungstemperatur >= "), std::string::npos) << last.err;
    EXPECT_EQ(run({"--refrigerant", "R134a"}), 2);
    EXPECT_EQ(run(kInputs + QStringList{"--capacity", "10", "--supply", "3"}), 2); // separator
}

TEST_F(SelectCommand, ProjectOutAndProjectRoundTrip) {
    const QString file = QString::fromStdString(dir.file("sel.pfr").string());
    const QStringList json{"--format", "json", "--language", "en"};
    ASSERT_EQ(run(kInputs + QStringList{"--capacity", "10", "--project-out", file} + json), 0)
        << last.err;
    const std::string direct = last.out;

    TCustomerSettings project(nullptr, Language::German());
    ASSERT_TRUE(ReadProjectFile(file, project));
    const ProjectRecord& r = project.Record();
    EXPECT_EQ(r.ProductFamily, 1);
    EXPECT_EQ(r.Refrigerant, "R134a");
    EXPECT_EQ(r.Model, "B");
    EXPECT_EQ(r.Supply, "50Hz (all types)");
    EXPECT_DOUBLE_EQ(r.DesignCapacity, 11.5);
    EXPECT_DOUBLE_EQ(r.EvapTemp, -10);
    EXPECT_DOUBLE_EQ(r.SuctionGasTemp, 0);
    EXPECT_EQ(r.SuctionInputMode, 1);
    EXPECT_DOUBLE_EQ(r.LiquidTemp, 40);

    // The project stands for its inputs: it selects by the capacity asked for, not by B's own.
    ASSERT_EQ(run(QStringList{"--project", file} + json), 0) << last.err;
    const QJsonObject fromProject = last.json();
    const QJsonObject fromOptions =
        QJsonDocument::fromJson(QByteArray::fromStdString(direct)).object();
    EXPECT_EQ(fromProject["models"], fromOptions["models"]);
    EXPECT_EQ(fromProject["selected"].toString(), "B");
    EXPECT_DOUBLE_EQ(fromProject["deviation"].toDouble(), fromOptions["deviation"].toDouble());

    // Options given as well replace the project's values.
    ASSERT_EQ(run(QStringList{"--project", file, "--capacity", "8"} + json), 0) << last.err;
    EXPECT_EQ(last.json()["selected"], "A");
    ASSERT_EQ(run(QStringList{"--project", file, "--suction-temp", "-2"} + json), 0) << last.err;

    std::ofstream(dir.file("short.pfr")) << "too short";
    EXPECT_EQ(run(QStringList{"--project", QString::fromStdString(dir.file("short.pfr").string())}),
              2);
    EXPECT_FALSE(last.err.empty());
    EXPECT_EQ(run(kInputs + QStringList{"--capacity", "10", "--project-out",
                                        QString::fromStdString(dir.str()) + "/no/such/x.pfr"}),
              1);
}

// Guards against a field with a line break (a model name holding CR/LF) splitting a CSV row.
TEST(CsvField, QuotesSeparatorsQuotesAndLineBreaks) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("4KH7-22"), QStringLiteral("4KH7-22")},
        {QStringLiteral("a,b"), QStringLiteral("\"a,b\"")},
        {QStringLiteral("KH \"x\""), QStringLiteral("\"KH \"\"x\"\"\"")},
        {QStringLiteral("KH\r\n4"), QStringLiteral("\"KH\r\n4\"")},
        {QStringLiteral("KH\n4"), QStringLiteral("\"KH\n4\"")},
        {QStringLiteral("KH\r4"), QStringLiteral("\"KH\r4\"")},
    };
    for (const auto& [field, csv] : cases)
        EXPECT_EQ(csvField(field), csv) << field.toStdString();
}
