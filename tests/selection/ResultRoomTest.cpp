// How a selection window shares its width: the result table's first model column comes first,
// the inputs take what they need, and the table scrolls in a strip of its own.
#include "WindowFixture.h"
#include "selection/ColumnShare.h"
#include "support/LanguagesAndUnits.h"
#include "units/UnitSets.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

TEST(ShareColumns, ResultFirstThenInputsThenTheRest) {
    struct Case {
        int width, commands, inputs, firstRoom;
        ColumnShare expected;
    };
    const Case cases[] = {
        // Room for all: the inputs get their need, the result the rest.
        {1200, 120, 400, 300, {120, 400, 680}},
        {820, 120, 400, 300, {120, 400, 300}},
        // Too narrow: the result keeps its first room, the inputs scroll.
        {700, 120, 400, 300, {120, 280, 300}},
        // Far too narrow: the inputs keep a column one can scroll.
        {400, 120, 400, 300, {120, InputScrollMinimum, 400 - 120 - InputScrollMinimum}},
        {100, 120, 400, 300, {100, 0, 0}},
    };
    for (const Case& c : cases) {
        const ColumnShare s = ShareColumns(c.width, c.commands, c.inputs, c.firstRoom);
        EXPECT_EQ(s.commands, c.expected.commands) << c.width;
        EXPECT_EQ(s.inputs, c.expected.inputs) << c.width;
        EXPECT_EQ(s.result, c.expected.result) << c.width;
    }
}

template <class Window> class ResultRoom : public kvtest::DemoWindowFixture<Window> {
protected:
    // The window as it stands maximised in the frame on a screen of `screen`.
    void showIn(QSize screen, const kvtest::LanguageAndUnits& setting) {
        auto& c = this->context;
        c.language = setting.language;
        setting.applyUnits(c.userUnits, c.paths.unitsFile);
        this->window.reset();
        Window& w = this->open(QStringLiteral("R404A"));
        // Menu, tool bars and the sub-window's frame take about 70 pixels of the height.
        w.resize(screen - QSize(4, 70));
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
