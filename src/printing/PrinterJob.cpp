#include "printing/PrinterJob.h"

#include "printing/PrintJob.h"
#include "printing/PrintMessages.h"

#include <QPrinter>

bool BeginPrinterJob(PrintJob& job, QPrinter& printer) {
    if (job.hasBegun())
        return false;
    const Language language = job.language();
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Qt falls back to PDF output when the system has no printer at all.
        if (printer.outputFileName().isEmpty()) {
            job.fail(PrintMessages::noPrinter(language));
            return false;
        }
        QPageLayout layout = printer.pageLayout();
        if (printer.fullPage())
            layout.setMargins(QMarginsF(0, 0, 0, 0));
        if (job.documentName().isEmpty())
            job.setDocumentName(printer.docName());
        return job.beginPdfFile(printer.outputFileName(), layout, printer.resolution());
    }
    if (printer.printerName().isEmpty() || !printer.isValid()) {
        job.fail(PrintMessages::noPrinter(language));
        return false;
    }
    if (!job.documentName().isEmpty())
        printer.setDocName(job.documentName());
    QPrinter* device = &printer;
    return job.beginPrinter(
        printer, printer.pageLayout(), printer.fullPage(), [device] { return device->newPage(); },
        [device] { device->abort(); },
        PrintMessages::printerNotOpened(language, printer.printerName()));
}
