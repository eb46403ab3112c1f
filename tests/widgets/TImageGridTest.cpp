#include "widgets/TImageGrid.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace {

// A result table as a compressor window fills it: row labels, `models` model columns with
// their names in row 0 and values below.
void fill(TImageGrid& grid, int models, int rows = 10) {
    grid.SetRowCount(rows);
    for (int r = 1; r < rows; ++r)
        grid.SetCell(0, r, QStringLiteral("Row %1 [kW]").arg(r));
    for (int c = 1; c <= models; ++c) {
        grid.SetCell(c, 0, QStringLiteral("M%1").arg(c));
        for (int r = 1; r < rows; ++r)
            grid.SetCell(c, r, QStringLiteral("%1").arg(c * 1.25 + r));
    }
}

} // namespace

TEST(TImageGridTest, Defaults) {
    TImageGrid grid;
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.FirstColumn(), 1);
    EXPECT_EQ(grid.MarkedColumn(), -1);
    EXPECT_EQ(grid.LastRow(), -1);
    EXPECT_EQ(grid.LastColumn(), -1);
    EXPECT_EQ(grid.MarkColor(), QColor(Qt::red));
    EXPECT_EQ(grid.TextColor(), QColor(Qt::black));
    EXPECT_EQ(grid.LabelTextColor(), QColor(Qt::black));
    EXPECT_EQ(grid.BackgroundColor(), QColor(Qt::white));
    EXPECT_EQ(grid.HeaderRowColor(), QColor(Qt::white));
    EXPECT_EQ(grid.LabelColumnColor(), QColor(Qt::white));
    EXPECT_EQ(grid.LineColor(), QColor(128, 128, 128));
    EXPECT_EQ(grid.SeparatorColor(), QColor(0, 0, 128));
    EXPECT_EQ(grid.LineWidth(), 1);
    EXPECT_EQ(grid.SeparatorWidth(), 2);
    EXPECT_TRUE(grid.VertLines());
    EXPECT_FALSE(grid.HorzLines());
    EXPECT_EQ(grid.GridFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(grid.GridFontSize(), 10);
    EXPECT_EQ(grid.CellPadding(), 4);
    // Clicked, it takes the focus for the copy keys; Tab passes it by.
    EXPECT_EQ(grid.focusPolicy(), Qt::ClickFocus);
    // The maker's colour values are stored blue, green, red.
    EXPECT_EQ(TImageGrid::colorFromBgr(0xDEBAB1), QColor(177, 186, 222));
    EXPECT_EQ(TImageGrid::colorFromBgr(0x008000), QColor(0, 128, 0));
}

TEST(TImageGridTest, CountSettersClampOrIgnore) {
    const struct {
        int set;
        int rows;
        int cols;
    } cases[] = {
        {0, 1, 1},       {-4, 1, 1},      {7, 7, 7},         {255, 255, 255},
        {256, 256, 255}, {300, 300, 255}, {1000, 1000, 255}, {1001, 1000, 255},
    };
    TImageGrid grid;
    for (const auto& c : cases) {
        grid.SetRowCount(c.set);
        grid.SetColCount(c.set);
        EXPECT_EQ(grid.RowCount(), c.rows) << "set " << c.set;
        EXPECT_EQ(grid.ColCount(), c.cols) << "set " << c.set;
    }
}

TEST(TImageGridTest, FirstAndMarkedColumnStayInRange) {
    TImageGrid grid;
    grid.SetFirstColumn(5);
    EXPECT_EQ(grid.FirstColumn(), 1) << "empty store";
    fill(grid, 4);
    grid.SetFirstColumn(9);
    EXPECT_EQ(grid.FirstColumn(), 4);
    grid.SetFirstColumn(3);
    EXPECT_EQ(grid.FirstColumn(), 3);
    grid.SetFirstColumn(0);
    EXPECT_EQ(grid.FirstColumn(), 1);

    grid.SetMarkedColumn(-7);
    EXPECT_EQ(grid.MarkedColumn(), -1);
    grid.SetMarkedColumn(500);
    EXPECT_EQ(grid.MarkedColumn(), 500);

    grid.SetLineWidth(-3);
    grid.SetSeparatorWidth(-1);
    EXPECT_EQ(grid.LineWidth(), 0);
    EXPECT_EQ(grid.SeparatorWidth(), 0);
}

TEST(TImageGridTest, ClearColumnsKeepsLabelsAndShowsTwoColumns) {
    TImageGrid grid;
    fill(grid, 12);
    grid.SetColCount(6);
    grid.ClearColumns();
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.LastColumn(), 0);
    EXPECT_EQ(grid.GetCell(0, 3), QStringLiteral("Row 3 [kW]"));
    EXPECT_EQ(grid.GetCell(1, 0), QString());
    EXPECT_GT(grid.ColWidth(0), 0);
    EXPECT_EQ(grid.ColWidth(1), 0);
}

