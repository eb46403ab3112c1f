// Every subcommand that runs a selection treats the same wrong inputs the same way: a model that
// does not exist, a bad --language beside --project, a date or customer number that is no such.
#include "cli/DatasheetCommand.h"
#include "cli/InquiryCommand.h"
#include "cli/SelectCommand.h"
#include "cli/TableCommand.h"
#include "cli/TenderCommand.h"

#include "TestConfig.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Command = kvtest::CliCommandFunction;

class UnifiedCases : public ::testing::Test {
protected:
    UnifiedCases() {
        kvtest::linkDemoEntries(dir.path(), {"kvn", "Reflibs", "UNITS31.xxx", "Kryonvel.ini"});
    }
    kvtest::CommandRun run(Command command, const QStringList& args) {
        return kvtest::runCommand(command, args,
                                  QString::fromStdString(dir.str()) + QLatin1Char('/'));
    }
    QString file(const char* name) const { return QString::fromStdString(dir.file(name).string()); }

    kvtest::TempDir dir;
};

const QStringList kInputs =
    QStringList{"--family", "tc", "--refrigerant", "R404A"} + kvtest::kDemoConditions;

struct CommandCase {
    const char* name;
    Command command;
    QStringList output; // what the command needs to write something
};

QList<CommandCase> commands(const QString& outFile) {
    return {{"select", runSelectCommand, {}},
            {"table", runTableCommand, {}},
            {"datasheet", runDatasheetCommand, {"--pdf", outFile}},
            {"tender", runTenderCommand, {"--txt", outFile}},
            {"inquiry", runInquiryCommand, {"--body"}}};
}

TEST_F(UnifiedCases, AModelThatDoesNotExistIsRefusedByEveryCommand) {
    // Also for a refrigerant without any model: naming one is still a wrong input.
    for (const char* refrigerant : {"R404A", "R717"}) {
        QStringList inputs = kInputs;
        inputs[3] = QString::fromLatin1(refrigerant);
        for (const CommandCase& c : commands(file("out"))) {
            const kvtest::CommandRun o =
                run(c.command, inputs + QStringList{"--model", "NOPE"} + c.output);
            EXPECT_EQ(o.code, 2) << c.name << " " << refrigerant;
            EXPECT_NE(o.err.find("no model NOPE for " + std::string(refrigerant)),
                      std::string::npos)
                << c.name << " " << o.err;
        }
    }
    EXPECT_FALSE(QFile::exists(file("out")));
}

TEST_F(UnifiedCases, ABadLanguageBesideAProjectIsRefusedByEveryCommand) {
    ASSERT_EQ(run(runSelectCommand,
                  kInputs + QStringList{"--capacity", "10", "--project-out", file("p.pfr")})
                  .code,
              0);
    for (const CommandCase& c : commands(file("out"))) {
        if (c.command == runTableCommand || c.command == runDatasheetCommand)
            continue; // they name a model; the project's selection is by capacity
        const kvtest::CommandRun o =
            run(c.command, QStringList{"--project", file("p.pfr"), "--language", "xx"} + c.output);
        EXPECT_EQ(o.code, 2) << c.name;
        EXPECT_EQ(o.err.rfind("--language must be de, en or fr\n", 0), 0u) << c.name << o.err;
    }
}

TEST_F(UnifiedCases, DateAndCustomerAreReadAlikeByEveryCommandThatTakesThem) {
    const QStringList selection = kInputs + QStringList{"--capacity", "10"};
    const QList<std::pair<Command, QStringList>> users = {
        {runSelectCommand, {"--pdf", file("s.pdf")}},
        {runInquiryCommand, {"--body"}},
        {runTenderCommand, {"--txt", file("t.txt")}},
    };
    for (const auto& [command, output] : users) {
        for (const char* date : {"2024-13-01", "1.5.2024", "2024-5-1", ""}) {
            const kvtest::CommandRun o =
                run(command, selection + output + QStringList{"--date", date});
            EXPECT_EQ(o.code, 2) << date;
            EXPECT_EQ(o.err.rfind("--date needs a date written YYYY-MM-DD\n", 0), 0u)
                << date << o.err;
        }
    }
    for (const auto& [command, output] : users) {
        if (command == runTenderCommand)
            continue; // a tender names no customer
        for (const char* customer : {"0", "-1", "x", "1.5"}) {
            const kvtest::CommandRun o =
                run(command, selection + output + QStringList{"--customer", customer});
            EXPECT_EQ(o.code, 2) << customer;
            EXPECT_EQ(o.err.rfind("--customer needs the number of a register entry", 0), 0u)
                << customer << o.err;
        }
        // No register in the folder: entry 1 is not there, said the same way.
        const kvtest::CommandRun o =
            run(command, selection + output + QStringList{"--customer", "1"});
        EXPECT_EQ(o.code, 2);
        EXPECT_NE(o.err.find("--customer 1: the customer register has 0 entries"),
                  std::string::npos)
            << o.err;
    }
}

} // namespace

