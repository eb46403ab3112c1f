// kryonvel-cli compare on the demo catalogue: each refrigerant's numbers are select's, and the
// GWP of a blend is the mass-fraction sum of its components' values, or "-" with a message.
#include "cli/CompareCommand.h"
#include "cli/SelectCommand.h"
#include "productdata/RefrigerantGwp.h"
#include "refprops/FluidLibrary.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/TempDir.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

// The commands run inside the test process through runCommand, which returns exit code, error text
// and JSON answer. The compare tests share the options in kHood and use select as their reference,
// one run for each refrigerant row. The GWP tests run no command: they read a table from this
// folder or from text and ask RefrigerantGwp about names of the shared fluid library.
const QString kFolder = kvtest::demoProgramFolder();

using kvtest::CommandRun;
using kvtest::runCommand;

// The separating hood compressor the commands compare, in SI units.
const QStringList kHood =
    QStringList{"--family", "tc", "--model", "2KH3-5.2", "--supply", "0"} + kvtest::kDemoConditions;

const kv::refprops::FluidLibrary& library() {
    return kvtest::fluids();
}

TEST(CompareCommand, EachRefrigerantGivesWhatSelectGives) {
    struct Case {
        QStringList args;
    };
    // 14 °F is -10 °C, 104 °F is 40 °C and a difference of 18 °F is 10 K. The useful superheat of
    // 12 is about 6.7 K; it needs no SI twin, because compare and select are always run with the
    // same options.
    const QStringList imperial{"--units",
                               "imperial",
                               "--family",
                               "tc",
                               "--model",
                               "2KH3-5.2",
                               "--supply",
                               "0",
                               "--t0",
                               "14",
                               "--tc",
                               "104",
                               "--superheat",
                               "18",
                               "--useful-superheat",
                               "12",
                               "--subcooling",
                               "0"};
    for (const QStringList& base : {kHood, imperial}) {
        // No --refrigerants is given, so compare picks the list itself and the rows tell which
        // refrigerants to ask select for.
        const CommandRun c = runCommand(runCompareCommand, base + QStringList{"--format", "json"});
        ASSERT_EQ(c.code, 0) << c.err;
        const QJsonArray rows = c.json()["refrigerants"].toArray();
        ASSERT_GE(rows.size(), 5); // the pure, pseudo-pure and mixture-model blends the files have
        for (const QJsonValue& v : rows) {
            const QJsonObject row = v.toObject();
            const QString refrigerant = row["refrigerant"].toString();
            SCOPED_TRACE(refrigerant.toStdString());
            const CommandRun s =
                runCommand(runSelectCommand,
                           base + QStringList{"--refrigerant", refrigerant, "--format", "json"});
            ASSERT_EQ(s.code, 0) << s.err;
            const QJsonObject answer = s.json();
            QJsonObject selected;
            // select answers with several models, so the values are taken from the one named as
            // selected.
            for (const QJsonValue& m : answer["models"].toArray())
                if (m.toObject()["name"].toString() == answer["selected"].toString())
                    selected = m.toObject()["values"].toObject();
            for (const char* key : {"capacity", "power_input", "cop", "mass_flow", "current",
                                    "discharge_temperature"})
                EXPECT_EQ(row[key], selected[key]) << key;
            // The comparison above would also hold if both sides had no value, so the type is
            // checked separately.
            EXPECT_TRUE(row["discharge_temperature"].isDouble());
            EXPECT_TRUE(row["gwp"].isDouble());
            // GWP is kg of CO2 per kg of refrigerant; divided by 1000 it is tonnes, so 3922 gives
            // 3.922.
            EXPECT_DOUBLE_EQ(row["co2e_per_kg"].toDouble(), row["gwp"].toDouble() / 1000);
            EXPECT_GE(row["glide"].toDouble(), 0);
        }
    }
}

TEST(CompareCommand, RefusedOrUnknownRefrigerantsAreNamed) {
    const QStringList base = kHood + QStringList{"--format", "json"};
    const CommandRun c =
        runCommand(runCompareCommand, base + QStringList{"--refrigerants", "R404A,R744"});
    // One refused refrigerant is enough for exit code 2, but the answer is still written: R404A
    // keeps its numbers, and R744 keeps its row, with a null capacity and a message.
    EXPECT_EQ(c.code, 2);
    const QJsonArray rows = c.json()["refrigerants"].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].toObject()["capacity"].isDouble());
    EXPECT_TRUE(rows[1].toObject()["capacity"].isNull());
    EXPECT_FALSE(rows[1].toObject()["messages"].toArray().isEmpty());
    EXPECT_EQ(runCommand(runCompareCommand, QStringList{"--family", "tc"}).code, 2); // no --model
}

