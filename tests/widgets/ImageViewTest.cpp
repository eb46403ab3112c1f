// The picture viewer's sizing rule as numbers, and the window that applies it.
#include "pictures/ProductPicture.h"
#include "widgets/ImageViewSizing.h"
#include "widgets/PictureCanvas.h"
#include "widgets/TImageView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

ProductPicture pictureOf(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    return ProductPicture::fromImage(image);
}

void doubleClick(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(ImageViewSizingTest, LargestSizeThatFitsTheScreen) {
    using ImageViewSizing::layout;
    // 400 × 300 on 1024 × 768 with a frame of 6 × 25: room 1008 × 692, scale 692 / 300.
    const auto a = layout({1024, 768}, {6, 25}, {400, 300});
    EXPECT_EQ(a.client, QSize(923, 733));
    EXPECT_DOUBLE_EQ(a.scale, 692.0 / 300.0);
    EXPECT_TRUE(a.stretched);
    EXPECT_EQ(a.button, QRect(20, ImageViewSizing::DesignedButton.top(), 883, 25));

    // Wide pictures are limited by the width, and large ones reduced.
    const auto b = layout({1024, 768}, {6, 25}, {4032, 1000});
    EXPECT_DOUBLE_EQ(b.scale, 1008.0 / 4032.0);
    EXPECT_EQ(b.client, QSize(1008, 250 + 41));

    // An empty picture: just the button panel, nothing stretched.
    const auto c = layout({1024, 768}, {6, 25}, {0, 0});
    EXPECT_EQ(c.client, QSize(0, 41));
    EXPECT_FALSE(c.stretched);
    EXPECT_EQ(c.button, ImageViewSizing::DesignedButton);

    // A narrow window (at most 80 pixels) keeps the button as designed.
    const auto d = layout({1024, 768}, {6, 25}, {10, 400});
    EXPECT_LE(d.client.width(), 80);
    EXPECT_EQ(d.button, ImageViewSizing::DesignedButton);
    const auto e = layout({1024, 768}, {6, 25}, {12, 100});
    EXPECT_EQ(e.client.width(), 83);
    EXPECT_EQ(e.button.width(), 43);
}

TEST(TImageViewTest, SizesItselfShowsThePictureAndClosesOnDoubleClick) {
    TImageView view;
    view.setWindowTitle(QStringLiteral("KH10"));
    view.setPicture(pictureOf(QSize(400, 300)));
    view.show();
    QApplication::processEvents();
    const QSize room = view.screen()->availableGeometry().size();
    const auto expected =
        ImageViewSizing::layout(room, view.frameGeometry().size() - view.size(), QSize(400, 300));
    EXPECT_EQ(view.lastLayout().client, expected.client);
    EXPECT_EQ(view.size(), expected.client);
    EXPECT_EQ(view.Image1->geometry(),
              QRect(0, 0, expected.client.width(), expected.client.height() - 41));
    EXPECT_EQ(view.Panel1->geometry().height(), 41);
    EXPECT_EQ(view.BitBtn1->geometry(), expected.button);
    EXPECT_EQ(view.picture().naturalSize(), QSize(400, 300));
    const QImage shown = view.Image1->grab().toImage();
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), qRgb(255, 0, 0));

    doubleClick(view.Image1);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.result(), QDialog::Accepted);
}

TEST(TImageViewTest, EmptyPictureGivesOnlyTheButtonPanel) {
    TImageView view;
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.lastLayout().client, QSize(0, 41));
    EXPECT_EQ(view.Image1->height(), 0);
    view.BitBtn1->click();
    EXPECT_EQ(view.result(), QDialog::Accepted);
}

TEST(TImageViewTest, ShowOpensModallyWithCaptionAndPicture) {
    QString caption;
    QSize shown;
    QTimer::singleShot(0, [&] {
        auto* view = qobject_cast<TImageView*>(QApplication::activeModalWidget());
        if (!view)
            return;
        caption = view->windowTitle();
        shown = view->picture().naturalSize();
        view->BitBtn1->click();
    });
    TImageView::Show(nullptr, QStringLiteral("KH10"), pictureOf(QSize(40, 30)));
    EXPECT_EQ(caption, QStringLiteral("KH10"));
    EXPECT_EQ(shown, QSize(40, 30));
}
