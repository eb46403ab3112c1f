// The customer register file and its rules, without a window.
#include "project/CustomerRegister.h"

#include "platform/BinaryWriter.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"
#include "project/CustomerLines.h"
#include "project/ProjectFileName.h"
#include "support/FailingDevice.h"
#include "support/FileContents.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "texts/Language.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

CustomerRecord customer(const QString& name, const QString& phone = {}) {
    CustomerRecord r;
    r.name = name;
    r.company = name + QStringLiteral(" GmbH");
    r.phone = phone;
    r.email = QStringLiteral("info@example.com");
    return r;
}

class CustomerRegisterTest : public ::testing::Test {
protected:
    QString path() const { return QString::fromStdString(dir.file("Resc.cfr").string()); }
    QByteArray fileBytes() const { return kvtest::fileBytes(path()); }
    void writeFile(const QByteArray& bytes) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    kvtest::TempDir dir;
};

} // namespace

TEST_F(CustomerRegisterTest, FileOf4096BytesGivesTwoEntriesInFileOrder) {
    writeFile(CustomerRegister::serialize({customer(QStringLiteral("Meier"), QStringLiteral("1")),
                                           customer(QStringLiteral("Müller"))}));
    ASSERT_EQ(fileBytes().size(), 4096);

    CustomerRegister reg(path());
    ASSERT_TRUE(reg.load());
    EXPECT_EQ(reg.names(), (QStringList{QStringLiteral("Meier"), QStringLiteral("Müller")}));
    EXPECT_EQ(reg.entries()[0], customer(QStringLiteral("Meier"), QStringLiteral("1")));
}

TEST_F(CustomerRegisterTest, FieldsSitAtTheirOffsetsAsLengthPrefixedCp1252) {
    CustomerRecord r;
    for (int i = 0; i < CustomerRecord::FieldCount; ++i)
        r.field(i) = QStringLiteral("F%1ä").arg(i);
    const QByteArray bytes = CustomerRegister::serialize({r});
    ASSERT_EQ(bytes.size(), 2048);
    for (int i = 0; i < CustomerRecord::FieldCount; ++i) {
        const int at = 256 * i;
        EXPECT_EQ(bytes[at], 3) << "field " << i;
        EXPECT_EQ(bytes.mid(at + 1, 3), QByteArray("F") + char('0' + i) + char(0xE4));
    }
}

// A damaged file (cut inside a record, or with stray bytes at its end) keeps its whole records.
TEST_F(CustomerRegisterTest, DamagedFileKeepsTheWholeRecordsBeforeTheDamage) {
    const QByteArray two =
        CustomerRegister::serialize({customer(QStringLiteral("A")), customer(QStringLiteral("B"))});
    for (const qsizetype size : {qsizetype(2048 + 1000), qsizetype(4096 + 1)}) {
        writeFile((two + QByteArray(2048, 'x')).left(size));
        CustomerRegister reg(path());
        QString error;
        EXPECT_FALSE(reg.load(&error));
        EXPECT_TRUE(error.contains(QStringLiteral("incomplete"))) << error.toStdString();
        EXPECT_EQ(reg.count(), size / 2048) << size;
    }
}

TEST_F(CustomerRegisterTest, DeviceFailingHalfWayKeepsTheWholeRecordsAndWritesNothing) {
    const QByteArray three =
        CustomerRegister::serialize({customer(QStringLiteral("A")), customer(QStringLiteral("B")),
                                     customer(QStringLiteral("C"))});
    CustomerRegister reg(path());
    reg.store(customer(QStringLiteral("left over")));
    kvtest::FailingDevice device(three, 2048 + 1000, 700);
    QString error;
    EXPECT_FALSE(reg.load(device, &error));
    EXPECT_EQ(error, path() + QStringLiteral(": Input/output error"));
    EXPECT_EQ(reg.names(), QStringList{QStringLiteral("A")});
    EXPECT_FALSE(QFileInfo::exists(path()));

    kvtest::FailingDevice whole(three, -1, 700);
    EXPECT_TRUE(reg.load(whole, &error));
    EXPECT_EQ(reg.count(), 3);
}

// A file of more customers than any register holds is neither read nor, later, replaced by
// the few customers entered since.
TEST_F(CustomerRegisterTest, FileBeyondTheCapIsRefusedAndKept) {
    writeFile(CustomerRegister::serialize({customer(QStringLiteral("A"))}));
    const qint64 huge = qint64(CustomerRecord::Size) * (CustomerRegister::MaxEntries + 1);
    ASSERT_TRUE(QFile::resize(path(), huge)); // sparse: no disk space used
    CustomerRegister reg(path());
    QString error;
    EXPECT_FALSE(reg.load(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("more than 10000 customers"))) << error.toStdString();
    EXPECT_EQ(reg.count(), 0);
    reg.store(customer(QStringLiteral("B")));
    EXPECT_FALSE(reg.save(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("left as it is"))) << error.toStdString();
    EXPECT_EQ(QFileInfo(path()).size(), huge);
}

