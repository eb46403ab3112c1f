// Ctrl+C on the result table of a selection window: the whole table reaches the clipboard as
// rows a spreadsheet pastes into cells.
#include "WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

template <class Window> class ResultCopy : public kvtest::DemoWindowFixture<Window> {};
using Windows = ::testing::Types<TFormTHV, TFormSV, TFormVflS>;
TYPED_TEST_SUITE(ResultCopy, Windows);

} // namespace

// Guards against a result table that copied nothing (it took no focus and had no copy keys):
// the header row holds every model's name, scrolled out of sight or not, and every row starts
// with its caption and unit.
TYPED_TEST(ResultCopy, CtrlCCopiesTheModelNamesAndValuesAsTabSeparatedRows) {
    auto& w = this->open(QStringLiteral("R404A"));
    w.resize(900, 700);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    TImageGrid* table = w.grid;
    const int models = w.cbCompressor->count();
    ASSERT_GT(models, table->ColCount()); // some models are out of sight
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(table->hasFocus());
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);

    QList<QStringList> rows;
    for (const QString& line :
         QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts))
        rows.append(line.split(u'\t'));
    ASSERT_EQ(rows.size(), table->RowCount());
    QStringList names;
    for (int i = 0; i < models; ++i)
        names.append(w.cbCompressor->itemText(i));
    EXPECT_EQ(rows[0].mid(1), names);
    int numericRows = 0;
    for (int r = 1; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), models + 1) << r;
        EXPECT_EQ(rows[r][0], table->GetCell(0, r));
        if (!rows[r][0].contains(u'['))
            continue;
        ++numericRows;
        // Values as the table shows them, each a number in the window's decimal notation.
        for (int c = 1; c <= models; ++c) {
            EXPECT_EQ(rows[r][c], table->GetCell(c, r)) << r << "," << c;
        }
        EXPECT_FALSE(std::isnan(this->number(models, r))) << rows[r][0].toStdString();
    }
    EXPECT_GE(numericRows, 5);
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    EXPECT_TRUE(html.contains(QStringLiteral("<th>%1</th>").arg(names.last().toHtmlEscaped())));
}
