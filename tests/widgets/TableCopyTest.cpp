// Tables on the clipboard: the result grid's copy keys and the two forms a table is copied in.
#include "widgets/TableCopy.h"
#include "widgets/TImageGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The clipboard's text split into rows of cells.
TableRows clipboardRows() {
    TableRows rows;
    const QString text = QGuiApplication::clipboard()->text();
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        rows.append(line.split(u'\t'));
    return rows;
}

} // namespace

// Guards against a copy of the visible part only: models scrolled out of the grid's window are
// copied too, with their names in the header row.
TEST(TableCopy, CopyKeysOnTheGridCopyEveryModelWithTheRowCaptions) {
    TImageGrid grid;
    grid.SetRowCount(3);
    grid.SetCell(0, 1, QStringLiteral("Kälteleistung [kW]"));
    grid.SetCell(0, 2, QStringLiteral("Leistungsaufnahme [kW]"));
    for (int c = 1; c <= 5; ++c) {
        grid.SetCell(c, 0, QStringLiteral("KH-%1").arg(c));
        grid.SetCell(c, 1, QStringLiteral("%1,5").arg(10 * c));
        grid.SetCell(c, 2, QStringLiteral("%1,25").arg(c));
    }
    // A row beyond RowCount is not shown and not copied.
    grid.SetCell(1, 3, QStringLiteral("hidden"));
    grid.SetColCount(3);
    grid.SetFirstColumn(2);
    grid.resize(grid.sizeHint());
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(grid.hasFocus());
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);

    const TableRows expected = {{"", "KH-1", "KH-2", "KH-3", "KH-4", "KH-5"},
                                {"Kälteleistung [kW]", "10,5", "20,5", "30,5", "40,5", "50,5"},
                                {"Leistungsaufnahme [kW]", "1,25", "2,25", "3,25", "4,25", "5,25"}};
    EXPECT_EQ(clipboardRows(), expected);
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    EXPECT_TRUE(html.contains(QStringLiteral("<th>KH-5</th>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<td>Kälteleistung [kW]</td><td>10,5</td>")));
}

TEST(TableCopy, CellsCannotBreakTheRowsOrTheHtml) {
    const TableRows rows = {{"a\tb", "x<y & z"}, {"two\nlines", "\"q\""}};
    EXPECT_EQ(TabSeparatedText(rows), QStringLiteral("a b\tx<y & z\ntwo lines\t\"q\"\n"));
    const QString html = HtmlTable(rows);
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><th>a\tb</th><th>x&lt;y &amp; z</th></tr>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<td>&quot;q&quot;</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("charset=\"utf-8\"")));
}

// Guards against an item view's own copy, which takes the current cell only.
TEST(TableCopy, CopyKeysOnAnItemViewCopyTheWholeTable) {
    QTableWidget view(2, 2);
    view.setItem(0, 0, new QTableWidgetItem(QStringLiteral("cell")));
    view.setCurrentCell(0, 0);
    const TableRows table = {{"", "-10"}, {"Q [kW]", "4,2"}};
    CopyTableOnCopyKeys(&view, [&] { return table; });
    view.show();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardRows(), table);
}