// Guards against a register that is a FIFO blocking the customer dialog and one linked to
// /dev/zero being read as thousands of empty customers.
TEST_F(CustomerRegisterTest, WhatIsNoRegularFileIsRefusedAndNeverReplaced) {
    kvtest::TempDir other;
    for (const auto& file : {other.makeFifo("Kunden.dat"), other.endlessDevice("Zero.dat")}) {
        CustomerRegister reg(QString::fromStdString(file.string()));
        QString error;
        EXPECT_FALSE(reg.load(&error)) << file;
        EXPECT_TRUE(error.contains(QLatin1String("not a regular file"))) << error.toStdString();
        EXPECT_EQ(reg.count(), 0);
        reg.store(customer(QStringLiteral("B")));
        EXPECT_FALSE(reg.save(&error));
    }
    EXPECT_TRUE(std::filesystem::is_character_file(other.file("Zero.dat")));
    EXPECT_TRUE(std::filesystem::is_fifo(other.file("Kunden.dat")));
}

TEST_F(CustomerRegisterTest, HostileLengthBytesAreClampedToTheField) {
    QByteArray bytes(2048, char(0xFF));
    writeFile(bytes);
    CustomerRegister reg(path());
    ASSERT_TRUE(reg.load());
    ASSERT_EQ(reg.count(), 1);
    for (int i = 0; i < CustomerRecord::FieldCount; ++i)
        EXPECT_EQ(reg.entries()[0].field(i).size(), 255);
}

TEST_F(CustomerRegisterTest, MissingFileIsAnEmptyRegister) {
    CustomerRegister reg(path());
    EXPECT_TRUE(reg.load());
    EXPECT_EQ(reg.count(), 0);
}

TEST(CustomerRegisterCase, OnlyTheLettersAToZMatchWithoutRegardToCase) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"Meier", "MEIER", true},   {"meier & co", "MEIER & CO", true},
        {"Müller", "MüLLER", true}, {"Müller", "MÜLLER", false},
        {"Élan", "élan", false},    {"Meier", "Meyer", false},
        {"Meier", "Meier ", false}, {"", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CustomerRegister::sameText(QString::fromUtf8(c.a), QString::fromUtf8(c.b)),
                  c.same)
            << c.a << " / " << c.b;
    }
}

TEST_F(CustomerRegisterTest, StoreReplacesTheFirstMatchOfNameAndPhoneOrAppends) {
    CustomerRegister reg(path());
    bool appended = false;
    EXPECT_EQ(reg.store(customer(QStringLiteral("Meier"), QStringLiteral("0711")), &appended), 0);
    EXPECT_TRUE(appended);
    // Same name, other phone: a customer of its own.
    EXPECT_EQ(reg.store(customer(QStringLiteral("Meier"), QStringLiteral("089")), &appended), 1);
    EXPECT_TRUE(appended);

    CustomerRecord changed = customer(QStringLiteral("MEIER"), QStringLiteral("089"));
    changed.fax = QStringLiteral("090");
    EXPECT_EQ(reg.store(changed, &appended), 1);
    EXPECT_FALSE(appended);
    EXPECT_EQ(reg.count(), 2);
    EXPECT_EQ(reg.entries()[1], changed);

    // An umlaut in another case is another customer.
    reg.store(customer(QStringLiteral("Mäier"), QStringLiteral("1")));
    reg.store(customer(QStringLiteral("MÄIER"), QStringLiteral("1")), &appended);
    EXPECT_TRUE(appended);
    EXPECT_EQ(reg.count(), 4);
}

TEST_F(CustomerRegisterTest, SaveReplacesTheFileAndErasingTheLastEntryDeletesIt) {
    CustomerRegister reg(path());
    reg.store(customer(QStringLiteral("A")));
    reg.store(customer(QStringLiteral("B")));
    QString error;
    ASSERT_TRUE(reg.save(&error)) << error.toStdString();
    EXPECT_EQ(fileBytes().size(), 4096);

    ASSERT_TRUE(reg.erase(0));
    ASSERT_TRUE(reg.save(&error));
    CustomerRegister again(path());
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.names(), QStringList{QStringLiteral("B")});

    EXPECT_FALSE(reg.erase(1));
    ASSERT_TRUE(reg.erase(0));
    ASSERT_TRUE(reg.save(&error));
    EXPECT_FALSE(QFileInfo::exists(path()));
    // No temporary files are left behind.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(CustomerRegisterTest, WriteProtectedFileIsNeitherReplacedNorDeleted) {
    const QByteArray before = CustomerRegister::serialize({customer(QStringLiteral("A"))});
    writeFile(before);
    ASSERT_TRUE(FileSystem::setReadOnly(path(), true));
    CustomerRegister reg(path());
    ASSERT_TRUE(reg.load());
    reg.store(customer(QStringLiteral("B")));
    QString error;
    EXPECT_FALSE(reg.save(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("write-protected")));
    reg.erase(1);
    reg.erase(0);
    EXPECT_FALSE(reg.save());
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(CustomerRegisterTest, SaveIntoAMissingFolderFailsWithTheReason) {
    CustomerRegister reg(QString::fromStdString(dir.file("no/such/Resc.cfr").string()));
    reg.store(customer(QStringLiteral("A")));
    QString error;
    EXPECT_FALSE(reg.save(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("Resc.cfr"))) << error.toStdString();
}

