// kryonvel-cli picture: every picture of the demonstration catalogue renders; failures and
// wrong usage give their exit codes.
#include "cli/PictureCommand.h"

#include "TestConfig.h"
#include "pictures/ProductPicture.h"
#include "pictures/WmfBuilder.h"
#include "support/CommandRun.h"
#include "support/TempDir.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using kvtest::CommandRun;

CommandRun picture(const QStringList& args) {
    return kvtest::runCommand(runPictureCommand, args);
}

QString qs(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

} // namespace

TEST(PictureCommand, RendersEveryCataloguePicture) {
    kvtest::TempDir dir;
    const QDir images(QStringLiteral(KV_PROGRAM_DIR "/Image"));
    // The pictures, not the envelope files beside the limits diagrams.
    const QStringList files =
        images.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.wmf")}, QDir::Files);
    ASSERT_GT(files.size(), 20);
    for (const QString& name : files) {
        const QString png = qs(dir.file(name.toStdString() + ".png"));
        const CommandRun run = picture({images.filePath(name), QStringLiteral("--png"), png,
                                        QStringLiteral("--width"), QStringLiteral("800")});
        ASSERT_EQ(run.code, 0) << name.toStdString() << ": " << run.err;
        const QImage image(png);
        ASSERT_EQ(image.width(), 800) << name.toStdString();
        EXPECT_GT(image.height(), 300) << name.toStdString();
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << name.toStdString();
    }
    // Without --width the picture keeps its size on a 96 dpi screen: 16 × 10 inches.
    const QString png = qs(dir.file("natural.png"));
    ASSERT_EQ(
        picture({images.filePath(QStringLiteral("DimKH10.wmf")), QStringLiteral("--png"), png})
            .code,
        0);
    EXPECT_EQ(QImage(png).size(), QSize(1536, 960));
}

TEST(PictureCommand, FailuresAndUsage) {
    kvtest::TempDir dir;
    const std::string notAPicture = dir.write("notes.wmf", "plain text").string();
    const QString sketch = QStringLiteral(KV_PROGRAM_DIR "/Image/DimKH10.wmf");
    const QString out = qs(dir.file("out.png"));

    const CommandRun missing = picture({qs(dir.file("missing.wmf")), QStringLiteral("--png"), out});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("cannot read the picture"), std::string::npos);
    EXPECT_EQ(picture({QString::fromStdString(notAPicture), QStringLiteral("--png"), out}).code, 1);
    EXPECT_EQ(picture({sketch, QStringLiteral("--png"), qs(dir.file("no/such/folder/x.png"))}).code,
              1);
    EXPECT_FALSE(QFile::exists(out));

    for (const QStringList& wrong :
         {QStringList{}, QStringList{sketch}, QStringList{QStringLiteral("--png"), out},
          QStringList{sketch, QStringLiteral("--png"), out, QStringLiteral("--width"),
                      QStringLiteral("0")},
          QStringList{sketch, QStringLiteral("--png"), out, QStringLiteral("--width"),
                      QStringLiteral("wide")},
          QStringList{sketch, QStringLiteral("--png"), out, QStringLiteral("--width"),
                      QStringLiteral("99999")},
          QStringList{sketch, sketch, QStringLiteral("--png"), out},
          QStringList{sketch, QStringLiteral("--png"), out, QStringLiteral("--height"),
                      QStringLiteral("5")}})
        EXPECT_EQ(picture(wrong).code, 2) << wrong.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(picture({QStringLiteral("--help")}).code, 0);
}

// Guards against a tiny metafile that claims a 32767 × 32767 frame being drawn at its natural
// size, a gigabyte of drawing surface for a picture of one rectangle.
TEST(PictureCommand, AHugeClaimedFrameIsDrawnOnACappedSurface) {
    kvtest::TempDir dir;
    const QByteArray wmf = kvtest::WmfBuilder(QRect(0, 0, 32767, 32767), 96)
                               .brush(0, kvtest::WmfBuilder::rgb(0, 0, 255))
                               .select(0)
                               .rectangle(QRect(0, 0, 32767, 32767))
                               .finish();
    const auto file = dir.write("huge.wmf", wmf.toStdString());
    const QString out = qs(dir.file("out.png"));
    const CommandRun natural = picture({qs(file), QStringLiteral("--png"), out});
    ASSERT_EQ(natural.code, 0) << natural.err;
    const QImage image(out);
    EXPECT_EQ(image.width(), image.height());
    EXPECT_LE(qint64(image.width()) * image.height(), ProductPicture::MaxRenderPixels);
    EXPECT_GE(image.width(), 2000);
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), qRgb(0, 0, 255));

    const CommandRun wide = picture({qs(file), QStringLiteral("--png"), out,
                                     QStringLiteral("--width"), QStringLiteral("16000")});
    EXPECT_EQ(wide.code, 1);
    EXPECT_NE(wide.err.find("choose a smaller --width"), std::string::npos) << wide.err;
}
