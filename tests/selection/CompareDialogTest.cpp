// The Compare command of the separating hood and condensing unit windows: the dialog of the
// chosen model for every refrigerant that has it, its sorting, copy and printout.
#include "WindowFixture.h"
#include "selection/RefrigerantComparison.h"
#include "selection/TCompareDlg.h"
#include "selection/TFormSV.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Drives the refrigerant comparison dialog through the window's own Compare button and checks its
// table, header sorting, clipboard text and PDF printout. The tests on CompareDialog first call
// openOnModel to put the window on a known design point, then compare, which installs the dialog
// callback, clicks the button and hands the opened dialog to a lambda. Whatever a test needs after
// the dialog is gone is copied out inside that lambda, and the two printing tests then read the
// PDF at target. The screw compressor window is only checked for having the button hidden and
// disabled.
constexpr auto kModel = "2KH3-5.2";

class CompareDialog : public kvtest::DemoWindowFixture<TFormTHV> {
protected:
    void SetUp() override {
        DemoWindowFixture::SetUp();
        // the comparison reads the refrigerant list, GWP file and library of the program folder
        context.paths.programFolder = kvtest::demoProgramFolder();
        // With no printer reported, printing is expected to ask for a file. compare answers that
        // file dialog with target, so the outcome does not depend on the printers of the machine.
        context.printersInstalled = [] { return false; };
        target = QString::fromStdString(dir.file("Vergleich.pdf").string());
    }
    // Opens the window on kModel for R404A at t0 -12,5 °C, typed with the window's comma.
    void openOnModel() {
        open(QStringLiteral("R404A"));
        window->rgSelect->click(1);
        choose(window->cbCompressor, window->cbCompressor->findText(kModel));
        type(window->edt0, QStringLiteral("-12,5"));
        window->Calculate();
        // findText gives -1 for a model the list does not hold; this comparison catches that, as
        // well as inputs the window refused.
        ASSERT_EQ(window->SelectedModelName(), kModel);
    }
    // Runs `inDialog` on the dialog the Compare button opens; false when none opened.
    bool compare(const std::function<void(TCompareDlg&)>& inDialog) {
        bool opened = false;
        // Printing from inside inDialog opens a file dialog, which comes back through this same
        // callback while the outer call is still running. The lambda holds opened and inDialog by
        // reference, so it serves only dialogs opened during the click below. It returns int, so
        // ASSERT macros cannot stand here; they belong in inDialog, which returns void.
        context.runDialog = [&](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                files->selectFile(target);
                return int(QDialog::Accepted);
            }
            auto* compareDialog = qobject_cast<TCompareDlg*>(&dialog);
            if (!compareDialog)
                return int(QDialog::Rejected);
            opened = true;
            // The dialog is shown, not executed, so the test keeps control while the widgets get
            // the real geometry that the header clicks and the width check need.
            compareDialog->show();
            inDialog(*compareDialog);
            return int(QDialog::Rejected);
        };
        window->sbCompare->click();
        return opened;
    }
    // Reads the cells in their present row order, so a call after a sort gives the sorted column.
    // Each cell must hold an item, because the pointer is used unchecked.
    static QStringList column(const QTableWidget& table, int c) {
        QStringList cells;
        for (int r = 0; r < table.rowCount(); ++r)
            cells << table.item(r, c)->text();
        return cells;
    }
    // Path of the PDF in the fixture's own folder: compare selects it in the file dialog and the
    // printing tests read it back.
    QString target;
};

} // namespace

