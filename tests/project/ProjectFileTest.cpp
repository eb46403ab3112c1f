#include "project/ProjectFile.h"
#include "texts/Language.h"

#include "platform/FileSystem.h"
#include "project/ProjectRecord.h"
#include "project/TCustomerSettings.h"
#include "support/FailingDevice.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString pathIn(const kvtest::TempDir& dir, const std::string& name) {
    return QString::fromStdString(dir.file(name).string());
}

ProjectRecord recordWithModel(const QString& model) {
    ProjectRecord r;
    r.Model = model;
    r.Created = 45123.5;
    r.Customer.name = QStringLiteral("Müller");
    return r;
}

} // namespace

TEST(ProjectFileTest, WrittenFileIsOneRecordAndReadsBack) {
    kvtest::TempDir dir;
    const QString path = pathIn(dir, "Test.pfr");
    const ProjectRecord written = recordWithModel(QStringLiteral("KH-12"));
    QString error;
    ASSERT_TRUE(WriteProjectFile(path, written, &error)) << error.toStdString();
    EXPECT_EQ(QFile(path).size(), 4352);

    TCustomerSettings settings(nullptr, Language::German());
    ASSERT_TRUE(ReadProjectFile(path, settings, &error)) << error.toStdString();
    EXPECT_EQ(settings.Record(), written);
}

TEST(ProjectFileTest, WritingReplacesALongerFile) {
    kvtest::TempDir dir;
    const QString path =
        QString::fromStdString(dir.write("Old.pfr", std::string(9000, 'x')).string());
    ASSERT_TRUE(WriteProjectFile(path, ProjectRecord()));
    EXPECT_EQ(QFile(path).size(), 4352);
}

// Only the first record of a longer file counts.
TEST(ProjectFileTest, FileOfTwoRecordsReadsTheFirst) {
    kvtest::TempDir dir;
    const QByteArray twoRecords = recordWithModel(QStringLiteral("first")).toBytes() +
                                  recordWithModel(QStringLiteral("second")).toBytes();
    ASSERT_EQ(twoRecords.size(), 8704);
    const auto path = dir.write("Two.pfr", twoRecords.toStdString());
    TCustomerSettings settings(nullptr, Language::German());
    ASSERT_TRUE(ReadProjectFile(QString::fromStdString(path.string()), settings));
    EXPECT_EQ(settings.Record().Model, QStringLiteral("first"));
}

// A file that cannot give one whole record fails and leaves the settings as they were.
TEST(ProjectFileTest, MissingShortOrUnreadableFilesFail) {
    kvtest::TempDir dir;
    const QByteArray record = recordWithModel(QStringLiteral("file")).toBytes();
    dir.write("Short.pfr", record.left(4351).toStdString());
    dir.write("Empty.pfr", "");
    std::filesystem::create_directory(dir.file("Folder.pfr"));
    // A FIFO would block the open and /dev/zero read as a project of zeros.
    dir.makeFifo("Fifo.pfr");
    dir.endlessDevice("Zero.pfr");
    for (const char* name :
         {"Missing.pfr", "Short.pfr", "Empty.pfr", "Folder.pfr", "Fifo.pfr", "Zero.pfr"}) {
        TCustomerSettings settings(nullptr, Language::German());
        settings.Record().Model = QStringLiteral("before");
        QString error;
        EXPECT_FALSE(ReadProjectFile(pathIn(dir, name), settings, &error)) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
        EXPECT_EQ(settings.Record().Model, QStringLiteral("before")) << name;
    }
}

// A device that fails, or ends, inside the record leaves the settings as they were.
TEST(ProjectFileTest, DeviceFailingOrEndingInTheRecordLeavesTheSettings) {
    const QByteArray record = recordWithModel(QStringLiteral("device")).toBytes();
    struct Case {
        qint64 failAfter;
        QByteArray bytes;
        const char* error;
    };
    const Case cases[] = {
        {2000, record, "P.pfr: Input/output error"},
        {0, record, "P.pfr: Input/output error"},
        {-1, record.left(3000),
         "P.pfr: the file is shorter than one project record (3000 of 4352 bytes)."},
    };
    for (const Case& c : cases) {
        kvtest::FailingDevice device(c.bytes, c.failAfter, 512);
        TCustomerSettings settings(nullptr, Language::German());
        settings.Record().Model = QStringLiteral("before");
        QString error;
        EXPECT_FALSE(ReadProjectFile(device, QStringLiteral("P.pfr"), settings, &error));
        EXPECT_EQ(error, QString::fromUtf8(c.error));
        EXPECT_EQ(settings.Record().Model, QStringLiteral("before"));
    }
    // A device that fails only after the first record: what follows it is asked for no further
    // than a trailer's header.
    kvtest::FailingDevice device(record + record, record.size() + 10, 512, false);
    TCustomerSettings settings(nullptr, Language::German());
    EXPECT_TRUE(ReadProjectFile(device, QStringLiteral("P.pfr"), settings));
    EXPECT_EQ(settings.Record().Model, QStringLiteral("device"));
    EXPECT_EQ(device.served(), record.size() + ProjectTrailer::HeaderSize);
}

// A failed write leaves what was there: the old project survives a write into a missing folder
// and a write-protected file is not replaced.
TEST(ProjectFileTest, FailedWriteKeepsTheOldFile) {
    kvtest::TempDir dir;
    QString error;
    EXPECT_FALSE(WriteProjectFile(pathIn(dir, "no/such/folder/P.pfr"), ProjectRecord(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(WriteProjectFile(QString(), ProjectRecord(), &error));

    const QString path = pathIn(dir, "Locked.pfr");
    ASSERT_TRUE(WriteProjectFile(path, recordWithModel(QStringLiteral("old"))));
    ASSERT_TRUE(FileSystem::setReadOnly(path, true));
    error.clear();
    EXPECT_FALSE(WriteProjectFile(path, recordWithModel(QStringLiteral("new")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Locked.pfr"))) << error.toStdString();
    TCustomerSettings settings(nullptr, Language::German());
    ASSERT_TRUE(ReadProjectFile(path, settings));
    EXPECT_EQ(settings.Record().Model, QStringLiteral("old"));
    EXPECT_EQ(QDir(QString::fromStdString(dir.str())).entryList(QDir::Files).size(), 1)
        << "no temporary file left behind";
}
