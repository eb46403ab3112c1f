#include "project/ProjectRecord.h"

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A record with a distinct value in every field, so that a field written at the wrong offset
// or read from a neighbour shows.
ProjectRecord filledRecord() {
    ProjectRecord r;
    r.Created = 45000.75;
    const char* customer[] = {"Kühlhaus Nord", "Frost & Co",  "Hafenstr. 1", "Halle 4",
                              "20457 Hamburg", "+49 40 1234", "+49 40 1235", "info@frost.example"};
    for (int i = 0; i < CustomerRecord::FieldCount; ++i)
        r.Customer.field(i) = QString::fromUtf8(customer[i]);
    r.Subject = QStringLiteral("Tiefkühlzelle 3");
    r.ProductFamily = 3;
    r.Refrigerant = QStringLiteral("R448A");
    r.Product = QStringLiteral("Verflüssigungssätze:");
    r.Model = QStringLiteral("KCU-40");
    r.Pieces = 2;
    r.DesignCapacity = 12.5;
    r.SelectionMode = 1;
    r.Supply = QStringLiteral("400V-3-50Hz");
    r.OperatingFrequency = 60.0;
    r.EvapTemp = -25.5;
    r.CondTemp = 40.25;
    r.SuctionGasTemp = -5.0;
    r.SuctionInputMode = 1;
    r.LiquidTemp = 36.0;
    r.LiquidInputMode = 0;
    r.EvapSuperheat = 6.5;
    r.AmbientTemp = 32.0;
    for (int i = 0; i < ProjectRecord::ItemCount; ++i)
        r.ItemCaptions[i] = QStringLiteral("Caption %1:").arg(i);
    r.Comment = QStringLiteral("Please quote with delivery time.");
    r.ProjectFlag = 1;
    return r;
}

} // namespace

// Every field sits at its documented offset; this table is the layout, independent of the
// record's own code.
TEST(ProjectRecordTest, FieldsSitAtTheirOffsets) {
    const ProjectRecord r = filledRecord();
    const QByteArray bytes = r.toBytes();
    ASSERT_EQ(bytes.size(), 4352);
    BinaryReader in(bytes);

    EXPECT_EQ(in.f64(0), 45000.75);
    const int customerAt[] = {8, 264, 520, 776, 1032, 1288, 1544, 1800};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(in.shortString(customerAt[i], 255), r.Customer.field(i)) << "field " << i;
    EXPECT_EQ(in.shortString(2056, 255), r.Subject);
    EXPECT_EQ(in.i32(2312), 3);
    EXPECT_EQ(in.shortString(2316, 10), QStringLiteral("R448A"));
    EXPECT_EQ(in.shortString(2327, 255), r.Product);
    EXPECT_EQ(in.shortString(2583, 50), QStringLiteral("KCU-40"));
    EXPECT_EQ(in.u16(2634), 0u) << "padding";
    EXPECT_EQ(in.i32(2636), 2);
    EXPECT_EQ(in.f64(2640), 12.5);
    EXPECT_EQ(in.i32(2648), 1);
    EXPECT_EQ(in.shortString(2652, 50), QStringLiteral("400V-3-50Hz"));
    EXPECT_EQ(in.u8(2703), 0u) << "padding";
    EXPECT_EQ(in.f64(2704), 60.0);
    EXPECT_EQ(in.f64(2712), -25.5);
    EXPECT_EQ(in.f64(2720), 40.25);
    EXPECT_EQ(in.f64(2728), -5.0);
    EXPECT_EQ(in.i32(2736), 1);
    EXPECT_EQ(in.f64(2740), 36.0);
    EXPECT_EQ(in.i32(2748), 0);
    EXPECT_EQ(in.f64(2752), 6.5);
    EXPECT_EQ(in.f64(2760), 32.0);
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(in.shortString(2768 + 51 * i, 50), QStringLiteral("Caption %1:").arg(i));
    EXPECT_EQ(in.shortString(4094, 255), r.Comment);
    EXPECT_EQ(in.u8(4350), 1u);
    EXPECT_EQ(in.u8(4351), 0u) << "padding";
    EXPECT_TRUE(in.ok());
    // Strings are single-byte Windows-1252.
    EXPECT_EQ(bytes[8], char(13));
    EXPECT_EQ(static_cast<unsigned char>(bytes[9 + 1]), 0xFCu) << "ü of Kühlhaus";
}

