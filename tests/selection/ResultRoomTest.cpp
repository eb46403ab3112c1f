// How a selection window shares its width: the result table's first model column comes first,
// the inputs take what they need, and the table scrolls in a strip of its own.
#include "WindowFixture.h"
#include "selection/ColumnShare.h"
#include "support/LanguagesAndUnits.h"
#include "units/UnitSets.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

TEST(ShareColumns, ResultFirstThenInputsThenTheLabels) {
    struct Case {
        int width;
        ColumnShare expected;
    };
    // Commands 120, inputs need 400, labels 220 (cut to no less than 90), one model column
    // with the margins 80.
    const ColumnNeeds needs{120, 400, 220, 90, 80};
    const Case cases[] = {
        // Room for all: the inputs get their need, the result the rest.
        {1200, {120, 400, 680, 220}},
        {820, {120, 400, 300, 220}},
        // Too narrow: the result keeps its first room, the inputs scroll.
        {700, {120, 280, 300, 220}},
        {510, {120, InputScrollMinimum, 300, 220}},
        // Narrower: the inputs become a strip before a label is cut.
        {460, {120, InputStripMinimum, 300, 220}},
        // Narrower still: the labels are cut, the model column stays whole.
        {400, {120, InputStripMinimum, 240, 160}},
        // Far too narrow: the labels keep their minimum and the table scrolls.
        {300, {120, InputStripMinimum, 140, 90}},
        {100, {100, 0, 0, 90}},
    };
    for (const Case& c : cases) {
        const ColumnShare s = ShareColumns(c.width, needs);
        EXPECT_EQ(s.commands, c.expected.commands) << c.width;
        EXPECT_EQ(s.inputs, c.expected.inputs) << c.width;
        EXPECT_EQ(s.result, c.expected.result) << c.width;
        EXPECT_EQ(s.labels, c.expected.labels) << c.width;
    }
}

template <class Window> class ResultRoom : public kvtest::DemoWindowFixture<Window> {
protected:
    // The window as it stands maximised in the frame on a screen of `screen`.
    void showIn(QSize screen, const kvtest::LanguageAndUnits& setting) {
        // Menu, tool bars and the sub-window's frame take about 70 pixels of the height.
        showSized(screen - QSize(4, 70), setting);
    }
    void showSized(QSize size, const kvtest::LanguageAndUnits& setting) {
        auto& c = this->context;
        c.language = setting.language;
        setting.applyUnits(c.userUnits, c.paths.unitsFile);
        this->window.reset();
        Window& w = this->open(QStringLiteral("R404A"));
        w.resize(size);
        w.show();
        QApplication::processEvents();
    }
    // Guards against the result table shrinking to a sliver beside inputs that keep their
    // full width: the row labels and one whole model column are in sight, the table's scroll
    // bar sits right under its last row, and the inputs leave no empty gap.
    void expectFirstRoom(const std::string& trace) {
        Window& w = *this->window;
        TImageGrid* table = w.grid;
        ASSERT_GT(table->LastColumn(), 0) << trace;
        QWidget* viewport = table->parentWidget();
        auto* strip = qobject_cast<QScrollArea*>(viewport->parentWidget());
        ASSERT_NE(strip, nullptr) << trace;
        const int firstRoom = table->ColWidth(0) + table->ColWidth(1);
        const QPoint left = viewport->mapTo(&w, QPoint(0, 0));
        const int visibleRight = std::min(left.x() + viewport->width(), w.width());
        EXPECT_GE(visibleRight - left.x(), firstRoom) << trace;
        EXPECT_EQ(table->pos().x(), 0) << trace;
        const QScrollBar* bar = strip->horizontalScrollBar();
        if (bar->isVisible()) {
            EXPECT_EQ(bar->mapTo(strip, QPoint(0, 0)).y(), viewport->geometry().bottom() + 1)
                << trace;
        }
        EXPECT_GE(viewport->height(), table->TableHeight()) << trace;
        EXPECT_LE(w.splitter->sizes().at(1), w.edt0->parentWidget()->sizeHint().width() + 20)
            << trace;
    }
    // Guards against a window tiled three side by side on a 1366 pixel screen showing nothing of
    // the result but clipped row labels: the model column is whole beside the labels, and a label
    // cut short keeps its unit.
    void expectNarrowWindowsReadable() {
        for (const kvtest::LanguageAndUnits& setting : kvtest::kLanguagesAndUnits) {
            this->showSized(QSize(392, 680), setting);
            this->expectFirstRoom(setting.name());
            const TImageGrid& table = *this->window->grid;
            EXPECT_GE(table.ColWidth(0), 2 * table.MinimumColWidth()) << setting.name();
            for (int row = 1; row <= table.LastRow() && row < table.RowCount(); ++row) {
                const QString label = table.GetCell(0, row);
                const QString shown = table.ShownLabel(row);
                if (label.endsWith(u']')) {
                    EXPECT_TRUE(shown.endsWith(label.mid(label.lastIndexOf(u'['))))
                        << setting.name() << " " << shown.toStdString();
                }
            }
        }
    }
};

