// kryonvel-cli tender: the RTF it writes holds, for an independent reader, the text it writes
// as plain text; a project file names the same selection as the options it was saved from.
#include "cli/TenderCommand.h"
#include "TestConfig.h"
#include "cli/SelectCommand.h"
#include "support/CommandRun.h"
#include "support/FileContents.h"
#include "support/RtfText.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using kvtest::CommandRun;
using kvtest::runCommand;

const QStringList kSelection = {
    "--family",   "cu", "--refrigerant", "R404A", "--supply",           "0", "--t0",       "-10",
    "--tc",       "32", "--superheat",   "10",    "--useful-superheat", "5", "--capacity", "8",
    "--language", "fr"};

} // namespace

TEST(TenderCommand, RtfReadByAnIndependentReaderGivesTheTextFile) {
    kvtest::TempDir dir;
    const QString rtf = QString::fromStdString(dir.file("ao.rtf").string());
    const QString txt = QString::fromStdString(dir.file("ao.txt").string());
    const CommandRun r =
        runCommand(runTenderCommand,
                   kSelection + QStringList{"--rtf", rtf, "--txt", txt, "--date", "2024-05-01"});
    ASSERT_EQ(r.code, 0) << r.err;
    const QString text = kvtest::fileText(txt);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Rédaction d’appel d´offres\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\tgroupes condenseur- compresseur:\t")));

    const QString unrtf = kvtest::unrtfProgram();
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    const kvtest::UnrtfReading read = kvtest::readWithUnrtf(unrtf, rtf);
    ASSERT_TRUE(read.finished);
    ASSERT_EQ(read.exitCode, 0);
    EXPECT_EQ(kvtest::wordsOf(read.text), kvtest::wordsOf(text));
}

TEST(TenderCommand, ProjectFileGivesTheTextOfItsSelection) {
    kvtest::TempDir dir;
    const QString project = QString::fromStdString(dir.file("p.pfr").string());
    const QString direct = QString::fromStdString(dir.file("direct.txt").string());
    const QString fromProject = QString::fromStdString(dir.file("project.txt").string());
    QStringList select = kSelection;
    select << "--project-out" << project;
    ASSERT_EQ(runCommand(runSelectCommand, select).code, 0);
    ASSERT_EQ(runCommand(runTenderCommand, kSelection + QStringList{"--txt", direct}).code, 0);
    const CommandRun r = runCommand(
        runTenderCommand, {"--project", project, "--language", "fr", "--txt", fromProject});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(kvtest::fileText(fromProject), kvtest::fileText(direct));
}

TEST(TenderCommand, WrongUseAndMissingFiles) {
    kvtest::TempDir dir;
    const QString txt = QString::fromStdString(dir.file("t.txt").string());
    struct Case {
        QStringList args;
        int code;
    };
    for (const Case& c : {Case{kSelection, 2}, Case{kSelection + QStringList{"--txt"}, 2},
                          Case{kSelection + QStringList{"--txt", txt, "--date", "1.5.2024"}, 2},
                          Case{kSelection + QStringList{"--txt", txt, "--model", "NO SUCH"}, 2},
                          Case{{"--project", dir.file("missing.pfr").c_str(), "--txt", txt}, 1},
                          Case{{"--project", "p.pfr", "--language", "xx", "--txt", txt}, 2}}) {
        const CommandRun r = runCommand(runTenderCommand, c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_FALSE(QFile::exists(txt));
}
