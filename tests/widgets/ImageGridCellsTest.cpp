#include "widgets/ImageGridCells.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(ImageGridCellsTest, SetCellGrowsEveryColumnToTheSameLength) {
    ImageGridCells cells;
    EXPECT_EQ(cells.LastRow(), -1);
    EXPECT_EQ(cells.LastColumn(), -1);
    EXPECT_EQ(cells.GetCell(0, 0), QString());

    cells.SetCell(3, 7, QStringLiteral("x"));
    EXPECT_EQ(cells.LastColumn(), 3);
    EXPECT_EQ(cells.LastRow(), 7);
    EXPECT_EQ(cells.GetCell(3, 7), QStringLiteral("x"));
    EXPECT_EQ(cells.GetCell(2, 5), QString());

    // A later cell in a short row range of another column keeps the rows of every column.
    cells.SetCell(5, 0, QStringLiteral("model 5"));
    EXPECT_EQ(cells.LastColumn(), 5);
    EXPECT_EQ(cells.LastRow(), 7);
    EXPECT_EQ(cells.GetCell(3, 7), QStringLiteral("x"));
    cells.SetCell(5, 7, QStringLiteral("y"));
    cells.SetCell(0, 9, QStringLiteral("label 9"));
    EXPECT_EQ(cells.LastRow(), 9);
    EXPECT_EQ(cells.GetCell(5, 7), QStringLiteral("y"));
    EXPECT_EQ(cells.GetCell(5, 9), QString());
}

TEST(ImageGridCellsTest, IndexesOutsideTheLimitsAreIgnored) {
    ImageGridCells cells;
    const struct {
        int column;
        int row;
    } ignored[] = {{-1, 0}, {0, -1}, {0, 1001}, {256, 0}, {-5, 2000}};
    for (const auto& c : ignored) {
        cells.SetCell(c.column, c.row, QStringLiteral("x"));
        EXPECT_EQ(cells.LastRow(), -1) << c.column << "," << c.row;
        EXPECT_EQ(cells.LastColumn(), -1) << c.column << "," << c.row;
    }
    cells.SetCell(255, 1000, QStringLiteral("corner"));
    EXPECT_EQ(cells.LastColumn(), 255);
    EXPECT_EQ(cells.LastRow(), 1000);
    EXPECT_EQ(cells.GetCell(255, 1000), QStringLiteral("corner"));
    for (const auto& c : ignored)
        EXPECT_EQ(cells.GetCell(c.column, c.row), QString());
    EXPECT_EQ(cells.GetCell(256, 0), QString());
    EXPECT_EQ(cells.GetCell(0, 1001), QString());
}

TEST(ImageGridCellsTest, TextsAreShortStrings) {
    ImageGridCells cells;
    cells.SetCell(1, 1, QString(300, QLatin1Char('w')));
    EXPECT_EQ(cells.GetCell(1, 1), QString(255, QLatin1Char('w')));
}

namespace {

// Labels in column 0, model names in row 0, values elsewhere: `models` model columns.
ImageGridCells filledTable(int models, int rows) {
    ImageGridCells cells;
    for (int r = 1; r < rows; ++r)
        cells.SetCell(0, r, QStringLiteral("label %1").arg(r));
    for (int c = 1; c <= models; ++c) {
        cells.SetCell(c, 0, QStringLiteral("M%1").arg(c));
        for (int r = 1; r < rows; ++r)
            cells.SetCell(c, r, QStringLiteral("%1.%2").arg(c).arg(r));
    }
    return cells;
}

} // namespace

TEST(ImageGridCellsTest, ClearValuesKeepsModelNamesAndLabels) {
    ImageGridCells cells = filledTable(4, 10);
    cells.ClearValues();
    EXPECT_EQ(cells.LastColumn(), 4);
    EXPECT_EQ(cells.LastRow(), 9);
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(cells.GetCell(c, 0), QStringLiteral("M%1").arg(c));
        for (int r = 1; r < 10; ++r)
            EXPECT_EQ(cells.GetCell(c, r), QString()) << c << "," << r;
    }
    for (int r = 1; r < 10; ++r)
        EXPECT_EQ(cells.GetCell(0, r), QStringLiteral("label %1").arg(r));
}

TEST(ImageGridCellsTest, ClearColumnsKeepsOnlyTheLabels) {
    ImageGridCells cells = filledTable(12, 10);
    cells.ClearColumns();
    EXPECT_EQ(cells.LastColumn(), 0);
    EXPECT_EQ(cells.LastRow(), 9);
    EXPECT_EQ(cells.GetCell(0, 9), QStringLiteral("label 9"));
    EXPECT_EQ(cells.GetCell(1, 0), QString());
    EXPECT_EQ(cells.GetCell(12, 5), QString());
    // The next data file's models start again at column 1.
    cells.SetCell(1, 0, QStringLiteral("new"));
    EXPECT_EQ(cells.LastColumn(), 1);
    EXPECT_EQ(cells.GetCell(1, 0), QStringLiteral("new"));
    EXPECT_EQ(cells.GetCell(1, 5), QString());
}