TEST_F(CompareDialog, ShowsTheComparisonOfTheWindowsModelAndConditions) {
    openOnModel();
    ASSERT_FALSE(window->sbCompare->isHidden());
    ASSERT_TRUE(window->sbCompare->isEnabled());
    EXPECT_EQ(window->sbCompare->text(), QStringLiteral("Vergleich"));

    // the same request as the command line makes it, with a point
    SelectionRequest request;
    request.Folder = kvtest::demoProgramFolder();
    request.Lang = Language::German();
    request.Inputs = window->CurrentInputs();
    request.Inputs.EvaporatingTemperature = QStringLiteral("-12.5");
    request.FrequencyGiven = true;
    request.Model = kModel;
    const Comparison expected = CompareRefrigerants(request, {}, kvtest::fluids());
    ASSERT_EQ(expected.Status, 0) << expected.Errors.join('|').toStdString();
    // Too few rows would let the row loop below pass with little or nothing compared.
    ASSERT_GE(expected.Rows.size(), 3);

    const bool opened = compare([&](TCompareDlg& dialog) {
        EXPECT_TRUE(dialog.windowTitle().contains(kModel));
        const QTableWidget& table = *dialog.Table;
        ASSERT_EQ(table.rowCount(), expected.Rows.size());
        // Column 0 holds the refrigerant, so value v stands in column v + 1, while Labels counts
        // from the refrigerant and is indexed by the table column itself.
        ASSERT_EQ(table.columnCount(), kComparedValueCount + 1);
        // the headers on short lines, words and units whole
        for (int c = 0; c < table.columnCount(); ++c)
            EXPECT_EQ(table.horizontalHeaderItem(c)->text().replace('\n', ' '), expected.Labels[c]);
        // The loop above turns line breaks into blanks and would accept a break anywhere; this
        // line pins it between the word and the unit.
        EXPECT_EQ(table.horizontalHeaderItem(1)->text(), QStringLiteral("Kälteleistung\n[kW]"));
        // the design point the rows share, as the window shows it, above the table
        EXPECT_TRUE(dialog.Conditions->isVisibleTo(&dialog));
        // No-break spaces become plain blanks on a copy of the text, so the expected string can be
        // typed normally. Only the start is compared, since further conditions may follow.
        EXPECT_TRUE(dialog.Conditions->text()
                        .replace(QChar(0x00A0), ' ')
                        .startsWith(QStringLiteral("Verdampfungstemperatur: -12,5 °C")))
            << dialog.Conditions->text().toStdString();
        // the dialog stays on the screen however wide the table is
        EXPECT_LE(dialog.width(), dialog.screen()->availableGeometry().width());
        // No header has been clicked yet, so table row r must be row r of the comparison. The
        // expected texts carry a point and the table a comma: "2.862" has to show as "2,862".
        for (int r = 0; r < table.rowCount(); ++r) {
            const ComparisonRow& row = expected.Rows[r];
            EXPECT_EQ(table.item(r, 0)->text(), row.Refrigerant);
            for (int v = 0; v < kComparedValueCount; ++v)
                EXPECT_EQ(table.item(r, v + 1)->text(), QString(row.Texts[v]).replace('.', ','))
                    << row.Refrigerant.toStdString() << " " << v;
        }
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(CompareDialog, SortsByTheClickedColumnAndCopiesTheSortedTable) {
    openOnModel();
    const bool opened = compare([&](TCompareDlg& dialog) {
        QTableWidget& table = *dialog.Table;
        // The order on opening, kept to prove later that the rows moved.
        const QStringList before = column(table, 0);
        // a click on the GWP header, ascending, then again, descending
        const int gwp = static_cast<int>(ComparedValue::Gwp) + 1;
        QHeaderView* header = table.horizontalHeader();
        // The middle of the section in viewport coordinates, away from the edges where a press
        // would resize the column. A section that starts at 300 and is 80 wide is clicked at 340.
        const QPoint at(header->sectionViewportPosition(gwp) + header->sectionSize(gwp) / 2,
                        header->height() / 2);
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
            ASSERT_EQ(header->sortIndicatorSection(), gwp);
            EXPECT_EQ(header->sortIndicatorOrder(), order);
            QList<double> values;
            for (const QString& text : column(table, gwp))
                values << text.toDouble();
            // Neighbours may be equal, because two refrigerants can share a GWP.
            for (int r = 1; r < values.size(); ++r)
                EXPECT_TRUE(order == Qt::AscendingOrder ? values[r - 1] <= values[r]
                                                        : values[r - 1] >= values[r]);
        }
        // The names must travel with their values; a sort that moved only the GWP cells would
        // leave column 0 as it was.
        EXPECT_NE(column(table, 0), before);

        // Emptied first, so that text left from earlier cannot pass for the copy.
        QApplication::clipboard()->clear();
        table.setFocus();
        QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        // One header line and one line per row. A header copied with its display break, as in
        // "Kälteleistung\n[kW]", would add a line and fail here.
        ASSERT_EQ(lines.size(), table.rowCount() + 1);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Kältemittel\t")));
        for (int r = 0; r < table.rowCount(); ++r) {
            const QStringList cells = lines[r + 1].split('\t');
            ASSERT_EQ(cells.size(), table.columnCount());
            EXPECT_EQ(cells[0], table.item(r, 0)->text());
            EXPECT_EQ(cells[gwp], table.item(r, gwp)->text());
        }
    });
    EXPECT_TRUE(opened);
}

TEST_F(CompareDialog, PrintsTheRefrigerantsAndTheirValues) {
    openOnModel();
    QStringList names, capacities;
    const bool opened = compare([&](TCompareDlg& dialog) {
        names = column(*dialog.Table, 0);
        capacities = column(*dialog.Table, 1);
        // The click runs the whole printout before it returns, with the file dialog answered by
        // the callback in compare.
        dialog.sbPrint->click();
    });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join('|').toStdString();
    const QString printed = kvtest::pdfLayoutText(target);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_TRUE(printed.contains(QStringLiteral("Kältemittelvergleich"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(kModel));
    // the design point, each condition on a line of its own before the table
    const QStringList lines = printed.split('\n');
    const auto at = [&](const QString& start) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].trimmed().startsWith(start))
                return i;
        // The cast gives both returns of the lambda the same type, which its deduced return type
        // requires.
        return qsizetype(-1);
    };
    const qsizetype t0 = at(QStringLiteral("Verdampfungstemperatur"));
    ASSERT_GE(t0, 0) << printed.toStdString();
    // Ending with the value shows that no second condition shares the line.
    EXPECT_TRUE(lines[t0].simplified().endsWith(QStringLiteral("-12,5 °C")))
        << lines[t0].toStdString();
    // The blank after the word keeps the title "Kältemittelvergleich" from being taken for the
    // table's heading. A missing heading gives -1, which fails too, as t0 is at least 0.
    EXPECT_LT(t0, at(QStringLiteral("Kältemittel ")));
    for (int r = 0; r < names.size(); ++r) {
        EXPECT_TRUE(printed.contains(names[r])) << names[r].toStdString();
        EXPECT_TRUE(printed.contains(capacities[r])) << capacities[r].toStdString();
    }
}

// Long labels take two lines in the label column instead of running into the values, which
// stand beside the last line, the unit.
TEST_F(CompareDialog, PrintsLongLabelsOnLinesOfTheirOwn) {
    // Set before the window opens, so that window, dialog and printout are all made in French.
    context.language = Language::French();
    openOnModel();
    QString firstCo2e;
    const bool opened = compare([&](TCompareDlg& dialog) {
        firstCo2e = dialog.Table->item(0, static_cast<int>(ComparedValue::Co2ePerKg) + 1)->text();
        dialog.sbPrint->click();
    });
    ASSERT_TRUE(opened);
    const QStringList lines = kvtest::pdfLayoutText(target).split('\n');
    const auto lineWith = [&](const QString& text) {
        for (const QString& line : lines)
            if (line.contains(text))
                return line.simplified();
        return QString();
    };
    const QString name = lineWith(QStringLiteral("Équivalent CO"));
    ASSERT_FALSE(name.isEmpty()) << lines.join('\n').toStdString();
    // The first line of the label may hold neither the unit nor a value; either would mean that
    // the label was not broken or ran into the values.
    EXPECT_FALSE(name.contains(QStringLiteral("CO₂e/kg"))) << name.toStdString();
    EXPECT_FALSE(name.contains(firstCo2e)) << name.toStdString();
    // Only the end of the unit is looked for, so the search does not depend on how the subscript
    // before it comes out of the PDF.
    const QString unit = lineWith(QStringLiteral("e/kg]"));
    // The blank in front makes the value start a word: "12" would not be found inside "312".
    EXPECT_TRUE(unit.contains(QStringLiteral(" ") + firstCo2e)) << unit.toStdString();
}

class ScrewWindowCompare : public kvtest::DemoWindowFixture<TFormSV> {};

TEST_F(ScrewWindowCompare, HasNoCompareButton) {
    open(QStringLiteral("R134a"));
    // isHidden tells whether the button itself was hidden, whereas isVisible would also be false
    // merely because the window is not on the screen.
    EXPECT_TRUE(window->sbCompare->isHidden());
    EXPECT_FALSE(window->sbCompare->isEnabled());
}