// Guards against a data file cut inside a record selecting from the models before the cut with
// exit 0 (select, tender, inquiry) or without a word (table, datasheet).
TEST_F(UnifiedCases, ADataFileCutInsideARecordEndsEveryCommandWithTheInputOutputLine) {
    namespace fs = std::filesystem;
    fs::remove(dir.file("kvn"));
    fs::create_directory(dir.file("kvn"));
    for (const auto& entry : fs::directory_iterator(fs::path(KV_PROGRAM_DIR) / "kvn"))
        if (entry.path().filename() != "TC404A.kvn")
            fs::create_symlink(entry.path(), dir.file("kvn") / entry.path().filename());
    const std::string whole = kvtest::readAll(fs::path(KV_PROGRAM_DIR) / "kvn" / "TC404A.kvn");
    dir.write("kvn/TC404A.kvn", whole.substr(0, whole.size() - 100));
    const std::string line = "IO-Fehler!  " + dir.file("kvn/TC404A.kvn").string();
    for (const CommandCase& c : commands(file("out"))) {
        const QStringList model = c.command == runTableCommand || c.command == runDatasheetCommand
                                      ? QStringList{"--model", "2KH3-5.2"}
                                      : QStringList{"--capacity", "10"};
        const kvtest::CommandRun o = run(c.command, kInputs + model + c.output);
        EXPECT_EQ(o.code, 1) << c.name << " " << o.err;
        EXPECT_NE(o.err.find(line), std::string::npos) << c.name << " " << o.err;
    }
    EXPECT_FALSE(QFile::exists(file("out")));
}

// Guards against a units file of whole records but too few quantities being taken: the
// capacity was read in W under "Kälteleistung []" and the smallest model selected.
TEST_F(UnifiedCases, AUnitsFileWithoutEveryQuantityIsRefusedByEveryCommand) {
    std::filesystem::remove(dir.file("UNITS31.xxx"));
    const std::string whole =
        kvtest::readAll(std::filesystem::path(KV_PROGRAM_DIR) / "UNITS31.xxx");
    dir.write("UNITS31.xxx", whole.substr(0, whole.size() / 2));
    for (const CommandCase& c : commands(file("out"))) {
        const kvtest::CommandRun o =
            run(c.command, kInputs + QStringList{"--capacity", "10"} + c.output);
        EXPECT_EQ(o.code, 1) << c.name << " " << o.err;
        EXPECT_NE(o.err.find("units definition file"), std::string::npos) << c.name << " " << o.err;
    }
}