// A grid without data has no width at all; the first label gives the label column its width.
TEST(TImageGridTest, EmptyGridHasNoWidth) {
    TImageGrid grid;
    EXPECT_EQ(grid.TableWidth(), 0);
    for (int d = 0; d < grid.ColCount(); ++d)
        EXPECT_EQ(grid.ColWidth(d), 0) << d;
    grid.SetCell(0, 2, QStringLiteral("Kälteleistung [kW]"));
    EXPECT_GT(grid.ColWidth(0), 0);
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_EQ(grid.TableWidth(), grid.ColWidth(0));
}

TEST(TImageGridTest, RowsAreOfEqualHeightAndFollowTheFont) {
    TImageGrid grid;
    fill(grid, 2);
    const int height = grid.RowHeight(0);
    EXPECT_GT(height, 4);
    for (int r = 1; r < grid.RowCount(); ++r)
        EXPECT_EQ(grid.RowHeight(r), height) << r;
    EXPECT_EQ(grid.RowHeight(-1), 0);
    EXPECT_EQ(grid.RowHeight(grid.RowCount()), 0);
    EXPECT_EQ(grid.TableHeight(), height * grid.RowCount());

    grid.SetGridFontSize(20);
    EXPECT_GT(grid.RowHeight(0), height + 4);
}

TEST(TImageGridTest, ColumnsAreAsWideAsTheirWidestText) {
    TImageGrid grid;
    grid.SetRowCount(3);
    grid.SetColCount(7);
    grid.SetCell(0, 1, QStringLiteral("Capacity [kW]"));
    // Short texts: every column gets the minimum width, whatever the text.
    grid.SetCell(1, 0, QStringLiteral("A"));
    grid.SetCell(1, 1, QStringLiteral("-"));
    grid.SetCell(2, 0, QStringLiteral("B"));
    grid.SetCell(2, 1, QStringLiteral("1"));
    // A long model name, a long value, the same long text as a value and as a (bold) name.
    grid.SetCell(3, 0, QStringLiteral("KH-2400-Y-EXTRA"));
    grid.SetCell(3, 1, QStringLiteral("1"));
    grid.SetCell(4, 0, QStringLiteral("A"));
    grid.SetCell(4, 2, QStringLiteral("123456.789012"));
    grid.SetCell(5, 0, QStringLiteral("WWWWWWWWWW"));
    grid.SetCell(5, 1, QStringLiteral("1"));
    grid.SetCell(6, 0, QStringLiteral("A"));
    grid.SetCell(6, 1, QStringLiteral("WWWWWWWWWW"));

    const int minimum = grid.ColWidth(1);
    EXPECT_GT(minimum, 2 * grid.CellPadding());
    EXPECT_EQ(grid.ColWidth(2), minimum);
    EXPECT_GT(grid.ColWidth(3), minimum) << "a long model name widens its column";
    EXPECT_GT(grid.ColWidth(4), minimum) << "a long value widens its column";
    // Model names are measured bold, values regular, each with the font the table uses (widths
    // depend on the fonts a machine has, so they are measured here, never assumed).
    QFont font(grid.GridFontName());
    font.setPixelSize(std::max(1, qRound(grid.GridFontSize() * grid.logicalDpiY() / 72.0)));
    const int regularW = QFontMetrics(font).horizontalAdvance(QStringLiteral("WWWWWWWWWW"));
    font.setBold(true);
    const int boldW = QFontMetrics(font).horizontalAdvance(QStringLiteral("WWWWWWWWWW"));
    EXPECT_EQ(grid.ColWidth(5), std::max(minimum, boldW + 2 * grid.CellPadding()));
    EXPECT_EQ(grid.ColWidth(6), std::max(minimum, regularW + 2 * grid.CellPadding()));

    // The padding is added on both sides of every column.
    std::vector<int> widths;
    for (int d = 0; d < grid.ColCount(); ++d)
        widths.push_back(grid.ColWidth(d));
    grid.SetCellPadding(10);
    for (int d = 0; d < grid.ColCount(); ++d)
        EXPECT_EQ(grid.ColWidth(d), widths[d] + 12) << d;

    int sum = 0;
    for (int d = 0; d < grid.ColCount(); ++d)
        sum += grid.ColWidth(d);
    EXPECT_EQ(grid.TableWidth(), sum);
    EXPECT_EQ(grid.ColWidth(-1), 0);
    EXPECT_EQ(grid.ColWidth(grid.ColCount()), 0);
}

TEST(TImageGridTest, FirstColumnChoosesTheModelsShown) {
    TImageGrid grid;
    fill(grid, 4);
    grid.SetCell(4, 0, QStringLiteral("A much longer model name"));
    grid.SetColCount(3);
    grid.SetFirstColumn(3);
    // Display columns: labels, model 3, model 4.
    const int model4 = grid.ColWidth(2);
    grid.SetFirstColumn(4);
    EXPECT_EQ(grid.ColWidth(1), model4);
    EXPECT_EQ(grid.ColWidth(2), 0) << "no fifth model";

    TImageGrid three;
    fill(three, 3);
    three.SetColCount(3);
    three.SetFirstColumn(3);
    EXPECT_GT(three.ColWidth(1), 0);
    EXPECT_EQ(three.ColWidth(2), 0);
    EXPECT_EQ(three.TableWidth(), three.ColWidth(0) + three.ColWidth(1));
}
