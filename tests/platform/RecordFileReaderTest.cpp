#include "platform/RecordFileReader.h"

#include "support/FailingDevice.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QList>

using kvtest::FailingDevice;
using Status = RecordFileReader::Status;
using Overflow = RecordFileReader::Overflow;

namespace {

constexpr qsizetype kSize = 10;

// Records whose bytes all carry their number, so a shifted or mixed record shows.
QByteArray records(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray(kSize, char('A' + i));
    return bytes;
}

struct Outcome {
    Status status;
    QList<QByteArray> taken;
};

Outcome readAll(RecordFileReader& reader, QIODevice& device) {
    Outcome out{Status::Complete, {}};
    out.status = reader.read(device, [&](const QByteArray& r) { out.taken.append(r); });
    return out;
}

QList<QByteArray> firstRecords(int count) {
    QList<QByteArray> list;
    for (int i = 0; i < count; ++i)
        list.append(QByteArray(kSize, char('A' + i)));
    return list;
}

} // namespace

TEST(RecordFileReader, WholeRecordsBeforeAFailureOrACutAreKept) {
    struct Case {
        const char* what;
        QByteArray bytes;
        qint64 failAfter; // -1: the device never fails
        qint64 piece;
        Status status;
        int records;
        qsizetype partial;
    };
    const Case cases[] = {
        {"empty", {}, -1, 4096, Status::Complete, 0, 0},
        {"three records", records(3), -1, 4096, Status::Complete, 3, 0},
        {"in pieces of three bytes", records(3), -1, 3, Status::Complete, 3, 0},
        {"cut in the third record", records(2) + "xyz", -1, 4096, Status::Cut, 2, 3},
        {"shorter than a record", "xyz", -1, 1, Status::Cut, 0, 3},
        {"fails in the third record", records(4), 25, 7, Status::ReadFailed, 2, 5},
        {"fails after the second record", records(4), 20, 4096, Status::ReadFailed, 2, 0},
        {"fails at once", records(4), 0, 4096, Status::ReadFailed, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool sequential : {true, false}) {
            FailingDevice device(c.bytes, c.failAfter, c.piece, sequential);
            RecordFileReader reader(kSize, 100);
            const Outcome out = readAll(reader, device);
            EXPECT_EQ(out.status, c.status);
            EXPECT_EQ(out.taken, firstRecords(c.records));
            EXPECT_EQ(reader.recordsRead(), c.records);
            EXPECT_EQ(reader.partialBytes(), c.partial);
            EXPECT_EQ(reader.errorString().isEmpty(), c.status == Status::Complete);
        }
    }
    FailingDevice failing(records(4), 25);
    RecordFileReader reader(kSize, 100);
    readAll(reader, failing);
    EXPECT_EQ(reader.errorString(), QStringLiteral("Input/output error"));
    FailingDevice cut(records(2) + "xyz", -1);
    readAll(reader, cut);
    EXPECT_EQ(reader.errorString(), QStringLiteral("the file ends in the middle of record 3"));
}

TEST(RecordFileReader, TooManyRecordsAreRefusedBeforeReadingWhenTheSizeIsKnown) {
    QBuffer buffer;
    buffer.setData(records(5) + "x");
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    RecordFileReader reader(kSize, 5);
    const Outcome refused = readAll(reader, buffer);
    EXPECT_EQ(refused.status, Status::TooLarge);
    EXPECT_TRUE(refused.taken.isEmpty());
    EXPECT_EQ(buffer.pos(), 0); // not a byte read
    EXPECT_EQ(reader.bytesBeyondCap(), 51);
    EXPECT_EQ(reader.errorString(), QStringLiteral("the file holds more than 5 records"));

    // Exactly the cap is no overflow.
    QBuffer full;
    full.setData(records(5));
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    EXPECT_EQ(readAll(reader, full).status, Status::Complete);
    EXPECT_EQ(reader.recordsRead(), 5);

    // A pipe is read up to the cap and refused when more follows; the caller drops what came.
    FailingDevice pipe(records(7), -1);
    const Outcome piped = readAll(reader, pipe);
    EXPECT_EQ(piped.status, Status::TooLarge);
    EXPECT_EQ(pipe.served(), 5 * kSize + 1);
    FailingDevice exact(records(5), -1);
    EXPECT_EQ(readAll(reader, exact).status, Status::Complete);
}

TEST(RecordFileReader, KeepFirstReadsUpToTheCapAndCountsTheRest) {
    for (const bool sequential : {true, false}) {
        SCOPED_TRACE(sequential ? "sequential" : "random access");
        FailingDevice device(records(6) + "xyz", -1, 4096, sequential);
        RecordFileReader reader(kSize, 3, Overflow::KeepFirst);
        const Outcome out = readAll(reader, device);
        EXPECT_EQ(out.status, Status::Complete);
        EXPECT_EQ(out.taken, firstRecords(3));
        EXPECT_EQ(reader.bytesBeyondCap(), 33);
        if (!sequential) {
            EXPECT_EQ(device.served(), 3 * kSize); // the rest is known from the size
        }
    }
    // A device without end is not followed for ever.
    FailingDevice endless(QByteArray(1 << 20, 'z'), -1);
    RecordFileReader reader(kSize, 3, Overflow::KeepFirst);
    EXPECT_EQ(readAll(reader, endless).status, Status::Complete);
    EXPECT_LE(endless.served(), 3 * kSize + 1 + 4 * kSize);
}

TEST(RecordFileReader, FilesThatCannotBeReadAreReadFailures) {
    kvtest::TempDir dir;
    RecordFileReader reader(kSize, 10);
    const auto ignore = [](const QByteArray&) { FAIL() << "no record expected"; };
    EXPECT_EQ(reader.readFile(QString::fromStdString(dir.file("none").string()), ignore),
              Status::ReadFailed);
    EXPECT_FALSE(reader.errorString().isEmpty());
    EXPECT_EQ(reader.readFile(QString(), ignore), Status::ReadFailed);
    EXPECT_EQ(reader.readFile(QString::fromStdString(dir.path().string()), ignore),
              Status::ReadFailed); // a folder

    QBuffer closed;
    EXPECT_EQ(reader.read(closed, ignore), Status::ReadFailed);

    const QString path = QString::fromStdString(dir.write("three", records(3).toStdString()));
    QList<QByteArray> taken;
    EXPECT_EQ(reader.readFile(path, [&](const QByteArray& r) { taken.append(r); }),
              Status::Complete);
    EXPECT_EQ(taken, firstRecords(3));
}
