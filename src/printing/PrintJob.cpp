#include "printing/PrintJob.h"

#include "platform/AtomicWrite.h"
#include "printing/PrintFonts.h"
#include "printing/PrintMessages.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <cerrno>
#include <cstring>

// Fonts exist before any output is open, so that measuring never needs a check.
PrintJob::PrintJob(Language language)
    : m_language(language), m_fonts(std::make_unique<PrintFonts>(nullptr)) {}

PrintJob::~PrintJob() {
    if (m_begun && !m_ended)
        end();
}

QPageLayout PrintJob::defaultLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

void PrintJob::fail(const QString& text) {
    if (m_failed)
        return;
    m_failed = true;
    m_error = text;
}

bool PrintJob::openPainter(QPaintDevice& device, const QPageLayout& layout, double dpiX,
                           double dpiY, bool fullPage, std::function<bool()> newPage) {
    m_device = &device;
    m_newPage = std::move(newPage);
    if (!m_painter.begin(&device))
        return false;
    m_begun = true;
    m_mapping = PageMapping(layout, dpiX, dpiY, fullPage);
    m_fonts = std::make_unique<PrintFonts>(&device);
    m_page = 1;
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    return true;
}

bool PrintJob::beginPdfWriter(QIODevice& output, const QPageLayout& layout, int resolution) {
    m_pdf = std::make_unique<QPdfWriter>(&output);
    m_pdf->setResolution(resolution > 0 ? resolution : 1200);
    m_pdf->setPageLayout(layout);
    m_pdf->setCreator(m_language.text(TextId::ProgramTitle));
    if (!m_documentName.isEmpty())
        m_pdf->setTitle(m_documentName);
    QPdfWriter* pdf = m_pdf.get();
    return openPainter(*pdf, pdf->pageLayout(), pdf->logicalDpiX(), pdf->logicalDpiY(), false,
                       [pdf] { return pdf->newPage(); });
}

bool PrintJob::beginPdfFile(const QString& fileName, const QPageLayout& layout, int resolution) {
    if (m_begun)
        return false;
    m_fileName = fileName;
    const QString shown = QFileInfo(fileName).absoluteFilePath();
    if (fileName.isEmpty() || QFileInfo(fileName).isDir()) {
        fail(PrintMessages::fileNotWritten(m_language, shown, QString()));
        return false;
    }
    // Nothing is drawn for a file that could never be written.
    if (!QFileInfo(shown).absoluteDir().exists()) {
        fail(PrintMessages::fileNotWritten(m_language, shown,
                                           QString::fromLocal8Bit(std::strerror(ENOENT))));
        return false;
    }
    m_pdfBytes = std::make_unique<QBuffer>();
    m_pdfBytes->open(QIODevice::WriteOnly);
    if (!beginPdfWriter(*m_pdfBytes, layout, resolution)) {
        m_pdfBytes.reset();
        fail(PrintMessages::fileNotWritten(m_language, shown, QString()));
        return false;
    }
    return true;
}

bool PrintJob::beginPdf(QIODevice& output, const QPageLayout& layout, int resolution) {
    if (m_begun)
        return false;
    if (!output.isOpen() || !output.isWritable() || !beginPdfWriter(output, layout, resolution)) {
        fail(PrintMessages::outputNotOpened(m_language));
        return false;
    }
    return true;
}

bool PrintJob::begin(QPagedPaintDevice& device) {
    if (m_begun)
        return false;
    QPagedPaintDevice* paged = &device;
    if (!openPainter(device, device.pageLayout(), device.logicalDpiX(), device.logicalDpiY(), false,
                     [paged] { return paged->newPage(); })) {
        fail(PrintMessages::outputNotOpened(m_language));
        return false;
    }
    return true;
}

bool PrintJob::begin(QPaintDevice& device, const QPageLayout& layout,
                     std::function<bool()> newPage) {
    if (m_begun)
        return false;
    if (!openPainter(device, layout, device.logicalDpiX(), device.logicalDpiY(), false,
                     std::move(newPage))) {
        fail(PrintMessages::outputNotOpened(m_language));
        return false;
    }
    return true;
}

bool PrintJob::beginPrinter(QPaintDevice& device, const QPageLayout& layout, bool fullPage,
                            std::function<bool()> newPage, std::function<void()> abort,
                            const QString& failText) {
    if (m_begun)
        return false;
    if (!openPainter(device, layout, device.logicalDpiX(), device.logicalDpiY(), fullPage,
                     std::move(newPage))) {
        fail(failText);
        return false;
    }
    m_abort = std::move(abort);
    return true;
}

bool PrintJob::newPage() {
    if (!isActive())
        return false;
    if (!m_newPage || !m_newPage()) {
        fail(PrintMessages::pageNotStarted(m_language));
        return false;
    }
    ++m_page;
    return true;
}

void PrintJob::beginSection() {
    if (m_sections++ > 0)
        newPage();
}

bool PrintJob::end() {
    if (!m_begun || m_ended)
        return !m_failed && m_ended;
    m_ended = true;
    if (m_failed && m_abort)
        m_abort();
    if (m_painter.isActive() && !m_painter.end() && !m_failed)
        fail(m_pdfBytes ? PrintMessages::fileNotWritten(
                              m_language, QFileInfo(m_fileName).absoluteFilePath(), QString())
                        : PrintMessages::outputNotOpened(m_language));
    m_pdf.reset();
    if (m_pdfBytes) {
        if (!m_failed) {
            const AtomicWriteResult written = writeFileAtomically(m_fileName, m_pdfBytes->data());
            if (!written.ok())
                fail(PrintMessages::fileNotWritten(
                    m_language, QFileInfo(m_fileName).absoluteFilePath(),
                    written.status == AtomicWriteResult::Status::ReadOnly
                        ? QStringLiteral("the file is write-protected.")
                        : written.reason));
        }
        m_pdfBytes.reset();
    }
    return !m_failed;
}
