// Finding a record's picture in the picture folder, loading it, and the placeholder that
// stands in for a missing or unreadable one.
#include "WmfBuilder.h"

#include "JpegWriter.h"
#include "pictures/PictureFiles.h"
#include "pictures/PicturePlaceholder.h"
#include "support/TempDir.h"

#include <QDir>
#include <filesystem>
#include <gtest/gtest.h>

using kvtest::TempDir;

namespace {

QString qs(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

class PictureFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "Image" / "sub");
        std::filesystem::create_directories(dir.path() / "Image" / "Folder.wmf");
        kvtest::WmfBuilder b;
        b.pen(5, 0, 0).brush(0, kvtest::WmfBuilder::rgb(255, 0, 0)).select(0).select(1);
        b.rectangle(QRect(0, 0, 1000, 1000));
        const std::string wmf = b.finish().toStdString();
        dir.write("Image/DimA.wmf", wmf);
        dir.write("Image/sub/Inner.wmf", wmf);
        dir.write("secret.wmf", wmf); // beside the picture folder, not in it
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        dir.write("Image/Photo.JPG", JpegWriter::encode(image).toStdString());
        dir.write("Image/Broken.wmf", "this is no picture");
        dir.makeFifo("Image/Fifo.wmf");
        dir.endlessDevice("Image/Zero.jpg");
        dir.write("Image/Cut.jpg", JpegWriter::encode(image).left(30).toStdString());
    }
    QString images() const { return qs(dir.path() / "Image"); }
    QString image(const char* name) const { return qs(dir.path() / "Image" / name); }

    TempDir dir;
};

} // namespace

TEST_F(PictureFilesTest, NamesResolveInsideThePictureFolderOnly) {
    const struct {
        const char* name;
        QString expected;
    } cases[] = {
        {"DimA.wmf", image("DimA.wmf")},
        {"dima.WMF", image("DimA.wmf")},
        {"DimA.jpg", image("DimA.wmf")}, // a missing JPEG falls back to the metafile
        {"DIMA.JPG", image("DimA.wmf")},
        {"photo.jpg", image("Photo.JPG")},
        {"sub\\inner.wmf", qs(dir.path() / "Image" / "sub" / "Inner.wmf")},
        {"Missing.jpg", {}},
        {"abc", {}}, // too short to name a file
        {"", {}},
        {"../secret.wmf", {}},
        {"..\\secret.wmf", {}},
        {"sub/../../secret.wmf", {}},
        {"C:\\Kryonvel\\secret.wmf", {}},
        {"Folder.wmf", {}}, // a folder is no picture
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureFiles::find(images(), QString::fromUtf8(c.name)), c.expected) << c.name;
    const QString absolute = qs(dir.path() / "secret.wmf");
    EXPECT_EQ(PictureFiles::find(images(), absolute), QString());
}

TEST_F(PictureFilesTest, LoadsMetafilesAndJpegsByContent) {
    const PictureFiles::Loaded wmf = PictureFiles::load(images(), QStringLiteral("DimA.jpg"));
    ASSERT_EQ(wmf.picture.kind(), ProductPicture::Kind::Vector) << wmf.error.toStdString();
    EXPECT_EQ(wmf.picture.naturalSize(), QSize(96, 96)); // one inch
    EXPECT_NEAR(wmf.picture.sizeMm().width(), 25.4, 1e-9);
    EXPECT_EQ(wmf.picture.render(QSize(20, 20)).pixel(10, 10), qRgb(255, 0, 0));

    const PictureFiles::Loaded jpeg = PictureFiles::load(images(), QStringLiteral("Photo.jpg"));
    ASSERT_EQ(jpeg.picture.kind(), ProductPicture::Kind::Raster) << jpeg.error.toStdString();
    EXPECT_EQ(jpeg.picture.naturalSize(), QSize(30, 20));
    EXPECT_EQ(jpeg.path, image("Photo.JPG"));
}

TEST_F(PictureFilesTest, EveryFailureGivesThePlaceholder) {
    // A FIFO would block and /dev/zero never end: both are refused before anything is read.
    for (const char* name : {"Broken.wmf", "Missing.wmf", "../secret.wmf", "x", "Folder.wmf",
                             "Fifo.wmf", "Zero.jpg"}) {
        const PictureFiles::Loaded loaded = PictureFiles::load(images(), QString::fromUtf8(name));
        EXPECT_TRUE(loaded.picture.isNull()) << name;
        EXPECT_FALSE(loaded.error.isEmpty()) << name;
        const ProductPicture p = PictureFiles::loadOrPlaceholder(images(), QString::fromUtf8(name),
                                                                 QSize(300, 200), QSize(600, 450));
        EXPECT_TRUE(p.isPlaceholder()) << name;
        EXPECT_EQ(p.naturalSize(), QSize(300, 200));
    }
    // A cut JPEG is either repaired by libjpeg or refused; it never half loads.
    const PictureFiles::Loaded cut = PictureFiles::load(images(), QStringLiteral("Cut.jpg"));
    EXPECT_TRUE(cut.picture.isNull() ? !cut.error.isEmpty() : cut.damaged);
}

TEST(PicturePlaceholderTest, NineLinesInThreeLanguagesLikeAnArrow) {
    const QStringList lines = PicturePlaceholder::lines();
    ASSERT_EQ(lines.size(), 9);
    const QStringList one = {QStringLiteral("Kein Bild verfügbar"),
                             QStringLiteral("No picture available"),
                             QStringLiteral("pas d'image disponible")};
    EXPECT_EQ(lines, one + one + one);
    EXPECT_EQ(PicturePlaceholder::text(Language::French()), one[2]);

    // A dialog 600 × 450: font 30 pixels, lines start at -30 and step by 40.
    const QSize dialog(600, 450);
    EXPECT_EQ(PicturePlaceholder::fontHeight(dialog), 30);
    const int xs[] = {10, 50, 90, 130, 170, 130, 90, 50, 10};
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(PicturePlaceholder::lineX(n, dialog), xs[n - 1]) << n;
        EXPECT_EQ(PicturePlaceholder::lineY(n, dialog), (n - 1) * 30) << n;
    }
    // Odd sizes divide toward zero.
    EXPECT_EQ(PicturePlaceholder::lineX(1, QSize(59, 100)), -2 + 3);

    const QImage image =
        ProductPicture::placeholder(QSize(400, 300), dialog).render(QSize(400, 300));
    int pale = 0, white = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const QRgb c = image.pixel(x, y);
            pale += kvtest::near(c, qRgb(177, 186, 222), 12) ? 1 : 0;
            white += c == qRgb(255, 255, 255) ? 1 : 0;
        }
    EXPECT_GT(pale, 500);
    EXPECT_GT(white, 400 * 300 / 2);
}
