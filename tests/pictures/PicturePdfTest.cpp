// On paper a metafile stays vectors: its text is text in the PDF, placed where the picture
// puts it.
#include "pictures/PictureFiles.h"
#include "support/PdfText.h"
#include "support/TempDir.h"

#include "TestConfig.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

TEST(PicturePdf, MetafileTextStaysTextOnPaper) {
    kvtest::TempDir dir;
    const QString pdf = QString::fromStdString(dir.file("sketch.pdf").string());
    const PictureFiles::Loaded loaded =
        PictureFiles::loadFile(QStringLiteral(KV_TEST_DATA_DIR "/wmf/13-cad-side.wmf"));
    ASSERT_FALSE(loaded.picture.isNull());
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(1200);
        QPainter painter(&writer);
        // 100 mm wide, as the picture's own size says (100.01 mm × 66.01 mm).
        const double px = 1200 / 25.4;
        painter.setRenderHint(QPainter::Antialiasing);
        loaded.picture.draw(painter, QRectF(20 * px, 20 * px, 100 * px, 66 * px));
    }
    const QString text = kvtest::pdfText(pdf);
    ASSERT_FALSE(text.isEmpty());
    for (const char* word : {"Klemmenkasten", "Saugseite", "800", "400", "Öltemperatur", "Größe"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << " in:\n"
                                                            << text.toStdString();
}
