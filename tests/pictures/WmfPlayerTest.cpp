// The metafile player, record kind by record kind, checked on rendered pixels. Files are
// 1000 × 1000 logical units drawn onto 200 × 200 pixels unless a test says otherwise.
#include "TestColours.h"
#include "WmfBuilder.h"

#include "pictures/WmfDocument.h"

#include <gtest/gtest.h>

using kvtest::near;
using kvtest::WmfBuilder;

namespace {

constexpr uint32_t Red = WmfBuilder::rgb(255, 0, 0);
constexpr uint32_t Blue = WmfBuilder::rgb(0, 0, 255);
constexpr uint32_t Green = WmfBuilder::rgb(0, 160, 0);

// The pixel under a logical point of the default 1000-unit frame.
QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x * image.width() / 1000, y * image.height() / 1000);
}

// Null pen (0) and a red brush (1) selected.
WmfBuilder redFill() {
    WmfBuilder b;
    b.pen(5, 0, 0).brush(0, Red).select(0).select(1);
    return b;
}

QList<QPoint> pentagram() {
    return {{500, 100}, {735, 824}, {120, 376}, {880, 376}, {265, 824}};
}

} // namespace

TEST(WmfObjectTable, NewObjectTakesLowestFreeIndex) {
    WmfBuilder b;
    b.pen(5, 0, 0)       // 0
        .brush(0, Red)   // 1
        .brush(0, Blue)  // 2
        .remove(1)       // frees 1
        .brush(0, Green) // takes 1 again
        .select(0)
        .select(1)
        .rectangle(QRect(100, 100, 200, 200))
        .select(2)
        .rectangle(QRect(500, 500, 300, 300));
    const QImage image = kvtest::renderWmf(b.finish());
    EXPECT_TRUE(near(at(image, 200, 200), green));
    EXPECT_TRUE(near(at(image, 650, 650), blue));
}

TEST(WmfObjectTable, SavedStateKeepsObjectsDeletedAfterSaving) {
    // A writer deletes the brush a saved state has selected and reuses its slot; after
    // RESTOREDC the old brush must paint, not whatever now sits in the slot.
    WmfBuilder b = redFill();
    b.record(WmfRecord::SaveDC, {})
        .select(0)
        .remove(1)
        .brush(0, Blue) // slot 1 again
        .select(1)
        .rectangle(QRect(100, 100, 300, 300))
        .record(WmfRecord::RestoreDC, {-1})
        .rectangle(QRect(600, 600, 300, 300));
    const QImage image = kvtest::renderWmf(b.finish());
    EXPECT_TRUE(near(at(image, 250, 250), blue));
    EXPECT_TRUE(near(at(image, 750, 750), red));
}

TEST(WmfObjectTable, RestoreByInstanceNumberAndInvalidRestoreIgnored) {
    WmfBuilder b = redFill();
    b.record(WmfRecord::SaveDC, {}) // instance 1: red
        .brush(0, Blue)
        .select(2)
        .record(WmfRecord::SaveDC, {}) // instance 2: blue
        .brush(0, Green)
        .select(3)
        .record(WmfRecord::RestoreDC, {1})
        .record(WmfRecord::RestoreDC, {-1}) // nothing left to restore
        .rectangle(QRect(100, 100, 800, 800));
    EXPECT_TRUE(near(at(kvtest::renderWmf(b.finish()), 500, 500), red));
}

TEST(WmfObjectTable, SelectingOrDeletingMissingObjectsChangesNothing) {
    WmfBuilder b = redFill();
    b.select(40).select(65535).remove(200).remove(-1).select(7).rectangle(
        QRect(100, 100, 800, 800));
    EXPECT_TRUE(near(at(kvtest::renderWmf(b.finish()), 500, 500), red));
}

struct MappingCase {
    const char* name;
    std::function<void(WmfBuilder&)> setUp;
    QRect logical;
    QPoint filled;  // logical point of the 1000-unit frame (as seen) that must be red
    QPoint outside; // and one that must stay white
};

