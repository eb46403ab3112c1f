#include "texts/TextListFile.h"
#include "texts/Language.h"
#include "texts/TextList.h"
#include "texts/TextListWriter.h"

#include "platform/BinaryWriter.h"
#include "support/MessageRecorder.h"
#include "support/QtPrinters.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>

using kvtest::MessageRecorder;
using kvtest::TempDir;

namespace {

QString qs(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

QString writeList(const TempDir& dir, const std::string& name,
                  const QList<TextListRecord>& records) {
    const QByteArray bytes = TextListWriter::encode(records);
    return qs(dir.write(name, bytes.toStdString()));
}

// A device that delivers its bytes and then fails, like a disk that breaks mid-file.
class FailingDevice : public QIODevice {
public:
    FailingDevice(QByteArray bytes, qint64 failAfter)
        : m_bytes(std::move(bytes)), m_failAfter(failAfter) {
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 left = m_failAfter - m_served;
        if (left <= 0)
            return -1;
        const qint64 n = std::min({maxSize, left, qint64(m_bytes.size()) - m_served});
        std::memcpy(data, m_bytes.constData() + m_served, size_t(n));
        m_served += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_failAfter;
    qint64 m_served = 0;
};

class TextListFileTest : public ::testing::Test {
protected:
    TempDir dir;
    MessageRecorder messages;
    TextList list;
};

} // namespace

TEST_F(TextListFileTest, SparseNumbersGrowTheListWithEmptyEntries) {
    const QString file =
        writeList(dir, "LDesc1.kvn",
                  {{7, QStringLiteral("Sauggasventil")}, {3, QStringLiteral("Ölsumpfheizung")}});
    EXPECT_TRUE(LoadTextList(file, list, messages, Language::German()));
    EXPECT_TRUE(messages.entries().isEmpty());
    ASSERT_EQ(list.count(), 8);
    for (const int empty : {0, 1, 2, 4, 5, 6})
        EXPECT_EQ(list.at(empty), QString()) << empty;
    EXPECT_EQ(list.at(3), QStringLiteral("Ölsumpfheizung"));
    EXPECT_EQ(list.at(7), QStringLiteral("Sauggasventil"));
    EXPECT_FALSE(list.isErrorMarked());
}

TEST_F(TextListFileTest, EmptyFileGivesOneEmptyEntry) {
    list.resize(5);
    list.set(4, QStringLiteral("left over from another language"));
    const QString file = qs(dir.write("LComm1.kvn", ""));
    EXPECT_TRUE(LoadTextList(file, list, messages, Language::German()));
    EXPECT_EQ(list.entries(), QStringList{QString()});
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(TextListFileTest, NegativeNumbersAreSkippedAndLaterRecordsWin) {
    const QString file = writeList(dir, "LDesc1.kvn",
                                   {{2, QStringLiteral("first")},
                                    {-5, QStringLiteral("negative")},
                                    {0, QStringLiteral("zero")},
                                    {2, QStringLiteral("second")},
                                    {1000000, QStringLiteral("far too large")}});
    EXPECT_TRUE(LoadTextList(file, list, messages, Language::German()));
    EXPECT_EQ(list.entries(),
              (QStringList{QStringLiteral("zero"), QString(), QStringLiteral("second")}));
}

TEST_F(TextListFileTest, RecordFieldsAreReadAtTheirOffsets) {
    // Reserved bytes carry junk, the length byte limits the text, the text is CP1252, and a
    // trailing partial record is not a record.
    BinaryWriter record(TextListFile::kRecordSize);
    record.bytes(0, QByteArray("\xFF\xFF\xFF\xFF", 4));
    record.i32(4, 1);
    record.bytes(8, QByteArray("\x05K\xE4lteXYZ", 9));
    QByteArray bytes = record.data();
    BinaryWriter full(TextListFile::kRecordSize);
    full.i32(4, 2);
    full.bytes(8, QByteArray(1, '\xFF') + QByteArray(255, 'a'));
    bytes += full.data();
    bytes += QByteArray(100, '\x01');
    const QString file = qs(dir.write("LDesc1.kvn", bytes.toStdString()));
    EXPECT_TRUE(LoadTextList(file, list, messages, Language::German()));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(1), QStringLiteral("Kälte"));
    EXPECT_EQ(list.at(2), QString(255, QLatin1Char('a')));
}

TEST_F(TextListFileTest, MissingFileShowsTheErrorBoxAndMarksTheList) {
    list.resize(3);
    list.set(2, QStringLiteral("kept"));
    const QString file = qs(dir.file("kvn/LDesc1.kvn"));
    EXPECT_FALSE(LoadTextList(file, list, messages, Language::German()));
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries().front().kind, MessageService::Kind::Error);
    EXPECT_EQ(messages.entries().front().text,
              QStringLiteral("Fehler! Datei nicht gefunden: ") + file);
    EXPECT_EQ(list.entries(),
              (QStringList{QStringLiteral("Error"), QString(), QStringLiteral("kept")}));
    EXPECT_TRUE(list.isErrorMarked());

    TextList empty;
    EXPECT_FALSE(LoadTextList(file, empty, messages, Language::English()));
    EXPECT_EQ(messages.texts().back(), QStringLiteral("Error! File not found: ") + file);
    EXPECT_EQ(empty.entries(), QStringList{QStringLiteral("Error")});
}

TEST_F(TextListFileTest, UnreadableFileShowsTheInputOutputError) {
    // A folder where the file should be: it exists but cannot be read as records.
    const QString folder = qs(dir.file("LDesc1.kvn"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(LoadTextList(folder, list, messages, Language::German()));
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries().front().text, QStringLiteral("IO-Fehler!  ") + folder);
    EXPECT_EQ(list.entries(), QStringList{QStringLiteral("Error")});
}

// Guards against a text list linked to /dev/zero being read for ever and a FIFO blocking the
// program: both fail at once like an unreadable file, and so does a list of too many records.
TEST_F(TextListFileTest, WhatIsNoTextListFileFailsAtOnce) {
    const std::string tooMany(
        std::size_t(TextListFile::kMaxRecords + 1) * TextListFile::kRecordSize, '\0');
    for (const auto& path : {dir.makeFifo("LDesc1.kvn"), dir.endlessDevice("LDesc2.kvn"),
                             dir.write("LDesc3.kvn", tooMany)}) {
        MessageRecorder recorder;
        TextList read;
        EXPECT_FALSE(LoadTextList(qs(path), read, recorder, Language::German())) << path;
        ASSERT_EQ(recorder.entries().size(), 1);
        EXPECT_EQ(recorder.entries().front().text, QStringLiteral("IO-Fehler!  ") + qs(path));
        EXPECT_EQ(read.at(0), QStringLiteral("Error"));
    }
}

TEST_F(TextListFileTest, ReadFailureKeepsWhatWasRead) {
    const QByteArray bytes = TextListWriter::encode(
        {{1, QStringLiteral("one")}, {4, QStringLiteral("four")}, {6, QStringLiteral("six")}});
    FailingDevice device(bytes, TextListFile::kRecordSize * 2 + 100);
    list.resize(1);
    EXPECT_FALSE(TextListFile::read(device, list));
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.at(1), QStringLiteral("one"));
    EXPECT_EQ(list.at(4), QStringLiteral("four"));

    // A device that hands out its bytes in small pieces still yields whole records.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TextList whole;
    whole.resize(1);
    EXPECT_TRUE(TextListFile::read(buffer, whole));
    EXPECT_EQ(whole.at(6), QStringLiteral("six"));
}

TEST_F(TextListFileTest, DescriptionAndCommentFilesOfTheRawLanguageNumber) {
    // The files are looked up under the raw number, also when it shows the English texts, and
    // without regard to the case of the name.
    writeList(dir, "kvn/ldesc5.KVN", {{1, QStringLiteral("Beschreibung")}});
    writeList(dir, "kvn/LComm5.kvn", {{2, QStringLiteral("Kommentar")}});
    const QString dataFolder = qs(dir.file("kvn"));
    TextList descriptions;
    TextList comments;
    EXPECT_TRUE(LoadDescriptionTexts(dataFolder, Language(5), descriptions, comments, messages));
    EXPECT_EQ(descriptions.at(1), QStringLiteral("Beschreibung"));
    EXPECT_EQ(comments.at(2), QStringLiteral("Kommentar"));
    EXPECT_TRUE(messages.entries().isEmpty());

    // Language 1 has no files: two error boxes, both lists marked.
    EXPECT_FALSE(LoadDescriptionTexts(dataFolder, Language(1), descriptions, comments, messages));
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("Fehler! Datei nicht gefunden: ") +
                                                 dataFolder + QStringLiteral("/LDesc1.kvn"),
                                             QStringLiteral("Fehler! Datei nicht gefunden: ") +
                                                 dataFolder + QStringLiteral("/LComm1.kvn")}));
    EXPECT_TRUE(descriptions.isErrorMarked());
    EXPECT_TRUE(comments.isErrorMarked());
}

TEST_F(TextListFileTest, WrittenListsReadBackUnchanged) {
    TextList source;
    source.resize(12);
    source.set(3, QStringLiteral("Ölsumpfheizung 230 V"));
    source.set(11, QString(300, QLatin1Char('z'))); // cut to the entry capacity
    const QString file = qs(dir.file("LComm2.kvn"));
    ASSERT_TRUE(TextListWriter::write(file, TextListWriter::recordsOf(source)));
    EXPECT_TRUE(LoadTextList(file, list, messages, Language::German()));
    EXPECT_EQ(list.entries(), source.entries());
    EXPECT_EQ(list.at(11).size(), 255);

    EXPECT_FALSE(TextListWriter::write(qs(dir.file("no/such/folder/LComm2.kvn")), {}));
}
