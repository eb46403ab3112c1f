// The metafile writer: a valid placeable header and a record chain a player can walk.
#include "WmfWriter.h"

#include <gtest/gtest.h>

namespace {

uint16_t u16(const QByteArray& b, qsizetype at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1])
                                                                   << 8);
}
uint32_t u32(const QByteArray& b, qsizetype at) {
    return u16(b, at) | static_cast<uint32_t>(u16(b, at + 2)) << 16;
}

TEST(WmfWriterTest, WritesAPlaceableMetafileWhoseRecordsChainToTheEnd) {
    WmfWriter w(QRect(0, 0, 800, 600), 100);
    const int pen = w.createPen(WmfWriter::PenSolid, 2, WmfWriter::rgb(1, 2, 3));
    const int brush = w.createBrush(WmfWriter::BrushSolid, WmfWriter::rgb(200, 200, 200));
    const int font = w.createFont(20, 700, QStringLiteral("Arial"));
    EXPECT_EQ(pen, 0);
    EXPECT_EQ(brush, 1);
    EXPECT_EQ(font, 2);
    w.selectObject(pen);
    w.deleteObject(brush);
    // A freed slot is used again, as players assign them.
    EXPECT_EQ(w.createBrush(WmfWriter::BrushNull, 0), 1);
    w.polyline({{0, 0}, {10, 10}, {20, 0}});
    w.polygon({{0, 0}, {10, 10}, {20, 0}});
    w.rectangle(QRect(10, 20, 30, 40));
    w.ellipse(QRect(10, 20, 30, 40));
    w.textOut({5, 6}, QStringLiteral("Länge")); // odd length: padded to a whole word
    const QByteArray b = w.finish();

    ASSERT_GE(b.size(), 40);
    EXPECT_EQ(u32(b, 0), 0x9AC6CDD7u);
    EXPECT_EQ(u16(b, 10), 800); // right
    EXPECT_EQ(u16(b, 12), 600); // bottom
    EXPECT_EQ(u16(b, 14), 100); // units per inch
    uint16_t checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= u16(b, i);
    EXPECT_EQ(u16(b, 20), checksum);
    const qsizetype header = 22;
    EXPECT_EQ(u16(b, header + 2), 9);
    EXPECT_EQ(u32(b, header + 6) * 2, static_cast<uint32_t>(b.size() - header));
    EXPECT_EQ(u16(b, header + 10), 3); // largest object table in use

    // Walk the records: sizes in words must lead exactly to the end record.
    qsizetype at = header + 18;
    uint32_t largest = 0;
    QList<uint16_t> functions;
    while (at + 6 <= b.size()) {
        const uint32_t words = u32(b, at);
        ASSERT_GE(words, 3u);
        largest = std::max(largest, words);
        functions << u16(b, at + 4);
        at += static_cast<qsizetype>(words) * 2;
        if (functions.back() == 0)
            break;
    }
    EXPECT_EQ(at, b.size());
    EXPECT_EQ(functions.back(), 0);
    EXPECT_EQ(u32(b, header + 12), largest);
    for (uint16_t f : {0x02FA, 0x02FC, 0x02FB, 0x0325, 0x0324, 0x041B, 0x0418, 0x0521})
        EXPECT_TRUE(functions.contains(f)) << std::hex << f;
}

} // namespace