using HoodRoom = ResultRoom<TFormTHV>;
using ScrewRoom = ResultRoom<TFormSV>;
using UnitRoom = ResultRoom<TFormVflS>;

TEST_F(HoodRoom, FirstModelColumnInSightOnEveryScreen) {
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768)}) {
        for (const kvtest::LanguageAndUnits& setting : kvtest::kLanguagesAndUnits) {
            showIn(screen, setting);
            expectFirstRoom(setting.name() + " " + std::to_string(screen.width()));
        }
    }
}

TEST_F(ScrewRoom, FirstModelColumnInSightAt800x600) {
    for (const kvtest::LanguageAndUnits& setting : kvtest::kLanguagesAndUnits) {
        showIn(QSize(800, 600), setting);
        expectFirstRoom(setting.name());
    }
}

TEST_F(UnitRoom, FirstModelColumnInSightAt800x600) {
    for (const kvtest::LanguageAndUnits& setting : kvtest::kLanguagesAndUnits) {
        showIn(QSize(800, 600), setting);
        expectFirstRoom(setting.name());
    }
}

TEST_F(HoodRoom, ModelColumnBesideTheLabelsInATiledWindow) {
    expectNarrowWindowsReadable();
}

TEST_F(ScrewRoom, ModelColumnBesideTheLabelsInATiledWindow) {
    expectNarrowWindowsReadable();
}

TEST_F(UnitRoom, ModelColumnBesideTheLabelsInATiledWindow) {
    expectNarrowWindowsReadable();
}

// A label cut short shows its whole text when the pointer rests on it.
TEST_F(HoodRoom, CutLabelShowsWholeInAToolTip) {
    showSized(QSize(392, 680), kvtest::kLanguagesAndUnits[0]);
    TImageGrid& table = *this->window->grid;
    int cut = -1;
    for (int row = 1; row <= table.LastRow() && cut < 0; ++row)
        if (table.ShownLabel(row) != table.GetCell(0, row))
            cut = row;
    ASSERT_GT(cut, 0);
    const QPoint at(table.ColWidth(0) / 2, table.RowHeight(0) * cut + 2);
    QHelpEvent help(QEvent::ToolTip, at, table.mapToGlobal(at));
    QApplication::sendEvent(&table, &help);
    EXPECT_EQ(QToolTip::text(), table.GetCell(0, cut));
}

// Column widths, and the strip that shows them, follow the language back to German.
TEST_F(HoodRoom, ColumnWidthsFollowTheLanguageBack) {
    showIn(QSize(1366, 768), kvtest::kLanguagesAndUnits[0]);
    const int german = this->window->grid->TableWidth();
    const int stripGerman = this->window->grid->parentWidget()->parentWidget()->sizeHint().width();
    for (const Language language : {Language::French(), Language::English(), Language::German()}) {
        this->context.language = language;
        this->window->ApplyTexts();
        QApplication::processEvents();
    }
    EXPECT_EQ(this->window->grid->TableWidth(), german);
    EXPECT_EQ(this->window->grid->width(), german);
    EXPECT_EQ(this->window->grid->parentWidget()->parentWidget()->sizeHint().width(), stripGerman);
}

} // namespace
