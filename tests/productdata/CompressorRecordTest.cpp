#include "productdata/CompressorRecord.h"
#include "platform/BinaryReader.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// Every field must land at its documented offset: the maker's files are read by these offsets.
TEST(CompressorRecord, FieldsSitAtTheirOffsets) {
    CompressorRecord r;
    r.ModelName = QString::fromUtf8("2KC-05.2Y ü");
    r.Displacement50Item.Value = 18.05;
    r.AmbientHeatLoss = 650;
    r.Hidden = true;
    r.MaxCompoundCount = 4;
    r.LegendGroupA[0].ValueItem.ValueText = QStringLiteral("A1");
    r.LegendGroupC[1].ValueItem.DescIndex = 77;
    r.ConnectionEntries[5].Items[3].Text = QStringLiteral("last");
    r.Components[1].Parameter2100.Value = 3.5;
    r.Components[4].Parameter2756.UnitText = QStringLiteral("kg");
    r.Components[4].Present = true;
    r.Supplies[4].SupplyCode.Text = QStringLiteral("E");
    r.PowerFactorC2 = -1e-9;
    r.MaxFrequencyItem.Value = 70;
    r.LimitsPicture = QStringLiteral("limits.wmf");
    r.SuctionRefKind = -1;
    r.NominalSpeedItem.Value = 50;
    r.CapacityPolynomial.C[0] = 1234.5;
    r.CurrentPolynomial.C[9] = -0.25;
    r.CurrentPolynomial.Valid = true;
    r.WithinLimits = true;

    const QByteArray bytes = r.toBytes();
    ASSERT_EQ(bytes.size(), 96568);
    BinaryReader b(bytes);
    EXPECT_EQ(b.shortString(0, 255), QString::fromUtf8("2KC-05.2Y ü"));
    EXPECT_EQ(b.f64(4096), 18.05);
    EXPECT_EQ(b.f64(1708), 650.0);
    EXPECT_EQ(b.u8(1716), 1);
    EXPECT_EQ(b.i32(1720), 4);
    EXPECT_EQ(b.shortString(5924 + 264, 255), QStringLiteral("A1"));
    EXPECT_EQ(b.i32(29224), 77);
    EXPECT_EQ(b.shortString(33052 + 5 * 2096 + 3 * 524 + 264, 255), QStringLiteral("last"));
    EXPECT_EQ(b.f64(60620 + 264), 3.5);
    EXPECT_EQ(b.shortString(90272 + 293, 20), QStringLiteral("kg"));
    EXPECT_EQ(b.u8(87516 + 3608), 1);
    EXPECT_EQ(b.shortString(69356 + 4 * 2772 + 1312, 255), QStringLiteral("E"));
    EXPECT_EQ(b.f64(85612), -1e-9);
    EXPECT_EQ(b.f64(86212), 70.0);
    EXPECT_EQ(b.shortString(95060, 255), QStringLiteral("limits.wmf"));
    EXPECT_EQ(b.i32(95316), -1);
    EXPECT_EQ(b.f64(96248), 50.0);
    EXPECT_EQ(b.f64(96312), 1234.5);
    EXPECT_EQ(b.f64(96480 + 72), -0.25);
    EXPECT_EQ(b.u8(96480 + 80), 1);
    EXPECT_EQ(b.u8(96565), 1);
    EXPECT_TRUE(b.ok());

    const CompressorRecord back = CompressorRecord::read(bytes);
    EXPECT_EQ(back.toBytes(), bytes);
    EXPECT_EQ(back.Components[4].Parameter2756.UnitText, QStringLiteral("kg"));
}

TEST(CompressorRecord, EmbeddedRecordIsReadAtItsOffset) {
    CompressorRecord r;
    r.ModelName = QStringLiteral("inner");
    r.CapacityPolynomial.Valid = true;
    QByteArray outer(100, 'x');
    outer += r.toBytes();
    const CompressorRecord back = CompressorRecord::read(outer, 100);
    EXPECT_EQ(back.ModelName, QStringLiteral("inner"));
    EXPECT_TRUE(back.CapacityPolynomial.Valid);
}

TEST(CompressorRecord, ShortBufferReadsAsZerosWithoutTouchingMemoryOutside) {
    const QByteArray bytes(5000, '\x07');
    const CompressorRecord r = CompressorRecord::read(bytes);
    EXPECT_EQ(r.ModelName.size(), 7);
    EXPECT_FALSE(r.CapacityPolynomial.Valid);
    EXPECT_EQ(r.NominalSpeedItem.Value, 0.0);
}
