// Reading metafiles: headers, frames and sizes, and files that are cut, damaged or hostile. A
// damaged file draws what it can and never crashes.
#include "TestColours.h"
#include "WmfBuilder.h"

#include "TestConfig.h"
#include "pictures/WmfDocument.h"
#include "support/FileContents.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using kvtest::WmfBuilder;

namespace {

QByteArray testFile(const char* name) {
    return kvtest::fileBytes(QStringLiteral(KV_TEST_DATA_DIR "/wmf/") + QLatin1String(name));
}

} // namespace

TEST(WmfDocumentTest, PlaceableHeaderGivesFrameAndSize) {
    const WmfDocument doc = WmfDocument::parse(testFile("07-text.wmf"));
    ASSERT_TRUE(doc.isValid()) << doc.error().toStdString();
    EXPECT_TRUE(doc.isPlaceable());
    EXPECT_FALSE(doc.isDamaged());
    EXPECT_EQ(doc.frame(), QRect(0, 0, 16011, 11011));
    EXPECT_EQ(doc.unitsPerInch(), 2540);
    EXPECT_NEAR(doc.sizeMm().width(), 160.11, 1e-9);
    EXPECT_EQ(doc.sizePixels(96), QSize(605, 416));
    EXPECT_GT(doc.records().size(), 50);
}

TEST(WmfDocumentTest, StandardHeaderOnlyTakesItsSizeFromTheFile) {
    WmfBuilder windowed(QRect(), 0, false);
    windowed.record(WmfRecord::SetMapMode, {2}).window({0, 0}, {2540, -1270});
    const WmfDocument a = WmfDocument::parse(windowed.finish());
    ASSERT_TRUE(a.isValid());
    EXPECT_FALSE(a.isPlaceable());
    EXPECT_EQ(a.frame().size(), QSize(2540, 1270));
    EXPECT_EQ(a.unitsPerInch(), 254); // 0.1 mm
    EXPECT_NEAR(a.sizeMm().width(), 254.0, 1e-9);

    WmfBuilder drawn(QRect(), 0, false);
    drawn.points(WmfRecord::Polyline, {{10, 20}, {310, 220}});
    const WmfDocument b = WmfDocument::parse(drawn.finish());
    ASSERT_TRUE(b.isValid());
    EXPECT_EQ(b.frame().topLeft(), QPoint(10, 20));
    EXPECT_EQ(b.sizePixels(96).width(), 301);

    WmfBuilder empty(QRect(), 0, false);
    const WmfDocument c = WmfDocument::parse(empty.finish());
    EXPECT_FALSE(c.isValid());
    EXPECT_FALSE(c.error().isEmpty());
}

TEST(WmfDocumentTest, NotAMetafile) {
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("GIF89a......................"), QByteArray(40, '\0'),
          testFile("07-text.wmf").left(20), QByteArray("\xD7\xCD\xC6\x9A", 4)}) {
        const WmfDocument doc = WmfDocument::parse(bytes);
        EXPECT_FALSE(doc.isValid());
        EXPECT_FALSE(doc.error().isEmpty());
        EXPECT_TRUE(doc.records().isEmpty());
    }
}

TEST(WmfDocumentTest, CutFilesDrawWhatTheyHold) {
    const QByteArray whole = testFile("13-cad-side.wmf");
    ASSERT_GT(whole.size(), 1000);
    for (qsizetype length = 40; length < whole.size(); length += 97) {
        const WmfDocument doc = WmfDocument::parse(whole.left(length));
        ASSERT_TRUE(doc.isValid()) << length;
        EXPECT_TRUE(doc.isDamaged()) << length;
        kvtest::renderWmf(whole.left(length), QSize(60, 40));
    }
    // The first 15 kB are comments (the embedded EMF copy); the drawing records after them
    // show up as far as the file goes.
    const QImage part = kvtest::renderWmf(whole.left(whole.size() * 9 / 10), QSize(300, 200));
    EXPECT_FALSE(kvtest::inkBox(part).isEmpty());
}