TEST(ProjectRecordTest, RoundTripKeepsEveryField) {
    const ProjectRecord r = filledRecord();
    ProjectRecord back;
    ASSERT_TRUE(ProjectRecord::fromBytes(r.toBytes(), back));
    EXPECT_EQ(back, r);
}

TEST(ProjectRecordTest, NewRecordHasTheDefaults) {
    const QByteArray bytes = ProjectRecord().toBytes();
    BinaryReader in(bytes);
    EXPECT_EQ(in.i32(2312), 1);
    EXPECT_EQ(in.shortString(2316, 10), QStringLiteral("R134a"));
    EXPECT_EQ(in.i32(2636), 0);
    EXPECT_EQ(in.f64(2640), 10.0);
    EXPECT_EQ(in.i32(2648), -1);
    EXPECT_EQ(in.f64(2704), 50.0);
    EXPECT_EQ(in.f64(2712), -10.0);
    EXPECT_EQ(in.f64(2720), 35.0);
    EXPECT_EQ(in.f64(2728), 20.0);
    EXPECT_EQ(in.i32(2736), -1);
    EXPECT_EQ(in.f64(2740), 35.0);
    EXPECT_EQ(in.i32(2748), -1);
    EXPECT_EQ(in.f64(2752), 7.0);
    EXPECT_EQ(in.f64(2760), 0.0);
    EXPECT_EQ(in.u8(4350), 1u);
}

// Strings longer than their field are cut to its capacity and never spill into the next field.
TEST(ProjectRecordTest, OverlongStringsAreCutToTheirField) {
    ProjectRecord r;
    r.Refrigerant = QStringLiteral("R1234ze(E)-X");
    r.Model = QString(80, QLatin1Char('M'));
    r.Supply = QString(60, QLatin1Char('S'));
    r.ItemCaptions[25] = QString(70, QLatin1Char('C'));
    r.Comment = QString(300, QLatin1Char('x'));
    r.Pieces = 7;
    const QByteArray bytes = r.toBytes();
    ProjectRecord back;
    ASSERT_TRUE(ProjectRecord::fromBytes(bytes, back));
    EXPECT_EQ(back.Refrigerant, QStringLiteral("R1234ze(E)"));
    EXPECT_EQ(back.Model, QString(50, QLatin1Char('M')));
    EXPECT_EQ(back.Supply, QString(50, QLatin1Char('S')));
    EXPECT_EQ(back.ItemCaptions[25], QString(50, QLatin1Char('C')));
    EXPECT_EQ(back.Comment, QString(255, QLatin1Char('x')));
    EXPECT_EQ(back.Pieces, 7);
    EXPECT_EQ(back.ProductFamily, 1);
    EXPECT_EQ(bytes[4350], char(1));
}

// A damaged file may claim longer strings than their fields hold: they are read clamped to the
// field, never into the neighbouring field.
TEST(ProjectRecordTest, LengthBytesBeyondTheFieldAreClamped) {
    QByteArray bytes = ProjectRecord().toBytes();
    BinaryWriter out(bytes);
    out.u8(2316, 255);                    // refrigerant, capacity 10
    out.bytes(2317, QByteArray(10, 'R')); // the refrigerant's own characters
    out.u8(2583, 200);                    // model, capacity 50
    out.u8(2768 + 51 * 25, 255);          // last caption, capacity 50, before the comment
    ProjectRecord back;
    ASSERT_TRUE(ProjectRecord::fromBytes(bytes, back));
    EXPECT_EQ(back.Refrigerant, QString(10, QLatin1Char('R')));
    EXPECT_EQ(back.Model.size(), 50);
    EXPECT_EQ(back.ItemCaptions[25].size(), 50);
    EXPECT_EQ(back.Comment, QString());
}

TEST(ProjectRecordTest, ShortBufferIsRejectedAndLeavesTheRecord) {
    ProjectRecord r;
    r.Model = QStringLiteral("unchanged");
    EXPECT_FALSE(ProjectRecord::fromBytes(filledRecord().toBytes().left(4351), r));
    EXPECT_FALSE(ProjectRecord::fromBytes(QByteArray(), r));
    EXPECT_EQ(r.Model, QStringLiteral("unchanged"));
}
