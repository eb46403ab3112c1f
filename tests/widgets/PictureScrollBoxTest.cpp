// The picture box of the data sheet: fitted on load, zoomed by steps, centred while smaller
// than the box, the placeholder for a missing picture.
#include "widgets/PictureScrollBox.h"
#include "pictures/ProductPicture.h"
#include "widgets/PictureCanvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

ProductPicture pictureSized(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return ProductPicture::fromImage(image);
}

void doubleClickOn(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(PictureScrollBoxTest, FitZoomAndCentre) {
    PictureScrollBox box;
    box.setFrameShape(QFrame::NoFrame);
    box.resize(408, 408);
    box.show();
    QApplication::processEvents();
    box.setPicture(pictureSized(QSize(800, 600)));
    // Fitted into the box less 8 pixels: 400 × 300, centred.
    EXPECT_EQ(box.canvas()->size(), QSize(400, 300));
    EXPECT_EQ(box.canvas()->pos(), QPoint(4, 54));

    box.zoomOut();
    EXPECT_EQ(box.canvas()->size(), QSize(364, 273));
    EXPECT_EQ(box.canvas()->pos(), QPoint((408 - 364) / 2, (408 - 273) / 2));

    // Larger than the box: scroll bars, the picture at the top left.
    for (int i = 0; i < 4; ++i)
        box.zoomIn();
    QApplication::processEvents();
    EXPECT_GT(box.canvas()->width(), 408);
    EXPECT_TRUE(box.horizontalScrollBar()->isVisible());
    EXPECT_EQ(box.canvas()->pos().x(), 0);

    // Once zoomed, a resize keeps the zoom; fitting again follows the box.
    const QSize zoomed = box.canvas()->size();
    box.resize(608, 508);
    QApplication::processEvents();
    EXPECT_EQ(box.canvas()->size(), zoomed);
    box.fitToBox();
    EXPECT_EQ(box.canvas()->size(), QSize(600, 450));

    int clicks = 0;
    QObject::connect(&box, &PictureScrollBox::doubleClicked, [&clicks] { ++clicks; });
    doubleClickOn(box.canvas());
    EXPECT_EQ(clicks, 1);
}

TEST(PictureScrollBoxTest, MissingPictureShowsThePlaceholder) {
    PictureScrollBox box;
    box.setFrameShape(QFrame::NoFrame);
    box.resize(308, 208);
    box.show();
    QApplication::processEvents();
    box.loadPicture(QStringLiteral("/nonexistent/Image"), QStringLiteral("DimXY.wmf"),
                    QSize(600, 450));
    EXPECT_TRUE(box.picture().isPlaceholder());
    EXPECT_EQ(box.canvas()->size(), QSize(300, 200));
}