// Guards against outputs that overwrite the program's own data files or each other
// (`--pdf kvn/TC134a.kvn`, `tender --rtf X --txt X --pdf X`), which were written with exit 0.
TEST_F(UnifiedCases, AnOutputOverAProgramFileOrAnotherOutputIsRefused) {
    // Real copies of the files aimed at, so that a failure cannot damage the build's own.
    std::filesystem::remove(dir.file("kvn"));
    std::filesystem::remove(dir.file("UNITS31.xxx"));
    std::filesystem::create_directory(dir.file("kvn"));
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KV_PROGRAM_DIR) / "kvn")) {
        const auto name = entry.path().filename();
        if (name == "TC404A.kvn")
            std::filesystem::copy_file(entry.path(), dir.file("kvn") / name);
        else
            std::filesystem::create_symlink(entry.path(), dir.file("kvn") / name);
    }
    std::filesystem::copy_file(std::filesystem::path(KV_PROGRAM_DIR) / "UNITS31.xxx",
                               dir.file("UNITS31.xxx"));
    const QString data = file("kvn/TC404A.kvn");
    const QString units = file("UNITS31.xxx");
    const std::string dataBefore = kvtest::readAll(dir.file("kvn/TC404A.kvn"));
    const std::string unitsBefore = kvtest::readAll(dir.file("UNITS31.xxx"));
    const QString out = file("out");
    const QString outAgain = file("kvn/../out");

    const QStringList model = kInputs + QStringList{"--capacity", "10"};
    struct Case {
        const char* name;
        Command command;
        QStringList args;
        std::string said;
    };
    const QList<Case> cases = {
        {"select --pdf data", runSelectCommand, model + QStringList{"--pdf", data},
         "--pdf " + data.toStdString() + ": this is a file of the program"},
        {"datasheet --pdf data", runDatasheetCommand,
         kInputs + QStringList{"--model", "4KH7-22", "--pdf", data},
         "this is a file of the program"},
        {"inquiry --pdf units", runInquiryCommand, model + QStringList{"--pdf", units},
         "this is a file of the program"},
        {"tender three times one file", runTenderCommand,
         model + QStringList{"--rtf", out, "--txt", out, "--pdf", out},
         "--rtf and --txt name the same file"},
        {"tender one file spelt twice", runTenderCommand,
         model + QStringList{"--txt", out, "--pdf", outAgain}, "--txt and --pdf name the same"},
        {"select --pdf and --project-out", runSelectCommand,
         model + QStringList{"--pdf", out + ".pfr", "--project-out", outAgain},
         "--pdf and --project-out name the same file"},
    };
    for (const Case& c : cases) {
        const kvtest::CommandRun o = run(c.command, c.args);
        EXPECT_EQ(o.code, 2) << c.name << ": " << o.err;
        EXPECT_NE(o.err.find(c.said), std::string::npos) << c.name << ": " << o.err;
        EXPECT_FALSE(QFile::exists(out)) << c.name;
        EXPECT_FALSE(QFile::exists(out + ".pfr")) << c.name;
    }
    // A project is named as Save as names it, so it never lands on the units file.
    EXPECT_EQ(run(runSelectCommand, model + QStringList{"--project-out", units}).code, 0);
    EXPECT_TRUE(QFile::exists(units + ".pfr"));
    EXPECT_TRUE(kvtest::readAll(dir.file("kvn/TC404A.kvn")) == dataBefore);
    EXPECT_TRUE(kvtest::readAll(dir.file("UNITS31.xxx")) == unitsBefore);
    EXPECT_EQ(std::filesystem::status(dir.file("kvn/TC404A.kvn")).type(),
              std::filesystem::file_type::regular);

    // Devices may take several outputs; a new file inside the program folder is no program file.
    EXPECT_EQ(run(runTenderCommand,
                  model + QStringList{"--txt", "/dev/null", "--rtf", "/dev/null", "--pdf", out})
                  .code,
              0);
    EXPECT_TRUE(QFile::exists(out));
    // Guards against refusing to replace a printout written into the program folder before.
    EXPECT_EQ(run(runSelectCommand, model + QStringList{"--pdf", out}).code, 0);
}

