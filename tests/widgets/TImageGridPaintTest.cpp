#include "widgets/TImageGrid.h"

#include "support/QtPrinters.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QColor Green = TImageGrid::colorFromBgr(0x008000);
const QColor Blueish = TImageGrid::colorFromBgr(0xDEBAB1);

bool isGreen(QRgb p) {
    return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40;
}
// Text pixels of the black texts: dark and grey (line colours are excluded by position).
bool isDark(QRgb p) {
    return qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128 && !isGreen(p);
}

// A compressor window's table: 10 rows, 5 models of which display shows 3 from model 2 on,
// model 3 marked.
class TImageGridPaintTest : public ::testing::Test {
protected:
    TImageGridPaintTest() {
        grid.SetRowCount(10);
        grid.SetColCount(4);
        grid.SetMarkColor(Green);
        grid.SetHeaderRowColor(Blueish);
        grid.SetLabelColumnColor(Blueish);
        const char* labels[] = {"Kälteleistung [kW]",     "Verdampferleistung [kW]",
                                "Leistungsaufnahme [kW]", "Verflüssigerleistung [kW]",
                                "Stromaufnahme [A]",      "Frequenz [Hz]",
                                "Massenstrom [kg/h]",     "COP [-]",
                                "Einsatzgrenze"};
        for (int r = 1; r < 10; ++r)
            grid.SetCell(0, r, QString::fromUtf8(labels[r - 1]));
        for (int c = 1; c <= 5; ++c) {
            grid.SetCell(c, 0, QStringLiteral("KH-%1").arg(c * 200));
            for (int r = 1; r < 9; ++r)
                grid.SetCell(c, r, QString::number(c * 3.17 * r, 'f', r % 3 + 1));
            grid.SetCell(c, 9, QStringLiteral("-"));
        }
        grid.SetCell(3, 0, QStringLiteral("KH-600-LONG"));
        grid.SetFirstColumn(2);
        grid.SetMarkedColumn(3);
    }

    QImage paint() {
        grid.resize(grid.TableWidth() + 20, grid.TableHeight() + 20);
        return grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Left edges of the display columns and the right edge of the last one.
    std::vector<int> edges() const {
        std::vector<int> e{0};
        for (int d = 0; d < grid.ColCount(); ++d)
            e.push_back(e.back() + grid.ColWidth(d));
        return e;
    }

    // x range [first, last] of pixels in the band of rows from..to that satisfy `test`, or
    // {-1, -1}.
    template <typename Test>
    std::pair<int, int> inkRange(const QImage& image, int x0, int x1, int y0, int y1, Test test) {
        std::pair<int, int> range{-1, -1};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(image.pixel(x, y))) {
                    if (range.first < 0 || x < range.first)
                        range.first = x;
                    range.second = std::max(range.second, x);
                }
        return range;
    }

    TImageGrid grid;
};

} // namespace

TEST_F(TImageGridPaintTest, MarkedColumnIsTheOnlyGreenOne) {
    const QImage image = paint();
    const std::vector<int> e = edges();
    const int h = grid.RowHeight(0);
    ASSERT_EQ(e.size(), 5u);
    // Display columns 1, 2, 3 show models 2, 3, 4; model 3 is marked.
    for (int d = 1; d <= 3; ++d) {
        const auto green = inkRange(image, e[d] + 2, e[d + 1] - 1, 0, 10 * h, isGreen);
        const auto dark = inkRange(image, e[d] + 2, e[d + 1] - 1, 0, 10 * h, isDark);
        if (d == 2) {
            EXPECT_GE(green.first, 0) << "marked model painted in the mark colour";
            EXPECT_LT(dark.first, 0) << "no black text in the marked column";
        } else {
            EXPECT_LT(green.first, 0) << "display column " << d;
            EXPECT_GE(dark.first, 0) << "display column " << d;
        }
    }
    // Changing the mark to model 4 moves the colour.
    grid.SetMarkedColumn(4);
    const QImage moved = paint();
    EXPECT_LT(inkRange(moved, e[2] + 2, e[3] - 1, 0, 10 * h, isGreen).first, 0);
    EXPECT_GE(inkRange(moved, e[3] + 2, e[4] - 1, 0, 10 * h, isGreen).first, 0);
}

