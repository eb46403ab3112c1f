// Zoom of a picture in its scroll box: the fitted size, the bounds, round trips and centring.
#include "pictures/PictureZoom.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PictureZoomTest, FitUsesTheClientAreaLessTheMargin) {
    const struct {
        QSize natural, client, expected;
    } cases[] = {
        {{400, 300}, {808, 608}, {800, 600}}, // both ways equal: by width
        {{100, 400}, {508, 308}, {75, 300}},  // tall: by height
        {{400, 100}, {308, 508}, {300, 75}},  // wide: by width
        {{800, 600}, {208, 208}, {200, 150}},
    };
    for (const auto& c : cases) {
        PictureZoom zoom(c.natural);
        zoom.fit(c.client);
        EXPECT_EQ(zoom.size(), c.expected) << c.natural.width() << "x" << c.natural.height();
    }
    // A client area smaller than the margin leaves the smallest size, never nothing.
    PictureZoom zoom(QSize(400, 300));
    zoom.fit(QSize(5, 5));
    EXPECT_EQ(zoom.size(), QSize(16, 12));
}

TEST(PictureZoomTest, StepsRoundTripExactly) {
    PictureZoom zoom(QSize(437, 311));
    zoom.fit(QSize(500, 400));
    const QSize start = zoom.size();
    const double fitted = zoom.factor();
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(zoom.zoomIn());
    EXPECT_NEAR(zoom.factor(), fitted * std::pow(1.1, 7), 1e-12);
    EXPECT_NEAR(zoom.size().width(), start.width() * std::pow(1.1, 7), 1.0);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(zoom.zoomOut());
    EXPECT_NEAR(zoom.factor(), fitted / std::pow(1.1, 3), 1e-12);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(zoom.zoomIn());
    EXPECT_EQ(zoom.size(), start);
    EXPECT_EQ(zoom.factor(), fitted);
}

TEST(PictureZoomTest, BoundsKeepThePictureVisibleAndComingBack) {
    // Zooming out stops with the longer side at 16 pixels; the shorter side of a very wide
    // picture stays one pixel and zooming in brings the picture back.
    PictureZoom zoom(QSize(2000, 10));
    int steps = 0;
    while (zoom.zoomOut())
        ++steps;
    EXPECT_GT(steps, 10);
    EXPECT_GE(zoom.size().width(), PictureZoom::MinSide);
    EXPECT_LT(zoom.size().width(), PictureZoom::MinSide * 1.1 + 1);
    EXPECT_EQ(zoom.size().height(), 1);
    EXPECT_FALSE(zoom.canZoomOut());
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(zoom.zoomIn());
    EXPECT_EQ(zoom.size(), QSize(2000, 10));

    while (zoom.zoomIn()) {
    }
    EXPECT_LE(zoom.size().width(), PictureZoom::MaxSide);
    EXPECT_GT(zoom.size().width(), PictureZoom::MaxSide / 1.1 - 1);

    zoom.setFactor(1e9);
    EXPECT_LE(zoom.size().width(), PictureZoom::MaxSide);
    zoom.setFactor(0);
    EXPECT_GE(zoom.size().width(), PictureZoom::MinSide);
    zoom.setFactor(std::nan(""));
    EXPECT_EQ(zoom.size(), QSize(2000, 10));

    PictureZoom empty(QSize(0, 0));
    EXPECT_FALSE(empty.size().isEmpty());
}

TEST(PictureZoomTest, CentredInTheBoxOrAtTheTopLeft) {
    EXPECT_EQ(PictureZoom::centred(QSize(400, 300), QSize(200, 100)), QPoint(100, 100));
    EXPECT_EQ(PictureZoom::centred(QSize(400, 300), QSize(201, 99)), QPoint(99, 100));
    EXPECT_EQ(PictureZoom::centred(QSize(400, 300), QSize(900, 100)), QPoint(0, 100));
    EXPECT_EQ(PictureZoom::centred(QSize(400, 300), QSize(900, 700)), QPoint(0, 0));
}
