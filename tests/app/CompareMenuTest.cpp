// File/Compare of the main window on the demonstration catalogue: the item in the three
// languages, enabled only while the active window can compare, and the dialog it opens is the
// one the window's Compare button opens.
#include "app/TMainForm.h"
#include "selection/FamilyWindows.h"
#include "selection/RadioGroup.h"
#include "selection/SelectionEngine.h"
#include "selection/TCompareDlg.h"
#include "selection/TFormSV.h"
#include "selection/TFormTHV.h"
#include "selection/TFormVflS.h"
#include "support/DemoCatalogue.h"
#include "support/MessageRecorder.h"
#include "support/TempDir.h"
#include "texts/Language.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace fs = std::filesystem;

class CompareMenuTest : public ::testing::Test {
protected:
    CompareMenuTest() { kvtest::makeDemoProgramFolder(program.path()); }

    std::unique_ptr<TMainForm> start() {
        MainFormOptions o;
        o.programFolder = QString::fromStdString(program.str()) + '/';
        o.messages = &messages;
        o.screen = QRect(0, 0, 1280, 1024);
        o.createSelectionWindow = CreateFamilyWindow;
        auto frame = std::make_unique<TMainForm>(std::move(o));
        frame->FormActivate();
        // the windows' dialogs, the comparison among them, run through the context
        frame->context().runDialog = [this](QDialog& dialog) {
            if (auto* compare = qobject_cast<TCompareDlg*>(&dialog)) {
                ++comparisons;
                shownTitle = compare->windowTitle();
                shownRows = compare->Rows();
            }
            return int(QDialog::Rejected);
        };
        return frame;
    }
    // Whether the item is enabled when the user opens the File menu.
    static bool offered(TMainForm& frame) {
        emit frame.File1->aboutToShow();
        return frame.FileCompareItem->isEnabled();
    }
    static SelectionWindowBase& active(TMainForm& frame) {
        return dynamic_cast<SelectionWindowBase&>(*frame.activeSelectionWindow());
    }

    kvtest::TempDir program;
    kvtest::MessageRecorder messages;
    int comparisons = 0;
    QString shownTitle;
    TableRows shownRows;
};

TEST_F(CompareMenuTest, FileMenuOffersItInEveryLanguage) {
    const auto frame = start();
    ASSERT_TRUE(frame->File1->actions().contains(frame->FileCompareItem));
    const std::pair<int, const char*> texts[] = {
        {1, "&Vergleich…"}, {2, "Co&mpare…"}, {3, "&Comparer…"}};
    for (const auto& [position, text] : texts) {
        frame->mnLanguage1Click(position);
        EXPECT_EQ(frame->FileCompareItem->text(), QString::fromUtf8(text));
    }
}

TEST_F(CompareMenuTest, EnabledOnlyWhileTheActiveWindowCanCompare) {
    const auto frame = start();
    EXPECT_FALSE(offered(*frame)); // no window
    frame->FileCompareItem->trigger();

    frame->Schraubenverdichter1->trigger();
    QMdiSubWindow* screw = frame->mdiArea()->activeSubWindow();
    EXPECT_FALSE(offered(*frame));

    frame->Trennhaubenverdichter1->trigger();
    SelectionWindowBase& hood = active(*frame);
    ASSERT_TRUE(hood.sbCompare->isEnabled());
    // enabled by the activation alone, before the menu opens
    EXPECT_TRUE(frame->FileCompareItem->isEnabled());
    EXPECT_TRUE(offered(*frame));

    // a refrigerant without models of the family leaves the window nothing to compare
    QString withoutModels;
    for (int i = 0; i < hood.cbRefrigerant->count() && withoutModels.isEmpty(); ++i) {
        hood.cbRefrigerant->setCurrentIndex(i);
        emit hood.cbRefrigerant->activated(i);
        if (hood.Engine().modelCount() == 0)
            withoutModels = hood.cbRefrigerant->currentText();
    }
    ASSERT_FALSE(withoutModels.isEmpty());
    EXPECT_FALSE(hood.sbCompare->isEnabled());
    EXPECT_FALSE(offered(*frame)) << withoutModels.toStdString();

    frame->Verfluessigungssatz1->trigger();
    ASSERT_TRUE(active(*frame).sbCompare->isEnabled());
    EXPECT_TRUE(offered(*frame));

    frame->mdiArea()->setActiveSubWindow(screw);
    EXPECT_FALSE(frame->FileCompareItem->isEnabled());
    EXPECT_FALSE(offered(*frame));
    frame->FileCompareItem->trigger();
    EXPECT_EQ(comparisons, 0);
}

// The item runs the window's own command: the same dialog as its button, on the window's model.
TEST_F(CompareMenuTest, OpensTheComparisonOfTheActiveWindowsModel) {
    const auto frame = start();
    for (QAction* family : {frame->Trennhaubenverdichter1, frame->Verfluessigungssatz1}) {
        family->trigger();
        SelectionWindowBase& window = active(*frame);
        SCOPED_TRACE(window.windowTitle().toStdString());
        // a model of its own choice, not the first of the list
        window.rgSelect->click(1);
        const int last = window.cbCompressor->count() - 1;
        ASSERT_GT(last, 0);
        window.cbCompressor->setCurrentIndex(last);
        emit window.cbCompressor->activated(last);
        window.Calculate();
        const QString model = window.SelectedModelName();
        ASSERT_EQ(model, window.cbCompressor->itemText(last));
        ASSERT_TRUE(offered(*frame));

        comparisons = 0;
        window.sbCompare->click();
        ASSERT_EQ(comparisons, 1);
        const TableRows fromButton = shownRows;
        shownRows.clear();

        frame->FileCompareItem->trigger();
        ASSERT_EQ(comparisons, 2);
        EXPECT_TRUE(shownTitle.endsWith(model)) << shownTitle.toStdString();
        ASSERT_GE(shownRows.size(), 3); // the header and at least two refrigerants
        EXPECT_EQ(shownRows, fromButton);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