TEST(WmfMapping, WindowViewportAndMapModes) {
    const QList<MappingCase> cases = {
        {"window origin and extent",
         [](WmfBuilder& b) {
             b.window({-500, -500}, {1000, 1000});
         },
         QRect(-500, -500, 500, 500),
         {250, 250},
         {750, 750}},
        {"negative extent turns y up",
         [](WmfBuilder& b) {
             b.window({0, 1000}, {1000, -1000});
         },
         QRect(0, 0, 500, 500),
         {250, 750},
         {250, 250}},
        {"isotropic keeps the aspect",
         [](WmfBuilder& b) {
             b.record(WmfRecord::SetMapMode, {7});
             b.window({0, 0}, {2000, 1000});
         },
         QRect(0, 0, 2000, 1000),
         {500, 250},
         {500, 750}},
        {"viewport extent scales",
         [](WmfBuilder& b) {
             b.window({0, 0}, {1000, 1000});
             b.record(WmfRecord::SetViewportExt, {500, 500});
         },
         QRect(0, 0, 1000, 1000),
         {250, 250},
         {750, 750}},
        {"metric mode puts the top at the largest y",
         [](WmfBuilder& b) { b.record(WmfRecord::SetMapMode, {2}); },
         QRect(0, 500, 500, 500),
         {250, 250},
         {250, 750}},
        {"scaled and offset window",
         [](WmfBuilder& b) {
             b.window({0, 0}, {500, 500});
             b.record(WmfRecord::ScaleWindowExt, {1, 2, 1, 2}); // 1000 × 1000
             b.record(WmfRecord::OffsetWindowOrg, {500, 0});    // y by 500
         },
         QRect(0, 500, 500, 500),
         {250, 250},
         {750, 750}},
    };
    for (const MappingCase& c : cases) {
        WmfBuilder b = redFill();
        c.setUp(b);
        b.rectangle(c.logical);
        const QImage image = kvtest::renderWmf(b.finish());
        EXPECT_TRUE(near(at(image, c.filled.x(), c.filled.y()), red)) << c.name;
        EXPECT_TRUE(near(at(image, c.outside.x(), c.outside.y()), white)) << c.name;
    }
}

TEST(WmfLines, MoveToLineToPolylineAndHairlines) {
    WmfBuilder b;
    b.pen(0, 40, 0).select(0).brush(0, Red).select(1);
    b.record(WmfRecord::MoveTo, {500, 100}).record(WmfRecord::LineTo, {500, 900});
    b.record(WmfRecord::LineTo, {100, 900});
    // An open V: the brush must not fill it.
    b.points(WmfRecord::Polyline, {{100, 100}, {300, 400}, {500, 100}});
    // A hairline (width 0) still shows as a device pixel.
    b.pen(0, 0, Blue).select(2);
    b.points(WmfRecord::Polyline, {{600, 100}, {600, 900}});
    const QImage image = kvtest::renderWmf(b.finish());
    EXPECT_TRUE(near(at(image, 900, 500), black)); // first segment
    EXPECT_TRUE(near(at(image, 900, 300), black)); // second segment from the current position
    EXPECT_TRUE(near(at(image, 200, 250), black)); // on the V
    EXPECT_TRUE(near(at(image, 300, 200), white)); // inside the V: not filled
    EXPECT_TRUE(near(at(image, 500, 700), white));
    int hairline = 0;
    for (int x = 115; x <= 125; ++x)
        hairline += image.pixel(x, 40) != white ? 1 : 0;
    EXPECT_GE(hairline, 1);
    EXPECT_LE(hairline, 3);
}

TEST(WmfShapes, PolygonFillModes) {
    for (int mode : {0, 1, 2}) { // default (alternate), ALTERNATE, WINDING
        WmfBuilder b = redFill();
        if (mode)
            b.record(WmfRecord::SetPolyFillMode, {mode});
        b.points(WmfRecord::Polygon, pentagram());
        const QImage image = kvtest::renderWmf(b.finish());
        EXPECT_TRUE(near(at(image, 500, 200), red)) << mode;                     // a point
        EXPECT_TRUE(near(at(image, 500, 500), mode == 2 ? red : white)) << mode; // centre
    }
}

TEST(WmfShapes, PolyPolygonHoleDependsOnFillMode) {
    for (int mode : {1, 2}) {
        WmfBuilder b = redFill();
        b.record(WmfRecord::SetPolyFillMode, {mode});
        // Two squares running the same way.
        b.record(WmfRecord::PolyPolygon, {2, 4, 4, 100, 100, 900, 100, 900, 900, 100, 900, 300, 300,
                                          700, 300, 700, 700, 300, 700});
        const QImage image = kvtest::renderWmf(b.finish());
        EXPECT_TRUE(near(at(image, 200, 500), red)) << mode;
        EXPECT_TRUE(near(at(image, 500, 500), mode == 2 ? red : white)) << mode;
    }
}

TEST(WmfShapes, RectangleRoundRectEllipseWithPenAndBrush) {
    WmfBuilder b;
    b.pen(0, 30, Blue).brush(0, Red).select(0).select(1);
    b.rectangle(QRect(50, 50, 400, 400));
    b.record(WmfRecord::RoundRect, {300, 300, 450, 950, 50, 550}); // corner 300 × 300
    b.ellipse(QRect(50, 550, 400, 400));
    const QImage image = kvtest::renderWmf(b.finish());
    EXPECT_TRUE(near(at(image, 250, 250), red));
    EXPECT_TRUE(near(at(image, 52, 250), blue)); // outline
    EXPECT_TRUE(near(at(image, 750, 250), red));
    EXPECT_TRUE(near(at(image, 565, 65), white)); // rounded corner
    EXPECT_TRUE(near(at(image, 250, 750), red));
    EXPECT_TRUE(near(at(image, 70, 570), white)); // outside the ellipse
}

