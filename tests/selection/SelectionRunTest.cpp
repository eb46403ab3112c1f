// The selection run every subcommand of the command line shares, on the demo catalogue: its
// result, each refusal with its exit status and message, and the round trip through a project.
#include "selection/SelectionRun.h"

#include "TestConfig.h"
#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "selection/ProjectMapping.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

SelectionRequest demoRequest() {
    SelectionRequest r;
    r.Folder = QStringLiteral(KV_PROGRAM_DIR "/");
    r.Lang = Language::English();
    r.Family = ProductFamily::SeparatingHood;
    SelectionInputs& in = r.Inputs;
    in.Refrigerant = QStringLiteral("R404A");
    in.SelectionMode = 0;
    in.RequiredCapacity = QStringLiteral("10");
    in.EvaporatingTemperature = QStringLiteral("-10");
    in.CondensingTemperature = QStringLiteral("40");
    in.SuctionMode = 1;
    in.Suction = QStringLiteral("10");
    in.UsefulSuperheat = QStringLiteral("7");
    in.LiquidMode = 1;
    in.Liquid = QStringLiteral("0");
    return r;
}

TEST(SelectionRun, SelectsByCapacityAtTheSupplysFrequency) {
    SelectionRun run(demoRequest());
    ASSERT_EQ(run.run(), 0) << run.errors().join('\n').toStdString();
    EXPECT_TRUE(run.errors().isEmpty());
    const SelectionSnapshot& s = run.snapshot();
    ASSERT_TRUE(s.hasSelection());
    EXPECT_EQ(s.Selected.Model, QStringLiteral("3KH5-21"));
    EXPECT_EQ(s.Inputs.Frequency, QStringLiteral("50"));
    EXPECT_TRUE(s.NotesShown);
    EXPECT_EQ(run.engine().modelName(s.ModelIndex), s.Selected.Model);
}

TEST(SelectionRun, RefusalsGiveTheirStatusAndSayWhy) {
    struct Case {
        const char* what;
        void (*change)(SelectionRequest&);
        int status;
        const char* firstError;
    };
    const Case cases[] = {
        {"a model the file does not have",
         [](SelectionRequest& r) {
             r.Inputs.SelectionMode = 1;
             r.Model = QStringLiteral("NOPE");
         },
         2, "no model NOPE for R404A and this supply"},
        // A named model is refused also when the refrigerant has no models at all.
        {"a model of a refrigerant without models",
         [](SelectionRequest& r) {
             r.Inputs.Refrigerant = QStringLiteral("R717");
             r.Model = QStringLiteral("NOPE");
             r.AllowNoModels = true;
         },
         2, "no model NOPE for R717 and this supply"},
        {"a supply index past the list", [](SelectionRequest& r) { r.Inputs.SupplyIndex = 99; }, 2,
         "--supply must be one of:"},
        {"the separator of the supply list", [](SelectionRequest& r) { r.Inputs.SupplyIndex = 3; },
         2, "--supply must be one of:"},
        {"a folder without units definition",
         [](SelectionRequest& r) { r.Folder = QStringLiteral("/nonexistent/"); }, 1,
         "units definition file not found: /nonexistent/UNITS31.xxx"},
        {"inputs the validation refuses",
         [](SelectionRequest& r) { r.Inputs.EvaporatingTemperature = QStringLiteral("50"); }, 2,
         "Error! Evaporating temperature >= Condensing temperature"},
    };
    for (const Case& c : cases) {
        SelectionRequest request = demoRequest();
        c.change(request);
        SelectionRun run(request);
        EXPECT_EQ(run.run(), c.status) << c.what;
        ASSERT_FALSE(run.errors().isEmpty()) << c.what;
        if (c.firstError) {
            EXPECT_EQ(run.errors().constFirst(), QString::fromUtf8(c.firstError)) << c.what;
        }
    }
}

TEST(SelectionRun, RefrigerantWithoutModelsOnlyWhereAllowed) {
    SelectionRequest request = demoRequest();
    request.Inputs.Refrigerant = QStringLiteral("R717");
    SelectionRun refused(request);
    EXPECT_EQ(refused.run(), 2);
    request.AllowNoModels = true;
    SelectionRun allowed(request);
    ASSERT_EQ(allowed.run(), 0);
    EXPECT_TRUE(allowed.noModels());
    EXPECT_FALSE(allowed.snapshot().hasSelection());
}

TEST(SelectionRun, ProjectGivesBackTheRequestItWasSavedFrom) {
    kvtest::TempDir dir;
    SelectionRequest request = demoRequest();
    request.Family = ProductFamily::CondensingUnit;
    request.Inputs.CondensingTemperature = QStringLiteral("32");
    request.Inputs.SupplyIndex = 5;
    SelectionRun saved(request);
    ASSERT_EQ(saved.run(), 0) << saved.errors().join('\n').toStdString();
    TCustomerSettings project(&saved.units(), request.Lang);
    StoreSelection(project, SelectionForProject(saved.engine(), saved.inputs(), saved.view()),
                   request.Lang, QLatin1Char('.'));
    const QString file = QString::fromStdString(dir.file("p.pfr").string());
    QString error;
    ASSERT_TRUE(WriteProjectFile(file, project, &error)) << error.toStdString();

    // Read in another language: the supply is found by its text all the same.
    SelectionRequest base = demoRequest();
    base.Lang = Language::French();
    SelectionProject read;
    ASSERT_EQ(ReadSelectionProject(file, base, read, error), 0) << error.toStdString();
    const SelectionRequest& r = read.Request;
    EXPECT_EQ(r.Family, ProductFamily::CondensingUnit);
    EXPECT_EQ(r.Lang, Language::French());
    EXPECT_EQ(r.Inputs.SupplyIndex, 5);
    EXPECT_EQ(r.Inputs.Refrigerant, QStringLiteral("R404A"));
    EXPECT_EQ(r.Inputs.SelectionMode, 0);
    EXPECT_EQ(r.Inputs.EvaporatingTemperature, QStringLiteral("-10"));
    EXPECT_EQ(r.Inputs.CondensingTemperature, QStringLiteral("32"));
    EXPECT_TRUE(r.FrequencyGiven);
    SelectionRun again(r);
    ASSERT_EQ(again.run(), 0) << again.errors().join('\n').toStdString();
    EXPECT_EQ(again.snapshot().Selected.Model, saved.snapshot().Selected.Model);
    EXPECT_EQ(again.snapshot().Selected.Texts, saved.snapshot().Selected.Texts);

    EXPECT_EQ(ReadSelectionProject(QStringLiteral("/nonexistent.pfr"), base, read, error), 1);
    EXPECT_FALSE(error.isEmpty());
    // No product family of this program: refused as a wrong input.
    dir.write("bad.pfr", std::string(4352, '\0'));
    EXPECT_EQ(ReadSelectionProject(QString::fromStdString(dir.file("bad.pfr").string()), base, read,
                                   error),
              2);
}

} // namespace
