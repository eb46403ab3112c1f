#pragma once

#include "printing/PageMapping.h"
#include "texts/Language.h"

#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>

class PrintFonts;
class QBuffer;
class QIODevice;
class QPagedPaintDevice;
class QPaintDevice;
class QPdfWriter;
class QPrinter;

// One printout: the output is opened once, every section is drawn into it (each section after
// the first on a fresh page, page numbers running on) and it is closed once. On a PDF printer,
// separate jobs per section would overwrite each other, so a printout is always one job.
//
// Opening can fail (no printer, a printer that refuses the job, a file that cannot be
// written); then begin...() returns false and errorText() says why, in the job's language.
// Nothing reports success for a printout that went nowhere: end() is false as well when any
// step failed, and a PDF file is replaced only when the whole printout was written.
class PrintJob {
public:
    explicit PrintJob(Language language);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The document title (PDF title, printer queue entry); set before begin...().
    void setDocumentName(const QString& name) { m_documentName = name; }
    const QString& documentName() const { return m_documentName; }

    // A4 portrait without margins: the default page of PDF output.
    static QPageLayout defaultLayout();

    // A PDF file: the printout is kept in memory, and end() writes it with writeFileAtomically
    // (platform/AtomicWrite.h), so that a failure leaves the old file as it was.
    bool beginPdfFile(const QString& fileName, const QPageLayout& layout = defaultLayout(),
                      int resolution = 1200);
    // A PDF into an open, writable device (a QBuffer, for instance).
    bool beginPdf(QIODevice& output, const QPageLayout& layout = defaultLayout(),
                  int resolution = 1200);
    // Any paged device (a QPdfWriter, for instance).
    bool begin(QPagedPaintDevice& device);
    // A printer goes through BeginPrinterJob (printing/PrinterJob.h), which only windows link:
    // the command line does without Qt Print Support.
    bool begin(QPrinter& printer) = delete;
    // Any paint device with the page layout it stands for; `newPage` advances it to a fresh
    // page and reports whether that worked.
    bool begin(QPaintDevice& device, const QPageLayout& layout, std::function<bool()> newPage);

    // A printer's own output, for BeginPrinterJob: `fullPage` as the printer has it, `abort`
    // drops the queued job when the printout failed, `failText` is the error when the output
    // does not open.
    bool beginPrinter(QPaintDevice& device, const QPageLayout& layout, bool fullPage,
                      std::function<bool()> newPage, std::function<void()> abort,
                      const QString& failText);

    // Closes the output. False when the job failed at any point (errorText() says why).
    bool end();

    // Stops the job with a reason: later drawing is ignored and end() reports the failure.
    void fail(const QString& text);

    bool hasBegun() const { return m_begun; }
    bool isActive() const { return m_begun && !m_ended && !m_failed; }
    bool hasFailed() const { return m_failed; }
    const QString& errorText() const { return m_error; }
    Language language() const { return m_language; }

    // For the print engine: the painter, the page mapping and the fonts of the open output.
    QPainter& painter() { return m_painter; }
    const PageMapping& mapping() const { return m_mapping; }
    PrintFonts& fonts() { return *m_fonts; }
    const QPaintDevice* device() const { return m_device; }

    // The number of the page being drawn, counted from 1 over the whole job.
    int currentPage() const { return m_page; }
    // Advances to a fresh page.
    bool newPage();
    // Called by each section as it starts: every section after the first begins a new page.
    void beginSection();

private:
    bool openPainter(QPaintDevice& device, const QPageLayout& layout, double dpiX, double dpiY,
                     bool fullPage, std::function<bool()> newPage);
    bool beginPdfWriter(QIODevice& output, const QPageLayout& layout, int resolution);

    Language m_language;
    QString m_documentName;
    QString m_fileName;
    std::unique_ptr<QBuffer> m_pdfBytes; // the PDF file's content until end()
    std::unique_ptr<QPdfWriter> m_pdf;
    std::function<void()> m_abort;
    QPaintDevice* m_device = nullptr;
    std::function<bool()> m_newPage;
    QPainter m_painter;
    PageMapping m_mapping;
    std::unique_ptr<PrintFonts> m_fonts;
    int m_page = 0;
    int m_sections = 0;
    bool m_begun = false;
    bool m_ended = false;
    bool m_failed = false;
    QString m_error;
};
