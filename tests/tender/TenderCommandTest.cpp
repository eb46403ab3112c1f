// kryonvel-cli tender: the RTF it writes holds, for an independent reader, the text it writes
// as plain text; a project file names the same selection as the options it was saved from.
#include "cli/TenderCommand.h"
#include "TestConfig.h"
#include "cli/SelectCommand.h"
#include "support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct CliRun {
    int code = -1;
    std::string err;
};

CliRun run(int (*command)(const QStringList&, CliContext&), const QStringList& args) {
    std::ostringstream out;
    std::ostringstream err;
    CliContext context{QStringLiteral(KV_PROGRAM_DIR "/"), out, err};
    CliRun r;
    r.code = command(args, context);
    r.err = err.str();
    return r;
}

const QStringList kSelection = {
    "--family",   "cu", "--refrigerant", "R404A", "--supply",           "0", "--t0",       "-10",
    "--tc",       "32", "--superheat",   "10",    "--useful-superheat", "5", "--capacity", "8",
    "--language", "fr"};

QString read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList words(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]+")), Qt::SkipEmptyParts);
}

} // namespace

TEST(TenderCommand, RtfReadByAnIndependentReaderGivesTheTextFile) {
    kvtest::TempDir dir;
    const QString rtf = QString::fromStdString(dir.file("ao.rtf").string());
    const QString txt = QString::fromStdString(dir.file("ao.txt").string());
    const CliRun r = run(runTenderCommand, kSelection + QStringList{"--rtf", rtf, "--txt", txt,
                                                                    "--date", "2024-05-01"});
    ASSERT_EQ(r.code, 0) << r.err;
    const QString text = read(txt);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Rédaction d’appel d´offres\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\tgroupes condenseur- compresseur:\t")));

    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    QProcess process;
    // HTML output keeps every character (text output maps them to Latin-1).
    process.start(unrtf, {QStringLiteral("--html"), QStringLiteral("--nopict"), rtf});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0);
    QTextDocument html;
    html.setHtml(QString::fromUtf8(process.readAllStandardOutput()));
    EXPECT_EQ(words(html.toPlainText()).join(u' ').toStdString(),
              words(text).join(u' ').toStdString());
}

TEST(TenderCommand, ProjectFileGivesTheTextOfItsSelection) {
    kvtest::TempDir dir;
    const QString project = QString::fromStdString(dir.file("p.pfr").string());
    const QString direct = QString::fromStdString(dir.file("direct.txt").string());
    const QString fromProject = QString::fromStdString(dir.file("project.txt").string());
    QStringList select = kSelection;
    select << "--project-out" << project;
    ASSERT_EQ(run(runSelectCommand, select).code, 0);
    ASSERT_EQ(run(runTenderCommand, kSelection + QStringList{"--txt", direct}).code, 0);
    const CliRun r =
        run(runTenderCommand, {"--project", project, "--language", "fr", "--txt", fromProject});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(read(fromProject), read(direct));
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
        const CliRun r = run(runTenderCommand, c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_FALSE(QFile::exists(txt));
}
