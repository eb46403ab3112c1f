#pragma once

#include "printing/PageMapping.h"
#include "texts/Language.h"

#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>

class PrintFonts;
class QIODevice;
class QPagedPaintDevice;
class QPaintDevice;
class QPdfWriter;
class QPrinter;
class QSaveFile;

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

    // A4 portrait without margins: the default page of PDF output.
    static QPageLayout defaultLayout();

    // A PDF file, written to a temporary file beside it and renamed over it by end().
    bool beginPdfFile(const QString& fileName, const QPageLayout& layout = defaultLayout(),
                      int resolution = 1200);
    // A PDF into an open, writable device (a QBuffer, for instance).
    bool beginPdf(QIODevice& output, const QPageLayout& layout = defaultLayout(),
                  int resolution = 1200);
    // A printer as the print dialog left it: a CUPS printer, or in PDF mode its output file
    // (then written like beginPdfFile); or any other paged device.
    bool begin(QPagedPaintDevice& device);
    // Any paint device with the page layout it stands for; `newPage` advances it to a fresh
    // page and reports whether that worked.
    bool begin(QPaintDevice& device, const QPageLayout& layout, std::function<bool()> newPage);

    // Closes the output. False when the job failed at any point (errorText() says why).
    bool end();

    // Stops the job with a reason: later drawing is ignored and end() reports the failure.
    void fail(const QString& text);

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
    std::unique_ptr<QSaveFile> m_saveFile;
    std::unique_ptr<QPdfWriter> m_pdf;
    QPrinter* m_printer = nullptr;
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