TEST(WmfShapes, ArcsRunCounterClockwiseOnTheDevice) {
    // Pie and chord from the right point to the top point of a circle: the upper right quarter.
    // With the y axis turned up the same visual quarter needs the logical top at y 900.
    for (bool yUp : {false, true}) {
        for (uint16_t kind : {WmfRecord::Pie, WmfRecord::Chord}) {
            WmfBuilder b = redFill();
            int endY = 100;
            if (yUp) {
                b.window({0, 1000}, {1000, -1000});
                endY = 900;
            }
            b.record(kind, {endY, 500, 500, 900, 900, 900, 100, 100});
            const QImage image = kvtest::renderWmf(b.finish());
            const bool pie = kind == WmfRecord::Pie;
            EXPECT_TRUE(near(at(image, 740, 260), red)) << yUp << pie;
            EXPECT_TRUE(near(at(image, 650, 350), pie ? red : white)) << yUp << pie;
            EXPECT_TRUE(near(at(image, 350, 350), white)) << yUp << pie;
            EXPECT_TRUE(near(at(image, 650, 650), white)) << yUp << pie;
        }
    }
    WmfBuilder b;
    b.pen(0, 40, 0).select(0);
    b.record(WmfRecord::Arc, {100, 500, 500, 900, 900, 900, 100, 100});
    const QImage image = kvtest::renderWmf(b.finish());
    EXPECT_TRUE(near(at(image, 783, 217), black)); // on the arc
    EXPECT_TRUE(near(at(image, 217, 783), white)); // the other side of the circle
    EXPECT_TRUE(near(at(image, 650, 350), white)); // an arc is not filled
}

TEST(WmfShapes, NullPenNullBrushAndHatches) {
    WmfBuilder b;
    b.pen(5, 0, 0).brush(1, 0).select(0).select(1).rectangle(QRect(100, 100, 800, 800));
    EXPECT_TRUE(kvtest::inkBox(kvtest::renderWmf(b.finish())).isEmpty());

    WmfBuilder h;
    h.record(WmfRecord::SetBkMode, {1}).pen(5, 0, 0).brush(2, Blue, 4).select(0).select(1);
    h.rectangle(QRect(100, 100, 800, 800));
    const QImage image = kvtest::renderWmf(h.finish());
    int blueCount = 0, whiteCount = 0;
    for (int y = 40; y < 160; ++y)
        for (int x = 40; x < 160; ++x)
            (near(image.pixel(x, y), blue, 80) ? blueCount : whiteCount) += 1;
    EXPECT_GT(blueCount, 500);
    EXPECT_GT(whiteCount, 2000);
}

TEST(WmfShapes, DashedPenLeavesGaps) {
    WmfBuilder b;
    b.pen(1, 0, 0).select(0).points(WmfRecord::Polyline, {{0, 500}, {1000, 500}});
    const QImage image = kvtest::renderWmf(b.finish(), QSize(400, 400));
    int ink = 0;
    for (int x = 0; x < 400; ++x)
        ink += near(image.pixel(x, 200), white, 60) ? 0 : 1;
    EXPECT_GT(ink, 150);
    EXPECT_LT(ink, 380);
}

TEST(WmfClip, IntersectExcludeAndRestore) {
    WmfBuilder b = redFill();
    b.record(WmfRecord::SaveDC, {});
    b.record(WmfRecord::IntersectClipRect, {500, 500, 0, 0}); // bottom, right, top, left
    b.rectangle(QRect(0, 0, 1000, 500));
    b.record(WmfRecord::RestoreDC, {-1});
    b.record(WmfRecord::ExcludeClipRect, {900, 900, 600, 600});
    b.rectangle(QRect(0, 500, 1000, 500));
    const QImage image = kvtest::renderWmf(b.finish());
    EXPECT_TRUE(near(at(image, 250, 250), red));
    EXPECT_TRUE(near(at(image, 750, 250), white)); // clipped away
    EXPECT_TRUE(near(at(image, 250, 750), red));   // clip gone after RESTOREDC
    EXPECT_TRUE(near(at(image, 750, 750), white)); // excluded
}

TEST(WmfRecords, EscapeAndUnknownRecordsAreSkipped) {
    WmfBuilder b = redFill();
    b.raw(WmfRecord::Escape, QByteArray("\x0F\x00\x10\x00WMFCjunkjunkjunk", 20));
    b.record(0x0777, {1, 2, 3, 4, 5});
    b.record(WmfRecord::FloodFill, {0, 0, 10, 10});
    b.rectangle(QRect(100, 100, 800, 800));
    EXPECT_TRUE(near(at(kvtest::renderWmf(b.finish()), 500, 500), red));
}