// Guards against the command line missing a refrigerant library folder that the windows find:
// its name is matched without regard to case, as every other file of the program folder.
TEST(CompareCommand, FindsTheLibraryAndTheProductDataWhateverTheCaseOfTheirFolders) {
    const kvtest::TempDir dir;
    // The plain files are linked under their own names, the two folders below with their case
    // changed. On a file system that ignores case the test passes without proving anything about
    // the search.
    kvtest::linkDemoEntries(dir.path(), {"UNITS31.xxx", "Kryonvel.ini", "GWP.txt"});
    std::filesystem::create_directory_symlink(std::filesystem::path(KV_PROGRAM_DIR) / "Reflibs",
                                              dir.path() / "reflibs");
    std::filesystem::create_directory_symlink(std::filesystem::path(KV_PROGRAM_DIR) / "kvn",
                                              dir.path() / "KVN");
    const QString folder = QString::fromStdString(dir.str()) + QLatin1Char('/');
    const QStringList compare = kHood + QStringList{"--refrigerants", "R404A,R134a"};
    EXPECT_EQ(kvtest::outputOf(runCompareCommand, compare, folder),
              kvtest::outputOf(runCompareCommand, compare));
    const QStringList select = kHood + QStringList{"--refrigerant", "R407C"};
    EXPECT_EQ(kvtest::outputOf(runSelectCommand, select, folder),
              kvtest::outputOf(runSelectCommand, select));
}

TEST(RefrigerantGwp, BlendsAreTheMassFractionSumOfTheirComponents) {
    const GwpTable table = ReadGwpTable(kFolder);
    // The sum below reads Value without asking known(), so a damaged table has to stop the test
    // first.
    ASSERT_TRUE(table.Problems.isEmpty()) << table.Problems.join("\n").toStdString();
    int blends = 0;
    for (const std::string& name : library().names()) {
        const GwpResult g = RefrigerantGwp(table, library(), QString::fromStdString(name));
        ASSERT_TRUE(g.known()) << name << ": " << g.Problem.toStdString();
        // No mass fractions means that the fluid is not a blend, and there is no sum to check.
        const auto parts = library().massFractions(name);
        if (parts.empty())
            continue;
        ++blends;
        // For R404A, with 44 % R125, 52 % R143a and 4 % R134a, the sum is 0.44 * 3500 + 0.52 *
        // 4470 + 0.04 * 1430 = 3921.6, which is within 0.5 of the 3922 expected below.
        double sum = 0;
        for (const auto& [component, w] : parts)
            sum += w * RefrigerantGwp(table, library(), QString::fromStdString(component)).Value;
        EXPECT_DOUBLE_EQ(g.Value, sum) << name;
    }
    // Keeps the loop from passing because it skipped nearly everything as not blended.
    EXPECT_GE(blends, 6);
    // the values the F-gas regulation lists
    EXPECT_NEAR(RefrigerantGwp(table, library(), "R404A").Value, 3922, 0.5);
    EXPECT_NEAR(RefrigerantGwp(table, library(), "R448A").Value, 1387, 0.5);
    EXPECT_NEAR(RefrigerantGwp(table, library(), "R507").Value, 3985, 0.5);
}

TEST(RefrigerantGwp, DamagedEntriesGiveNoNumberAndAMessage) {
    struct Case {
        const char* file;
        const char* refrigerant;
    };
    // The blends show that one bad component spoils the whole result: R404A.mix fails on the text
    // abc, R507A on the negative value. A line may also give a blend's composition, and there 0.5
    // + 0.4 = 0.9 is refused.
    const Case cases[] = {
        {"R125 = 3500\nR143a = 4470\n", "R134a"},                              // missing
        {"R125 = 3500\nR143a = abc\nR134a = 1430\n", "R404A.mix"},             // not a number
        {"R125 = 3500\nR143a = -4\nR134a = 1430\n", "R507A"},                  // out of range
        {"R125 = 3500\nR143a = 4470\nR507A = R125 0.5, R143a 0.4\n", "R507A"}, // sum not 1
        {"R125 = 3500\nR125 = 3400\n", "R125"},                                // twice
        {"R134a 1430\n", "R134a"},                                             // no '='
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const GwpTable table = ParseGwpTable(c.file);
        const GwpResult g = RefrigerantGwp(table, library(), c.refrigerant);
        // The repeated entry is the one case that still yields a number, so it is checked apart
        // from the rest.
        if (std::string(c.refrigerant) == "R125") {
            EXPECT_EQ(g.Value, 3500); // the first entry stands, the second is reported
            EXPECT_FALSE(table.Problems.isEmpty());
            continue;
        }
        // NaN equals nothing, itself included, so EXPECT_EQ could not test for it.
        EXPECT_TRUE(std::isnan(g.Value));
        EXPECT_FALSE(g.Problem.isEmpty());
    }
}

} // namespace
