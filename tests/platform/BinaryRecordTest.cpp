#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/DelphiDateTime.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(BinaryRecord, FieldsRoundTripLittleEndian) {
    BinaryWriter w(32);
    w.u16(0, 0xBEEF);
    w.i32(2, -123456);
    w.f64(6, -273.15);
    w.shortString(14, 10, QStringLiteral("R404A"));
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(static_cast<unsigned char>(w.data()[0]), 0xEF); // low byte first
    BinaryReader r(w.data());
    EXPECT_EQ(r.u16(0), 0xBEEF);
    EXPECT_EQ(r.i32(2), -123456);
    EXPECT_EQ(r.f64(6), -273.15);
    EXPECT_EQ(r.shortString(14, 10), QStringLiteral("R404A"));
    EXPECT_TRUE(r.ok());
}

TEST(BinaryRecord, OversizedLengthByteIsClampedAndOutOfRangeReadsAreZero) {
    BinaryWriter w(8);
    w.bytes(0, QByteArray("\xFF"
                          "ABCDEFG",
                          8));
    BinaryReader r(w.data());
    EXPECT_EQ(r.shortString(0, 5), QStringLiteral("ABCDE"));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.f64(4), 0.0); // needs bytes 4..11 of an 8-byte record
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.shortString(6, 5), QString());
}

TEST(BinaryRecord, WriterCutsLongStringsAndDropsWritesOutsideRecord) {
    BinaryWriter w(6);
    w.shortString(0, 4, QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(w.data(), QByteArray("\x04"
                                   "ABCD\0",
                                   6));
    w.f64(2, 1.0);
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(w.data().size(), 6);
}

TEST(DelphiDateTime, DaysSince1899) {
    EXPECT_EQ(DelphiDateTime::fromDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_EQ(DelphiDateTime::fromDateTime(QDateTime(QDate(2000, 1, 1), QTime(18, 0))), 36526.75);
    EXPECT_EQ(DelphiDateTime::toDateTime(36526.75), QDateTime(QDate(2000, 1, 1), QTime(18, 0)));
    EXPECT_EQ(DelphiDateTime::toDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_FALSE(DelphiDateTime::toDateTime(std::numeric_limits<double>::quiet_NaN()).isValid());
}