// Guards against options that took hexadecimal, NaN, empty, comma or out-of-range values and ran
// with them (negative capacities of a compound set, no model and no message, an empty "Typ:").
TEST_F(UnifiedCases, HostileOptionValuesAreRefusedByEveryCommand) {
    const QStringList notNumbers = {"0x10", "NaN", "inf", "", "1,5", "abc", " 5", "1e3", "5-"};
    struct OptionCase {
        const char* option;
        QStringList values;
    };
    const OptionCase cases[] = {
        {"--t0", notNumbers},
        {"--tc", notNumbers},
        {"--superheat", notNumbers},
        {"--suction-temp", notNumbers},
        {"--useful-superheat", notNumbers},
        {"--subcooling", notNumbers},
        {"--liquid-temp", notNumbers},
        {"--frequency", notNumbers + QStringList{"0", "-50"}},
        {"--capacity", notNumbers + QStringList{"0", "-10"}},
        {"--compound-count", {"-1", "0", "9", "1000000", "0x10", "2.5", "", "NaN"}},
        {"--supply", {"-1", "3", "13", "0x1", "1.0", ""}},
    };
    for (const OptionCase& c : cases) {
        const QString option = QLatin1String(c.option);
        for (const QString& value : c.values) {
            for (const CommandCase& command : commands(file("out"))) {
                QStringList args = kInputs;
                if (option != QLatin1String("--capacity"))
                    args << "--model"
                         << "4KH7-22";
                args << option << value;
                const kvtest::CommandRun o = run(command.command, args + command.output);
                EXPECT_EQ(o.code, 2)
                    << command.name << " " << c.option << " \"" << value.toStdString() << "\"";
                // (table and datasheet take a model only, and say so)
                const bool modelOnly =
                    option == QLatin1String("--capacity") &&
                    (command.command == runTableCommand || command.command == runDatasheetCommand);
                if (!modelOnly) {
                    EXPECT_NE(o.err.find(c.option), std::string::npos)
                        << command.name << " " << c.option << ": " << o.err;
                }
            }
        }
    }
    EXPECT_FALSE(QFile::exists(file("out")));

    // Plain numbers still pass, signs and points included.
    for (const CommandCase& command : commands(file("out"))) {
        const kvtest::CommandRun o =
            run(command.command, kInputs +
                                     QStringList{"--model", "4KH7-22", "--t0", "-10.0", "--tc",
                                                 "+40.", "--compound-count", "8"} +
                                     command.output);
        EXPECT_EQ(o.code, 0) << command.name << ": " << o.err;
        QFile::remove(file("out"));
    }
}

TEST_F(UnifiedCases, InquiryPiecesAreAPlainWholeNumber) {
    for (const char* pieces : {"0", "-1", "0x10", "1.5", "", "NaN"}) {
        const kvtest::CommandRun o =
            run(runInquiryCommand,
                kInputs + QStringList{"--model", "4KH7-22", "--pieces", pieces, "--body"});
        EXPECT_EQ(o.code, 2) << pieces;
        EXPECT_NE(o.err.find("--pieces"), std::string::npos) << o.err;
    }
}

// Guards against a damaged or missing refrigerant file giving a table of "-" with exit 0
// (select, tender, inquiry) while table and datasheet said the refrigerant is not defined.
TEST_F(UnifiedCases, ADamagedOrMissingRefrigerantFileIsReportedByEveryCommand) {
    namespace fs = std::filesystem;
    fs::remove(dir.file("Reflibs"));
    fs::create_directory(dir.file("Reflibs"));
    for (const auto& entry : fs::directory_iterator(fs::path(KV_PROGRAM_DIR) / "Reflibs"))
        if (entry.path().filename() != "R404A.json")
            fs::create_symlink(entry.path(), dir.file("Reflibs") / entry.path().filename());
    const std::string whole = kvtest::readAll(fs::path(KV_PROGRAM_DIR) / "Reflibs" / "R404A.json");
    const QList<std::pair<const char*, const char*>> languages = {
        {"de", "Fehler!  Kältemittel nicht definiert oder ungültig!\n"},
        {"en", "Error!  Refrigerant not defined or invalid!\n"},
    };
    for (const bool damaged : {true, false}) {
        if (damaged)
            dir.write("Reflibs/R404A.json", whole.substr(0, whole.size() / 2));
        else
            fs::remove(dir.file("Reflibs/R404A.json"));
        for (const auto& [language, said] : languages)
            for (const CommandCase& c : commands(file("out"))) {
                const QStringList model =
                    c.command == runTableCommand || c.command == runDatasheetCommand
                        ? QStringList{"--model", "2KH3-5.2"}
                        : QStringList{"--capacity", "10"};
                const kvtest::CommandRun o = run(
                    c.command, kInputs + model + c.output + QStringList{"--language", language});
                EXPECT_EQ(o.code, 2) << c.name << " " << damaged << " " << o.err;
                EXPECT_NE(o.err.find(said), std::string::npos)
                    << c.name << " " << damaged << " " << o.err;
            }
    }
    EXPECT_FALSE(QFile::exists(file("out")));
}