TEST_F(CustomerRegisterTest, FileIsFoundWithoutRegardToCase) {
    const QString folder = QString::fromStdString(dir.str()) + QLatin1Char('/');
    EXPECT_EQ(CustomerRegister::fileIn(folder), folder + QStringLiteral("Resc.cfr"));
    dir.write("RESC.CFR", std::string(2048, '\0'));
    EXPECT_EQ(CustomerRegister::fileIn(folder), folder + QStringLiteral("RESC.CFR"));
}

TEST(CustomerLinesTest, CaptionsArePaddedToTwoMoreThanTheLongestAndValuesFollowFieldOrder) {
    const QStringList captions = CustomerCaptionList(Language::German());
    ASSERT_EQ(captions.size(), 9);
    EXPECT_EQ(captions[0], QStringLiteral("Kunde:"));
    EXPECT_EQ(captions[1].trimmed(), QStringLiteral("Name:"));
    EXPECT_EQ(captions[3].trimmed(), QStringLiteral("Adresse:"));
    EXPECT_EQ(captions[4].trimmed(), QString());
    EXPECT_EQ(captions[8].trimmed(), QStringLiteral("E-Mail:"));
    const qsizetype longest = QStringLiteral("Telefon:").size();
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(captions[i].size(), longest + 2) << i;

    EXPECT_EQ(PadCaptionList({QStringLiteral("Heading of some length:"), QStringLiteral("a:")}),
              (QStringList{QStringLiteral("Heading of some length:"),
                           QStringLiteral("a:").leftJustified(25)}));

    CustomerRecord r = customer(QStringLiteral("Meier"), QStringLiteral("0711"));
    const QStringList values = CustomerValueList(r);
    ASSERT_EQ(values.size(), 9);
    EXPECT_EQ(values[0], QStringLiteral(" "));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(values[i + 1], r.field(i));
}

TEST(ProjectFileNameTest, PfrIsAppendedUnlessTheLowerCasedNameContainsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Test", "Test.pfr"},
        {"A.PFR.bak", "A.PFR.bak"},
        {"/tmp/x/Kunde.PFR", "/tmp/x/Kunde.PFR"},
        {"/tmp/x.pfr/Kunde", "/tmp/x.pfr/Kunde"},
        {"Angebot.txt", "Angebot.txt.pfr"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WithProjectExtension(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// Guards against a lost update: two windows (or program instances) with the register open, A
// saves "Alpha", B saves "Beta", and Alpha was gone.
TEST_F(CustomerRegisterTest, TwoRegistersOnOneFileKeepEachOthersChanges) {
    CustomerRegister a(path());
    CustomerRegister b(path());
    ASSERT_TRUE(a.load());
    ASSERT_TRUE(b.load());
    ASSERT_TRUE(a.update([](CustomerRegister& r) { r.store(customer(QStringLiteral("Alpha"))); }));
    ASSERT_TRUE(b.update([](CustomerRegister& r) { r.store(customer(QStringLiteral("Beta"))); }));
    EXPECT_EQ(b.names(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));

    // A, still showing only Alpha, erases it: Beta stays.
    ASSERT_TRUE(
        a.update([](CustomerRegister& r) { r.erase(r.find(customer(QStringLiteral("Alpha")))); }));
    CustomerRegister onDisk(path());
    ASSERT_TRUE(onDisk.load());
    EXPECT_EQ(onDisk.names(), QStringList{QStringLiteral("Beta")});
    EXPECT_EQ(a.names(), QStringList{QStringLiteral("Beta")});
}

TEST_F(CustomerRegisterTest, AChangeWaitsForTheLockAndAnUnreadableFileIsNotReplaced) {
    CustomerRegister a(path());
    std::atomic<bool> done = false;
    std::thread writer;
    {
        const FileLock held(path());
        ASSERT_TRUE(held.isLocked());
        writer = std::thread([&] {
            a.update([](CustomerRegister& r) { r.store(customer(QStringLiteral("Alpha"))); });
            done = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(done);
        EXPECT_TRUE(fileBytes().isEmpty());
    }
    writer.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(CustomerRegister::parse(fileBytes()).size(), 1);

    // A register in a folder's place cannot be read: it is left alone.
    std::filesystem::create_directory(dir.file("Taken.cfr"));
    CustomerRegister unreadable(QString::fromStdString(dir.file("Taken.cfr").string()));
    QString error;
    EXPECT_FALSE(unreadable.update(
        [](CustomerRegister& r) { r.store(customer(QStringLiteral("x"))); }, &error));
    EXPECT_FALSE(error.isEmpty());
}
