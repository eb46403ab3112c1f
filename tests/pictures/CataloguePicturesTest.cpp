// Every picture of the demonstration catalogue loads and draws: the dimension sketches are
// metafiles with outlines and blue dimension letters, the limits diagrams JPEG pictures.
#include "WmfBuilder.h"

#include "TestConfig.h"
#include "pictures/PictureFiles.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(CataloguePictures, EverySketchAndDiagramRenders) {
    const QDir images(QStringLiteral(KV_PROGRAM_DIR "/Image"));
    // The pictures, not the envelope files beside the limits diagrams.
    const QStringList files = images.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.wmf")},
                                               QDir::Files, QDir::Name);
    ASSERT_GT(files.size(), 20);
    int sketches = 0, diagrams = 0;
    for (const QString& name : files) {
        const PictureFiles::Loaded loaded = PictureFiles::loadFile(images.filePath(name));
        ASSERT_FALSE(loaded.picture.isNull())
            << name.toStdString() << ": " << loaded.error.toStdString();
        EXPECT_FALSE(loaded.damaged) << name.toStdString();
        const QSize natural = loaded.picture.naturalSize();
        const QSize size(1000, 1000 * natural.height() / natural.width());
        const QImage image = loaded.picture.render(size);
        int ink = 0, dark = 0, blueInk = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QRgb c = image.pixel(x, y);
                ink += kvtest::near(c, qRgb(255, 255, 255), 30) ? 0 : 1;
                dark += qGray(c) < 60 ? 1 : 0;
                blueInk += (qBlue(c) > 120 && qRed(c) < 90 && qGreen(c) < 90) ? 1 : 0;
            }
        const double share = double(ink) / ((image.width() / 2) * (image.height() / 2));
        EXPECT_GT(share, 0.01) << name.toStdString();
        EXPECT_LT(share, 0.7) << name.toStdString();
        EXPECT_GT(dark, 50) << name.toStdString();
        if (loaded.picture.kind() == ProductPicture::Kind::Vector) {
            ++sketches;
            EXPECT_GT(blueInk, 20) << name.toStdString() << ": dimension lines and letters";
        } else {
            ++diagrams;
        }
    }
    EXPECT_GT(sketches, 10);
    EXPECT_GT(diagrams, 10);
}
