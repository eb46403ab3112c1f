#pragma once

#include "printing/LetterheadData.h"
#include "printing/PrintDialogData.h"
#include "selection/SelectionSnapshot.h"

#include <QString>
#include <QStringList>

#include <vector>

class PrintJob;
class TSimplePrint;

// The printout of a selection window: the design conditions and the result of the selected
// model (or of the model shown and the selected one), the capacity deviation, the compound set,
// the message lines and a condensing unit's balance warning. It reads only the snapshot, so the
// windows of every product family and the command line print alike.
class SelectionPrintout {
public:
    // One line of a table: caption cells printed bold, value cells regular, both on the same
    // line (an empty text leaves its cell empty).
    struct Row {
        QStringList captions;
        QStringList values;
    };
    struct Table {
        std::vector<double> tabs; // the stated stops in mm, one more than cells
        std::vector<bool> rightAligned;
        std::vector<Row> rows;
    };

    explicit SelectionPrintout(const SelectionSnapshot& snapshot);

    // Prints the whole printout as one section of an open job, with the document layout of the
    // dialog's data (sender lines, customer block). False when the job failed.
    bool Print(PrintJob& job, LetterheadData letterhead, const PrintDialogData& data) const;

    void PrintDesignConditions(TSimplePrint& print) const;
    void PrintSelectionResult(TSimplePrint& print) const;

    // The bold line above the design conditions: product and selected model.
    QString ProductLine() const;
    QString DesignHeading() const;
    // The four (condensing units) or five lines of the design conditions.
    Table DesignTable() const;
    // The selection heading, one line per result row, the capacity deviation and the compound
    // set.
    Table ResultTable() const;
    // The lines printed after the result: message lines, then a balance warning that is not
    // among them.
    QStringList TrailingLines() const;
    // Whether two model columns are printed.
    bool TwoModels() const;
    // The name of the print job ("Separating Hood Compressor KV 4-25.2Y").
    QString DocumentName() const;

    // The largest font height (mm) at or below the body's 4.2 mm at which both tables fit the
    // printable width with their cells apart.
    double BodyFontHeight(const TSimplePrint& print) const;

private:
    const SnapshotColumn& firstColumn() const;
    const SnapshotColumn* secondColumn() const;
    QString shownCaption(int index) const;
    QString shownText(int index) const;
    QString shownUnit(int index) const;
    QString deviation(const SnapshotColumn& column) const;
    QString plain(int number) const;
    // The stops of a table for a font height, and whether its texts must be cut to fit.
    struct Layout {
        std::vector<double> tabs;
        std::vector<double> widths;
        bool cut = false;
    };
    Layout layout(const TSimplePrint& print, const Table& table, double fontHeight) const;
    // Rows [first, first + count) of a table: captions bold, values regular on the same line.
    void printRows(TSimplePrint& print, const Table& table, const Layout& layout, std::size_t first,
                   std::size_t count, double fontHeight) const;
    static void keepTogether(TSimplePrint& print, int lines);

    const SelectionSnapshot& m_snapshot;
};

// Prints the selection into a PDF file (replaced only when the whole printout was written).
// False with the reason in `error`, in the letterhead's language.
bool PrintSelectionToPdf(const SelectionSnapshot& snapshot, const LetterheadData& letterhead,
                         const PrintDialogData& data, const QString& fileName,
                         QString* error = nullptr);
