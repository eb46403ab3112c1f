// Device-independent bitmaps: every bit depth and row order, run-length encoding, the size cap
// and cut data, and the records that stretch them onto the picture.
#include "TestColours.h"
#include "WmfBuilder.h"

#include "pictures/DibDecoder.h"

#include <gtest/gtest.h>

using kvtest::near;
using kvtest::WmfBuilder;

namespace {

// 4 × 2 pixels: a red/green pair over a blue/yellow pair, each two pixels wide.
QImage quadrants() {
    QImage image(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x) {
        image.setPixel(x, 0, x < 2 ? red : green);
        image.setPixel(x, 1, x < 2 ? blue : yellow);
    }
    return image;
}

bool sameImage(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace

TEST(DibDecoderTest, EveryBitDepthAndRowOrder) {
    QImage twoColours = quadrants();
    for (int x = 0; x < 4; ++x)
        twoColours.setPixel(x, 1, x < 2 ? green : red);
    for (int bits : {1, 4, 8, 24, 32}) {
        for (bool topDown : {false, true}) {
            const QImage source = bits == 1 ? twoColours : quadrants();
            bool bottomUp = false;
            const QImage decoded =
                DibDecoder::decode(kvtest::dibOf(source, bits, topDown), DibDecoder::RgbColors,
                                   DibDecoder::MaxPixels, &bottomUp);
            EXPECT_TRUE(sameImage(decoded.convertToFormat(QImage::Format_RGB32), source))
                << bits << " bits, top down " << topDown;
            EXPECT_EQ(bottomUp, !topDown);
        }
    }
}

TEST(DibDecoderTest, RunLengthEncoding) {
    // 4 × 2, 8 bits: the bottom row four of colour 0, the top row two of colour 1 then an
    // absolute run of three of colour 0 whose last pixel lies outside the bitmap.
    QByteArray dib;
    for (uint32_t v : {40u, 4u, 2u})
        WmfBuilder::putU32(dib, v);
    WmfBuilder::putU16(dib, 1);
    WmfBuilder::putU16(dib, 8);
    for (uint32_t v : {1u, 0u, 0u, 0u, 2u, 0u}) // BI_RLE8, ..., 2 colours used
        WmfBuilder::putU32(dib, v);
    dib.append(QByteArray("\x00\x00\xFF\x00", 4)); // red
    dib.append(QByteArray("\xFF\x00\x00\x00", 4)); // blue
    dib.append(QByteArray("\x04\x00\x00\x00\x02\x01\x00\x03\x00\x00\x00\x00\x00\x01", 14));
    const QImage image = DibDecoder::decode(dib);
    ASSERT_EQ(image.size(), QSize(4, 2));
    EXPECT_EQ(image.pixel(0, 1), red);
    EXPECT_EQ(image.pixel(3, 1), red);
    EXPECT_EQ(image.pixel(0, 0), blue);
    EXPECT_EQ(image.pixel(1, 0), blue);
    EXPECT_EQ(image.pixel(2, 0), red);
    EXPECT_EQ(image.pixel(3, 0), red);
}

TEST(DibDecoderTest, HostileSizesAndCutData) {
    QByteArray huge = kvtest::dibOf(quadrants(), 24);
    QByteArray header = huge.left(4);
    WmfBuilder::putU32(header, 100000); // width
    WmfBuilder::putU32(header, 100000); // height
    huge.replace(0, 12, header);
    EXPECT_TRUE(DibDecoder::decode(huge).isNull());

    // A bitmap cut after its first (bottom) row keeps that row and leaves the rest empty.
    const QByteArray full = kvtest::dibOf(quadrants(), 24);
    const QImage cut = DibDecoder::decode(full.left(40 + 12 + 4));
    ASSERT_EQ(cut.size(), QSize(4, 2));
    EXPECT_EQ(cut.pixel(0, 1), blue);
    EXPECT_EQ(qAlpha(cut.pixel(0, 0)), 0);

    for (const QByteArray& bad : {QByteArray(), QByteArray(3, 'x'), full.left(20),
                                  QByteArray("\x28\0\0\0\xFF\xFF\xFF\xFF\x02\0\0\0", 12)})
        EXPECT_TRUE(DibDecoder::decode(bad).isNull());
}

TEST(WmfBitmaps, StretchedBitmapRecordsFillTheirRectangle) {
    const QByteArray dib = kvtest::dibOf(quadrants(), 24);
    QList<QByteArray> files;
    {
        WmfBuilder b;
        b.stretchDib(QRect(0, 0, 1000, 1000), dib, 4, 2);
        files << b.finish();
    }
    {
        // DIBSTRETCHBLT: rop, source h, w, y, x, destination h, w, y, x, bitmap
        QByteArray p;
        WmfBuilder::putU32(p, 0x00CC0020);
        for (int w : {2, 4, 0, 0, 1000, 1000, 0, 0})
            WmfBuilder::putU16(p, static_cast<uint16_t>(w));
        WmfBuilder b;
        b.raw(WmfRecord::DibStretchBlt, p + dib);
        files << b.finish();
    }
    {
        // DIBBITBLT at one logical unit per pixel, in a 4 × 2 unit frame.
        QByteArray p;
        WmfBuilder::putU32(p, 0x00CC0020);
        for (int w : {0, 0, 2, 4, 0, 0})
            WmfBuilder::putU16(p, static_cast<uint16_t>(w));
        WmfBuilder b(QRect(0, 0, 4, 2), 96);
        b.raw(WmfRecord::DibBitBlt, p + dib);
        files << b.finish();
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QImage image = kvtest::renderWmf(files[i], QSize(200, 100));
        EXPECT_TRUE(near(image.pixel(50, 25), red)) << i;
        EXPECT_TRUE(near(image.pixel(150, 25), green)) << i;
        EXPECT_TRUE(near(image.pixel(50, 75), blue)) << i;
        EXPECT_TRUE(near(image.pixel(150, 75), yellow)) << i;
    }
}

TEST(WmfBitmaps, PatternBlitsAndRasterOperations) {
    WmfBuilder b;
    b.pen(5, 0, 0).brush(0, WmfBuilder::rgb(0, 0, 255)).select(0).select(1);
    b.record(WmfRecord::PatBlt, {0x0021, 0x00F0, 500, 500, 0, 0});   // PATCOPY, top left
    b.record(WmfRecord::PatBlt, {0x0042, 0x0000, 500, 500, 0, 500}); // BLACKNESS, top right
    b.stretchDib(QRect(0, 500, 1000, 500), kvtest::dibOf(quadrants(), 24), 4, 2, 0x00330008);
    const QImage image = kvtest::renderWmf(b.finish());
    EXPECT_TRUE(near(image.pixel(50, 50), blue));
    EXPECT_TRUE(near(image.pixel(150, 50), qRgb(0, 0, 0)));
    EXPECT_TRUE(near(image.pixel(25, 125), qRgb(0, 255, 255))); // NOTSRCCOPY of red
}
