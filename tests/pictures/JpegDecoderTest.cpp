// JPEG decoding through libjpeg: pictures come back right, sizes beyond the cap are refused
// before their memory is taken, and damaged files end in a message, never a crash.
#include "JpegWriter.h"

#include "pictures/JpegDecoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

QImage stripes() {
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, x < 32 ? qRgb(200, 30, 30) : qRgb(30, 30, 200));
    return image;
}

// The offset of the frame header's height field (SOF0: marker, length, precision, height).
qsizetype frameHeight(const QByteArray& jpeg) {
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    return sof < 0 ? -1 : sof + 5;
}

} // namespace

TEST(JpegDecoderTest, DecodesPixelsAndSize) {
    const QByteArray jpeg = JpegWriter::encode(stripes(), 95);
    ASSERT_FALSE(jpeg.isEmpty());
    const JpegDecoder::Result r = JpegDecoder::decode(jpeg);
    ASSERT_FALSE(r.image.isNull()) << r.error.toStdString();
    EXPECT_EQ(r.image.size(), QSize(64, 48));
    EXPECT_FALSE(r.repaired);
    const QRgb left = r.image.pixel(10, 20), right = r.image.pixel(54, 20);
    EXPECT_NEAR(qRed(left), 200, 12);
    EXPECT_NEAR(qBlue(left), 30, 12);
    EXPECT_NEAR(qBlue(right), 200, 12);
}

TEST(JpegDecoderTest, GreyProgressiveAndResolution) {
    if (!QImageWriter::supportedImageFormats().contains("jpg"))
        GTEST_SKIP() << "no JPEG writer for the fixtures";
    const auto write = [](const QImage& image, bool progressive) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpg");
        writer.setQuality(95);
        writer.setProgressiveScanWrite(progressive);
        writer.write(image);
        return buffer.data();
    };
    QImage grey = stripes().convertToFormat(QImage::Format_Grayscale8);
    grey.setDotsPerMeterX(11811); // 300 dpi
    grey.setDotsPerMeterY(11811);
    const JpegDecoder::Result g = JpegDecoder::decode(write(grey, false));
    ASSERT_FALSE(g.image.isNull()) << g.error.toStdString();
    EXPECT_NEAR(qGray(g.image.pixel(10, 10)), qGray(grey.pixel(10, 10)), 6);
    EXPECT_EQ(qRed(g.image.pixel(10, 10)), qBlue(g.image.pixel(10, 10)));
    EXPECT_NEAR(g.dpiX, 300, 1);

    const JpegDecoder::Result p = JpegDecoder::decode(write(stripes(), true));
    ASSERT_FALSE(p.image.isNull()) << p.error.toStdString();
    EXPECT_NEAR(qRed(p.image.pixel(10, 20)), 200, 12);
    EXPECT_NEAR(qBlue(p.image.pixel(54, 20)), 200, 12);
}

TEST(JpegDecoderTest, SizeCapRefusesBeforeDecoding) {
    const QByteArray jpeg = JpegWriter::encode(stripes());
    const JpegDecoder::Result small = JpegDecoder::decode(jpeg, 64 * 48 - 1);
    EXPECT_TRUE(small.image.isNull());
    EXPECT_TRUE(small.error.contains(QLatin1String("too large"))) << small.error.toStdString();

    // A header that claims 65000 × 65000 pixels: refused at once, whatever follows.
    QByteArray huge = jpeg;
    const qsizetype at = frameHeight(huge);
    ASSERT_GT(at, 0);
    for (int i = 0; i < 4; ++i)
        huge[at + i] = i % 2 ? char(0xE8) : char(0xFD);
    const JpegDecoder::Result r = JpegDecoder::decode(huge);
    EXPECT_TRUE(r.image.isNull());
    EXPECT_TRUE(r.error.contains(QLatin1String("too large"))) << r.error.toStdString();
}

TEST(JpegDecoderTest, DamagedFilesEndInAMessage) {
    const QByteArray jpeg = JpegWriter::encode(stripes());
    // Cut in the middle of the picture data: libjpeg fills the rest and says so.
    const JpegDecoder::Result cut = JpegDecoder::decode(jpeg.left(jpeg.size() * 2 / 3));
    if (cut.image.isNull())
        EXPECT_FALSE(cut.error.isEmpty());
    else
        EXPECT_TRUE(cut.repaired);

    QByteArray garbage = jpeg.left(2);
    garbage.append(QByteArray(500, '\x55'));
    for (const QByteArray& bad : {QByteArray(), QByteArray("\xFF\xD8\xFF", 3), garbage,
                                  jpeg.left(frameHeight(jpeg) + 2), QByteArray("hello")}) {
        const JpegDecoder::Result r = JpegDecoder::decode(bad);
        EXPECT_TRUE(r.image.isNull());
        EXPECT_FALSE(r.error.isEmpty());
    }
    // A width of 0 in the frame header.
    QByteArray zero = jpeg;
    zero[frameHeight(zero) + 2] = 0;
    zero[frameHeight(zero) + 3] = 0;
    EXPECT_TRUE(JpegDecoder::decode(zero).image.isNull());
}

TEST(JpegDecoderTest, RandomDamageNeverCrashes) {
    const QByteArray jpeg = JpegWriter::encode(stripes());
    uint32_t seed = 99;
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes = jpeg;
        for (int i = 0; i < 8; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const auto at =
                static_cast<qsizetype>(2 + seed % static_cast<uint32_t>(bytes.size() - 2));
            bytes[at] = static_cast<char>(seed >> 24);
        }
        const JpegDecoder::Result r = JpegDecoder::decode(bytes);
        EXPECT_TRUE(!r.image.isNull() || !r.error.isEmpty());
    }
}
