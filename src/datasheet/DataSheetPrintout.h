#pragma once

#include "datasheet/DataSheetDocument.h"
#include "printing/LetterheadData.h"
#include "printing/PrintDialogData.h"

class PrintJob;
class TSimplePrint;

// The printout of a data sheet: the sections the print dialog chose (performance data,
// performance curves, operating limits, dimensions, technical data, accessories, notes), in this
// order, each from a fresh page of one print job with the program's letterhead, page numbers
// running on.
class DataSheetPrintout {
public:
    // Print dialog boxes of the sections.
    enum Section {
        Performance = 302,
        Limits = 303,
        Dimensions = 304,
        TechnicalData = 305,
        Accessories = 306,
        Notes = 307,
        Curves = 308
    };

    explicit DataSheetPrintout(const DataSheetDocument& document) : m_doc(document) {}

    // Prints the chosen sections into an open job. False when the job failed.
    bool Print(PrintJob& job, const LetterheadData& letterhead, const PrintDialogData& data) const;

    void PrintPerformance(TSimplePrint& print) const;
    void PrintCurves(TSimplePrint& print) const;
    void PrintLimits(TSimplePrint& print) const;
    void PrintDimensions(TSimplePrint& print) const;
    void PrintTechnicalData(TSimplePrint& print) const;
    void PrintAccessories(TSimplePrint& print) const;
    void PrintNotes(TSimplePrint& print) const;

private:
    // The bold title line: the page's caption, ":" at `colonTab` and the product with its model
    // at `nameTab` (mm from the printable left edge); both move right only where the caption
    // would reach into the colon's cell.
    void titleLine(TSimplePrint& print, const QString& caption, double colonTab,
                   double nameTab) const;
    // Two empty lines and the title line.
    void titleLines(TSimplePrint& print, const QString& caption, double colonTab,
                    double nameTab) const;
    // The caption of a page of the dialog, from 1 (performance data).
    QString pageCaption(int page) const;
    void pageHead(TSimplePrint& print) const;
    void printRows(TSimplePrint& print, const QList<QStringList>& rows, int page) const;

    const DataSheetDocument& m_doc;
};

// Prints the chosen sections into a PDF file, replaced only when the whole printout was
// written. False with the reason in `error`.
bool PrintDataSheetToPdf(const DataSheetDocument& document, const LetterheadData& letterhead,
                         const PrintDialogData& data, const QString& fileName,
                         QString* error = nullptr);
