// Guards against projects that reopened another selection: the cooling medium, the economiser
// and the capacity asked for were lost, so a water-cooled unit came back air-cooled, a screw
// with economiser without it, and the required capacity drifted with every save.
#include "TestConfig.h"
#include "cli/SelectCommand.h"
#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "support/CommandRun.h"
#include "support/TempDir.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using kvtest::CommandRun;

CommandRun select(const QStringList& args) {
    return kvtest::runCommand(runSelectCommand,
                              args + QStringList{"--format", "json", "--language", "en"});
}

TCustomerSettings readProject(const QString& file) {
    TCustomerSettings project(nullptr, Language::English());
    EXPECT_TRUE(ReadProjectFile(file, project)) << file.toStdString();
    return project;
}

struct Case {
    const char* what;
    QStringList si;       // the selection in SI units
    QStringList imperial; // the same conditions in imperial units
    const char* model;    // the model selected in SI
    std::optional<int> medium;
    std::optional<bool> economiser;
    double requiredKw;
};

const QStringList kHood = {"--family", "tc", "--refrigerant", "R404A", "--supply", "0"};
const QStringList kScrew = {"--family", "sc", "--refrigerant", "R404A",
                            "--supply", "0",  "--economiser"};
const QStringList kUnit = {"--family", "cu", "--refrigerant", "R404A",
                           "--supply", "0",  "--medium",      "water"};
const QStringList kCompressorSI = {
    "--t0", "-10",          "--tc", "40", "--suction-temp", "0", "--useful-superheat",
    "7",    "--subcooling", "0"};
const QStringList kCompressorImperial = {
    "--t0", "14",           "--tc", "104", "--suction-temp", "32", "--useful-superheat",
    "12.6", "--subcooling", "0"};

const Case kCases[] = {
    {"hood compressor, 25 kW", kHood + kCompressorSI + QStringList{"--capacity", "25"},
     kHood + kCompressorImperial + QStringList{"--capacity", "85303.5"} +
         QStringList{"--units", "imperial"},
     "4KH10-48", std::nullopt, std::nullopt, 25},
    {"screw compressor with economiser", kScrew + kCompressorSI + QStringList{"--capacity", "60"},
     kScrew + kCompressorImperial + QStringList{"--capacity", "204728", "--units", "imperial"},
     "KSA 84 E", std::nullopt, true, 60},
    {"water-cooled unit at 27 °C",
     kUnit + QStringList{"--t0", "-10", "--tc", "27", "--suction-temp", "20", "--useful-superheat",
                         "7", "--capacity", "10"},
     kUnit + QStringList{"--t0", "14", "--tc", "80.6", "--suction-temp", "68", "--useful-superheat",
                         "12.6", "--capacity", "34121.4", "--units", "imperial"},
     "2KH5-18/W", 1, std::nullopt, 10},
};

} // namespace

TEST(ProjectRoundTrip, ReopenedProjectSelectsTheSameInBothUnitSets) {
    kvtest::TempDir dir;
    for (const Case& c : kCases) {
        for (const bool imperial : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (imperial ? ", imperial" : ", SI"));
            const QString first = QString::fromStdString(dir.file("first").string());
            const CommandRun direct =
                select((imperial ? c.imperial : c.si) + QStringList{"--project-out", first});
            ASSERT_EQ(direct.code, 0) << direct.err;
            if (!imperial) {
                EXPECT_EQ(direct.json()["selected"].toString(), QString::fromUtf8(c.model));
            }

            // Named as Save as names it; the trailer keeps what the record cannot.
            const QString file = first + QStringLiteral(".pfr");
            const TCustomerSettings saved = readProject(file);
            EXPECT_EQ(saved.Trailer().CoolingMedium, c.medium);
            EXPECT_EQ(saved.Trailer().Economiser, c.economiser);
            ASSERT_TRUE(saved.Trailer().RequiredCapacity);
            EXPECT_NEAR(*saved.Trailer().RequiredCapacity, c.requiredKw, 1e-3);
            EXPECT_EQ(saved.Trailer().SelectionMode, 0);
            EXPECT_EQ(saved.Trailer().WrittenBy, ProjectWriterName());

            // Opened and saved again twice: the same model, deviation and capacity asked for.
            QString from = file;
            for (const char* next : {"second.pfr", "third.pfr"}) {
                const QString to = QString::fromStdString(dir.file(next).string());
                const QStringList units =
                    imperial ? QStringList{"--units", "imperial"} : QStringList{};
                const CommandRun again =
                    select(QStringList{"--project", from, "--project-out", to} + units);
                ASSERT_EQ(again.code, 0) << again.err;
                EXPECT_EQ(again.json()["selected"], direct.json()["selected"]);
                EXPECT_EQ(again.json()["deviation"], direct.json()["deviation"]);
                EXPECT_EQ(again.json()["models"], direct.json()["models"]);
                EXPECT_EQ(readProject(to).Trailer().RequiredCapacity,
                          saved.Trailer().RequiredCapacity);
                from = to;
            }
        }
    }
}

// Files the previous version wrote hold no trailer: they open as they did then (the record's
// capacity), and with the list their model was saved from. Guards against a screw project with
// economiser and a water-cooled unit project of that version refused as "model missing".
TEST(ProjectRoundTrip, ProjectsOfThePreviousVersionOpenAsBefore) {
    const auto old = [](const char* name) {
        return QStringLiteral(KV_TEST_DATA_DIR "/projects/") + QString::fromUtf8(name);
    };
    const struct {
        const char* file;
        const char* model;
        QStringList options; // what the file lacks, given on the command line
    } cases[] = {
        {"hood-1.1.0.pfr", "4KH10-48", {}},
        {"screw-1.1.0.pfr", "KSA 84 E", {"--economiser"}},
        {"unit-1.1.0.pfr", "2KH5-18/W", {"--medium", "water"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_FALSE(readProject(old(c.file)).Trailer().RequiredCapacity);
        const CommandRun opened = select({"--project", old(c.file)});
        ASSERT_EQ(opened.code, 0) << opened.err;
        EXPECT_EQ(opened.json()["selected"].toString(), QString::fromUtf8(c.model));
        EXPECT_EQ(opened.json()["deviation"].toDouble(), 0);
        EXPECT_TRUE(opened.err.empty()) << opened.err;
        // The same selection as with the missing switch given.
        const CommandRun given = select(QStringList{"--project", old(c.file)} + c.options);
        ASSERT_EQ(given.code, 0) << given.err;
        EXPECT_EQ(given.json()["models"], opened.json()["models"]);
    }
    // Saved again, the project names the list it was opened with.
    kvtest::TempDir dir;
    const QString again = QString::fromStdString(dir.file("again.pfr").string());
    ASSERT_EQ(select({"--project", old("unit-1.1.0.pfr"), "--project-out", again}).code, 0);
    EXPECT_EQ(readProject(again).Trailer().CoolingMedium, 1);
    ASSERT_EQ(select({"--project", old("screw-1.1.0.pfr"), "--project-out", again}).code, 0);
    EXPECT_EQ(readProject(again).Trailer().Economiser, true);
}
