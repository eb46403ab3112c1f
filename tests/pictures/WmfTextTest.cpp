// Text records: reference point and alignment, escapement, spacing arrays, background and the
// code pages of the font's character set. Measured on the ink of rendered text, so the tests
// hold whatever fonts the machine has.
#include "WmfBuilder.h"

#include "pictures/WmfCharset.h"

#include <gtest/gtest.h>

#include <QStringDecoder>

using kvtest::inkBox;
using kvtest::WmfBuilder;

namespace {

// Text 100 units (20 pixels) high at (500, 500) with the given alignment and escapement.
QImage text(int align, int escapement, const QByteArray& string = "HHHH") {
    WmfBuilder b;
    b.record(WmfRecord::SetBkMode, {1}).font(-100, escapement).select(0);
    b.record(WmfRecord::SetTextAlign, {align});
    b.textOut({500, 500}, string);
    return kvtest::renderWmf(b.finish());
}

} // namespace

TEST(WmfText, AlignmentPlacesTheReferencePoint) {
    // Pixel (100, 100) is the reference point.
    const QRect centreBaseline = inkBox(text(6 | 24, 0));
    ASSERT_FALSE(centreBaseline.isEmpty());
    EXPECT_NEAR(centreBaseline.center().x(), 100, 3);
    EXPECT_NEAR(centreBaseline.bottom(), 99, 2); // capitals stand on the baseline
    EXPECT_GT(centreBaseline.height(), 10);

    const QRect topLeft = inkBox(text(0, 0));
    EXPECT_GE(topLeft.top(), 100);
    EXPECT_NEAR(topLeft.left(), 101, 3);

    const QRect rightBottom = inkBox(text(2 | 8, 0));
    EXPECT_LE(rightBottom.right(), 100);
    EXPECT_NEAR(rightBottom.right(), 99, 3);
    EXPECT_LT(rightBottom.bottom(), 100);
}

TEST(WmfText, EscapementTurnsTheBaselineCounterClockwise) {
    const QRect up = inkBox(text(24, 900));
    ASSERT_FALSE(up.isEmpty());
    EXPECT_GT(up.height(), 2 * up.width());
    EXPECT_LE(up.bottom(), 101); // runs upwards from the reference point
    EXPECT_LT(up.top(), 70);
    EXPECT_LE(up.right(), 100); // glyphs stand left of a baseline that points up

    const QRect down = inkBox(text(24, 2700));
    EXPECT_GT(down.height(), 2 * down.width());
    EXPECT_GE(down.top(), 99);
    EXPECT_GE(down.left(), 99);

    const QRect slanted = inkBox(text(24, 300, "HHHHHHHH"));
    EXPECT_LT(slanted.top(), 70); // rises to the right
    EXPECT_GT(slanted.right(), 150);
}

TEST(WmfText, SpacingArrayPlacesEachCharacter) {
    WmfBuilder narrow, wide;
    for (WmfBuilder* b : {&narrow, &wide})
        b->record(WmfRecord::SetBkMode, {1})
            .font(-100)
            .select(0)
            .record(WmfRecord::SetTextAlign, {24});
    narrow.extTextOut({100, 500}, "II", {60, 60});
    wide.extTextOut({100, 500}, "II", {600, 60});
    const QRect n = inkBox(kvtest::renderWmf(narrow.finish()));
    const QRect w = inkBox(kvtest::renderWmf(wide.finish()));
    EXPECT_NEAR(w.width() - n.width(), (600 - 60) / 5, 3);
}

TEST(WmfText, OpaqueBackgroundAndClippedRectangle) {
    auto greenPixels = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += kvtest::near(image.pixel(x, y), qRgb(0, 200, 0), 30) ? 1 : 0;
        return n;
    };
    for (int mode : {1, 2}) {
        WmfBuilder b;
        b.record(WmfRecord::SetBkMode, {mode}).record(WmfRecord::SetBkColor, {200 << 8, 0});
        b.font(-100).select(0).textOut({100, 300}, "Text");
        const int n = greenPixels(kvtest::renderWmf(b.finish()));
        if (mode == 2)
            EXPECT_GT(n, 100);
        else
            EXPECT_EQ(n, 0);
    }
    // ETO_OPAQUE fills its rectangle, ETO_CLIPPED keeps the text inside it.
    WmfBuilder b;
    b.record(WmfRecord::SetBkMode, {1}).record(WmfRecord::SetBkColor, {200 << 8, 0});
    b.font(-300).select(0).record(WmfRecord::SetTextAlign, {24});
    b.extTextOut({100, 800}, "WWWW", {}, 2 | 4, QRect(100, 500, 300, 400));
    const QImage image = kvtest::renderWmf(b.finish());
    EXPECT_TRUE(kvtest::near(image.pixel(22, 102), qRgb(0, 200, 0), 30));
    EXPECT_TRUE(kvtest::inkBox(image, QRect(82, 0, 118, 200)).isEmpty());
}

TEST(WmfText, UpdateCurrentPositionMovesAlongTheText) {
    WmfBuilder b;
    b.record(WmfRecord::SetBkMode, {1})
        .font(-100)
        .select(0)
        .record(WmfRecord::SetTextAlign, {1 | 24});
    b.record(WmfRecord::MoveTo, {500, 100});
    b.textOut({0, 0}, "HH").textOut({0, 0}, "HH");
    const QImage once = [] {
        WmfBuilder c;
        c.record(WmfRecord::SetBkMode, {1})
            .font(-100)
            .select(0)
            .record(WmfRecord::SetTextAlign, {24});
        c.textOut({100, 500}, "HH");
        return kvtest::renderWmf(c.finish());
    }();
    const QRect twice = inkBox(kvtest::renderWmf(b.finish()));
    EXPECT_NEAR(twice.left(), inkBox(once).left(), 1);
    EXPECT_GT(twice.width(), 2 * inkBox(once).width() - 4);
}

TEST(WmfCharsetTest, CodePagesOfTheCharacterSets) {
    struct Case {
        QByteArray bytes;
        uint8_t charset;
        QString expected;
    };
    const QList<Case> cases = {
        {"\xC4\xD6\xDC\xDF \xB0\xD8\xB1\xB7\x80", 0, QStringLiteral("ÄÖÜß °Ø±·€")},
        {"\xE4", 1, QStringLiteral("ä")},
        {"\xC6 \xB1\xB0 mWD\xA3", 2, QStringLiteral("∅ ±° μΩΔ≤")},
        {"\xE8", 77, QStringLiteral("è")}, // unknown sets read as Western
    };
    for (const Case& c : cases)
        EXPECT_EQ(WmfCharset::decode(c.bytes, c.charset), c.expected) << c.expected.toStdString();
    // Central European where the system knows the code page, Western otherwise.
    const bool known = QStringDecoder("windows-1250").isValid();
    EXPECT_EQ(WmfCharset::decode("\xB9", 238), known ? QStringLiteral("ą") : QStringLiteral("¹"));
}
