#pragma once

class PrintJob;
class QPrinter;

// Opens `job` on a printer as the print dialog left it: a CUPS printer, or in PDF mode its
// output file (written like PrintJob::beginPdfFile). False with the job's error text set when
// there is nowhere to print to or the printer refuses the job. Kept apart from PrintJob so
// that only the windows link Qt Print Support.
bool BeginPrinterJob(PrintJob& job, QPrinter& printer);
