// Guards against writes on a full disk that cut or empty the old file and still report success.
// Every writer of the program runs on a disk that is full; each must report the failure and
// leave the old file exactly as it was, with nothing left beside it.
#include "cli/PictureCommand.h"
#include "cli/SelectCommand.h"
#include "cli/TenderCommand.h"
#include "platform/IniFile.h"
#include "productdata/CompressorFile.h"
#include "productdata/CompressorRecord.h"
#include "project/CustomerRegister.h"
#include "project/ProjectFile.h"
#include "project/ProjectRecord.h"
#include "richtext/RichTextFile.h"
#include "texts/TextListWriter.h"
#include "units/UnitsFile.h"

#include "TestConfig.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/FileContents.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

using kvtest::runCommand;

// The select and tender cases need a complete selection to get as far as writing. With an argument
// missing they would fail on usage instead, and that failure would pass for the one expected from
// the disk.
const QStringList kSelection = QStringList{"--family", "tc", "--refrigerant", "R404A"} +
                               kvtest::kDemoConditions + QStringList{"--capacity", "10"};

// Writes the file and tells whether the writer reported success.
using Writer = std::function<bool(const QString& path)>;

// One way of writing a file. The name serves the failure messages and marks the first case for the
// recorded property. The pointer is kept as it is, so it has to be a string literal.
struct WriterCase {
    const char* name;
    Writer write;
};

// Brings library writers and whole commands to one form: the former return their own success flag,
// the latter count as successful when the exit status is 0. The lambdas capture nothing, so one
// list can be run against a new disk for each case.
QList<WriterCase> writers() {
    return {
        {"settings file",
         [](const QString& path) {
             // The old file already has a Name under [Sender], so this changes an existing value
             // rather than starting a new file.
             IniFile ini(path);
             return ini.writeString(QStringLiteral("Sender"), QStringLiteral("Name"),
                                    QStringLiteral("Kältetechnik GmbH"));
         }},
        {"customer register",
         [](const QString& path) {
             // The target holds settings text, not a register, when load reads it. Only the result
             // of save counts for the case.
             CustomerRegister customers(path);
             customers.load();
             CustomerRecord record;
             record.name = QStringLiteral("Beta");
             customers.store(record);
             return customers.save();
         }},
        {"project file",
         [](const QString& path) { return WriteProjectFile(path, ProjectRecord()); }},
        {"tender document",
         [](const QString& path) {
             QTextDocument document;
             document.setPlainText(QString(500, QLatin1Char('t')));
             return RichTextFile::save(path, document, TenderFileType::Rtf, nullptr);
         }},
        {"units file",
         [](const QString& path) {
             return UnitsFile::write(path, std::vector<UnitDefinitionRecord>(4));
         }},
        {"text list",
         [](const QString& path) {
             return TextListWriter::write(path, {{1, QString(300, QLatin1Char('x'))}});
         }},
        {"record file",
         [](const QString& path) { return WriteCompressorFile(path, QList<CompressorRecord>(2)); }},
        {"select --project-out",
         [](const QString& path) {
             return runCommand(runSelectCommand, kSelection + QStringList{"--project-out", path})
                        .code == 0;
         }},
        {"tender --rtf",
         [](const QString& path) {
             return runCommand(runTenderCommand, kSelection + QStringList{"--rtf", path}).code == 0;
         }},
        {"tender --pdf",
         [](const QString& path) {
             return runCommand(runTenderCommand, kSelection + QStringList{"--pdf", path}).code == 0;
         }},
        {"picture --png",
         [](const QString& path) {
             // Sorting by name makes each run take the same picture. The folder must not be empty,
             // because constFirst requires an element, and its first file must be a picture, or
             // the command would fail before it reaches the disk.
             const QString picture = QDir(QStringLiteral(KV_PROGRAM_DIR "/Image"))
                                         .entryInfoList(QDir::Files, QDir::Name)
                                         .constFirst()
                                         .absoluteFilePath();
             return runCommand(runPictureCommand,
                               {picture, QStringLiteral("--png"), path, QStringLiteral("--width"),
                                QStringLiteral("200")})
                        .code == 0;
         }},
    };
}

} // namespace

TEST(FullDisk, EveryWriterReportsTheFailureAndKeepsTheOldFile) {
    // These 91 bytes are compared byte for byte after each writer, line ends included.
    const QByteArray old = "[Sender]\r\nName=old content that must survive a full disk, "
                           "longer than any limit set below\r\n";
    for (const WriterCase& c : writers()) {
        // A new disk for each case, so neither files nor space used by one writer can affect the
        // next.
        kvtest::FullDisk disk;
        const QString path = QString::fromStdString(disk.file("Target"));
        {
            // The block closes the file before the disk is filled. QFile buffers, so a full count
            // from write does not yet mean that the bytes are on the disk; the destructor flushes
            // them. Opening without the Text flag keeps each \r\n as it is.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(old), old.size());
        }
        disk.fill();
        // Expectations rather than assertions from here on: when one writer fails, its other two
        // checks and the remaining writers still run.
        EXPECT_FALSE(c.write(path)) << c.name << " on " << disk.kind();
        EXPECT_TRUE(kvtest::fileBytes(path, "<unreadable>") == old)
            << c.name << " on " << disk.kind();
        // The listing includes hidden entries, so a temporary file with a leading dot would show
        // up too. Just the target may be left.
        EXPECT_EQ(QDir(QString::fromStdString(disk.folder()))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Target")})
            << c.name << " on " << disk.kind();
        // True on the first pass only, so the kind of disk is recorded once.
        if (c.name == writers().constFirst().name)
            RecordProperty("disk", disk.kind());
    }
}

// Here no old file exists, so the failed command must not leave a new one, whole or partial. The
// status is checked for exactly 1, while the test above accepts any status but 0.
TEST(FullDisk, TheCommandLineEndsWithStatusOneAndSaysWhy) {
    kvtest::FullDisk disk;
    const QString path = QString::fromStdString(disk.file("old.pfr"));
    disk.fill();
    const kvtest::CommandRun r =
        runCommand(runSelectCommand, kSelection + QStringList{"--project-out", path});
    EXPECT_EQ(r.code, 1) << disk.kind();
    // The message must name the file the way the platform writes paths, followed by a colon that
    // leads to the reason.
    EXPECT_NE(r.err.find(QDir::toNativeSeparators(path).toStdString() + ": "), std::string::npos)
        << r.err;
    EXPECT_FALSE(QFile::exists(path));
}
