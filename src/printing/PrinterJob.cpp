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
        // A PDF file has no unprintable edge: it is laid out as the command line writes it (no
        // margins, the same resolution) on the paper and orientation chosen, so that the
        // window's and the command line's files print alike.
        QPageLayout layout = PrintJob::defaultLayout();
        layout.setPageSize(printer.pageLayout().pageSize());
        layout.setOrientation(printer.pageLayout().orientation());
        if (job.documentName().isEmpty())
            job.setDocumentName(printer.docName());
        return job.beginPdfFile(printer.outputFileName(), layout);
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