// Every text stays inside its measured column, labels at the left, values at the right edge.
TEST_F(TImageGridPaintTest, TextsFitTheirColumns) {
    const QImage image = paint();
    const std::vector<int> e = edges();
    const int h = grid.RowHeight(0);
    const int pad = grid.CellPadding();
    auto ink = [](QRgb p) { return isDark(p) || isGreen(p); };
    for (int r = 0; r < grid.RowCount(); ++r) {
        // Stay off the separator and the lines at the column edges.
        const int y0 = r * h + 2;
        const int y1 = (r + 1) * h - 1;
        for (int d = 0; d < grid.ColCount(); ++d) {
            const auto range = inkRange(image, e[d] + 2, e[d + 1] - 1, y0, y1, ink);
            if (grid.GetCell(d == 0 ? 0 : grid.FirstColumn() + d - 1, r).isEmpty()) {
                EXPECT_LT(range.first, 0) << "row " << r << " column " << d;
                continue;
            }
            ASSERT_GE(range.first, 0) << "row " << r << " column " << d;
            EXPECT_GE(range.first, e[d] + pad - 1) << "row " << r << " column " << d;
            EXPECT_LE(range.second, e[d + 1] - pad) << "row " << r << " column " << d;
            if (d == 0)
                EXPECT_LE(range.first, e[d] + pad + 2) << "label left-aligned, row " << r;
            else
                EXPECT_GE(range.second, e[d + 1] - pad - 3) << "value right-aligned, row " << r;
        }
        // Nothing is painted right of the table.
        EXPECT_LT(inkRange(image, e.back() + 1, image.width(), y0, y1, ink).first, 0);
    }
}

TEST_F(TImageGridPaintTest, BackgroundsAndLines) {
    grid.SetLineColor(QColor(128, 128, 128));
    QImage image = paint();
    const std::vector<int> e = edges();
    const int h = grid.RowHeight(0);
    const QColor navy(0, 0, 128);
    auto at = [&image](int x, int y) { return QColor(image.pixel(x, y)); };

    // Header row and label column in their colour, value cells on the background (probed in
    // the 2-pixel margins left of each value, which text never reaches).
    EXPECT_EQ(at(e[1] + 2, 2), Blueish);
    EXPECT_EQ(at(2, 5 * h + 2), Blueish);
    EXPECT_EQ(at(e[2] + 2, 5 * h + 2), QColor(Qt::white));
    // Separators under the header row and right of the labels.
    EXPECT_EQ(at(e[2] + 3, h), navy);
    EXPECT_EQ(at(e[1], 5 * h + h / 2), navy);
    // Thin lines between model columns, none right of the last; no lines between rows.
    EXPECT_EQ(at(e[2], 5 * h + h / 2), grid.LineColor());
    EXPECT_EQ(at(e[3], 5 * h + h / 2), grid.LineColor());
    EXPECT_NE(at(e[4], 5 * h + h / 2), grid.LineColor());
    EXPECT_EQ(at(e[2] + 2, 5 * h), QColor(Qt::white));

    grid.SetHorzLines(true);
    image = paint();
    EXPECT_EQ(at(e[2] + 2, 5 * h), grid.LineColor());
    EXPECT_NE(at(e[2] + 2, 10 * h), grid.LineColor()) << "no line under the last row";
}

TEST_F(TImageGridPaintTest, EmptyGridPaintsNothing) {
    TImageGrid empty;
    empty.resize(200, 100);
    const QImage image = empty.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), first) << x << "," << y;
}

// PaintTable places the table anywhere on any painter, e.g. into a picture of a printout.
TEST_F(TImageGridPaintTest, PaintTableAtAnOffset) {
    QImage image(grid.TableWidth() + 60, grid.TableHeight() + 40, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    {
        QPainter painter(&image);
        grid.PaintTable(painter, 30, 20);
    }
    EXPECT_EQ(QColor(image.pixel(29, 19)), QColor(Qt::yellow));
    EXPECT_EQ(QColor(image.pixel(31, 21)), Blueish);
    EXPECT_EQ(QColor(image.pixel(30 + grid.TableWidth(), 20 + grid.TableHeight())),
              QColor(Qt::yellow));
    EXPECT_EQ(QColor(image.pixel(30 + grid.TableWidth() - 1, 20 + grid.TableHeight() - 1)),
              QColor(Qt::white));

    // For a look at the table: KV_GRID_SCREENSHOT=<file.png>.
    const QString shot = qEnvironmentVariable("KV_GRID_SCREENSHOT");
    if (!shot.isEmpty())
        paint().save(shot);
}