TEST(WmfDocumentTest, RecordsThatLieAboutTheirSize) {
    for (uint32_t size : {0u, 1u, 2u, 0xFFFFFFFFu, 0x80000000u}) {
        WmfBuilder b;
        b.pen(5, 0, 0).brush(0, WmfBuilder::rgb(255, 0, 0)).select(0).select(1);
        b.rectangle(QRect(0, 0, 1000, 1000));
        QByteArray bytes = b.finish(false);
        QByteArray bad;
        WmfBuilder::putU32(bad, size);
        WmfBuilder::putU16(bad, WmfRecord::Polygon);
        WmfBuilder::putU16(bad, 32767); // points the record does not hold
        bytes.append(bad);
        const WmfDocument doc = WmfDocument::parse(bytes);
        ASSERT_TRUE(doc.isValid());
        EXPECT_TRUE(doc.isDamaged()) << size;
        // What came before the broken record is drawn.
        EXPECT_EQ(kvtest::renderWmf(bytes).pixel(100, 100), red) << size;
    }
}

TEST(WmfDocumentTest, HostileCountsAndIndices) {
    WmfBuilder b;
    b.record(WmfRecord::Polyline, {32767, 0, 0, 100, 100});
    b.record(WmfRecord::PolyPolygon, {-1, 30000, 0, 0, 10, 10});
    b.record(WmfRecord::Polygon, {-5});
    b.record(WmfRecord::TextOut, {32767, 0x4141});
    b.record(WmfRecord::ExtTextOut, {0, 0, 32767, 6, 0, 0});
    b.font(32767).select(0).textOut({0, 500}, "huge");
    b.font(-32768, 3600).select(1).textOut({0, 500}, "huge");
    b.record(WmfRecord::SetWindowExt, {0, 0});
    b.record(WmfRecord::SetViewportExt, {0, 0});
    b.record(WmfRecord::ScaleWindowExt, {0, 0, 0, 0});
    b.record(WmfRecord::RestoreDC, {-32768});
    b.record(WmfRecord::RestoreDC, {32767});
    b.record(WmfRecord::SelectClipRegion, {9999});
    b.record(WmfRecord::Arc, {0, 0, 0, 0, 0, 0, 0, 0});
    b.record(WmfRecord::CreateRegion, {0, 6, 0, 0, 0, 30000, 0, 0, 0, 10, 10, 5});
    b.record(WmfRecord::StretchDib, {0x20, 0xCC, 0, 32767, 32767, 0, 0, 1000, 1000, 0, 0, 40});
    for (int i = 0; i < 70000; ++i)
        b.pen(0, 1, 0);
    b.select(65534).remove(65534).pen(0, 1, 0).select(0).points(WmfRecord::Polyline,
                                                                {{0, 0}, {999, 999}});
    const WmfDocument doc = WmfDocument::parse(b.finish());
    ASSERT_TRUE(doc.isValid());
    kvtest::renderWmf(b.finish(), QSize(50, 50));
}

TEST(WmfDocumentTest, DeepSaveNestingRestoresTheRightState) {
    WmfBuilder b;
    b.pen(5, 0, 0).brush(0, WmfBuilder::rgb(255, 0, 0)).brush(0, WmfBuilder::rgb(0, 0, 255));
    b.select(0).select(1);
    for (int i = 0; i < 3000; ++i)
        b.record(WmfRecord::SaveDC, {});
    b.select(2).record(WmfRecord::RestoreDC, {-3000});
    for (int i = 0; i < 100; ++i)
        b.record(WmfRecord::RestoreDC, {-1}); // more restores than saves
    b.rectangle(QRect(0, 0, 1000, 1000));
    EXPECT_EQ(kvtest::renderWmf(b.finish()).pixel(100, 100), red);
}

TEST(WmfDocumentTest, RandomDamageNeverCrashes) {
    const QByteArray original = testFile("02-polygons.wmf");
    QRandomGenerator random(1234);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = original;
        const int flips = 1 + random.bounded(20);
        for (int i = 0; i < flips; ++i) {
            const int at = 22 + random.bounded(static_cast<int>(bytes.size()) - 22);
            bytes[at] = static_cast<char>(random.bounded(256));
        }
        kvtest::renderWmf(bytes, QSize(48, 32));
    }
}
