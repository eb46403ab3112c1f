// Printing the data sheet: the print selection dialog, the printer and the printout of the
// chosen sections as one job.
#include "datasheet/DataSheetPrintout.h"
#include "datasheet/TDataDlg.h"
#include "inquiry/TPrintDataDlg.h"
#include "platform/MessageService.h"
#include "printing/PrintJob.h"
#include "printing/PrintMessages.h"
#include "shell/ProgramContext.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

int run(ProgramContext& context, QDialog& dialog) {
    return context.runDialog ? context.runDialog(dialog) : dialog.exec();
}

// A file name from the document name: characters a file system may refuse become blanks.
QString suggestedFileName(const QString& documentName) {
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]+"));
    QString name = documentName;
    name.replace(unsafe, QStringLiteral(" "));
    name = name.simplified();
    return (name.isEmpty() ? QStringLiteral("Kryonvel") : name) + QStringLiteral(".pdf");
}

// The printer for this printout: the print dialog, or without any installed printer a file
// dialog for a PDF file. False when the user cancelled.
bool choosePrinter(QWidget* parent, ProgramContext& context, QPrinter& printer, Language language,
                   const QString& documentName) {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QString folder = QFileInfo(printer.outputFileName()).absolutePath();
        if (printer.outputFileName().isEmpty()) {
            folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (folder.isEmpty() || !QDir(folder).exists())
                folder = QDir::homePath();
        }
        QFileDialog files(parent, PrintMessages::pdfFileTitle(language), folder,
                          PrintMessages::pdfFileFilter(language));
        files.setAcceptMode(QFileDialog::AcceptSave);
        files.setFileMode(QFileDialog::AnyFile);
        files.setDefaultSuffix(QStringLiteral("pdf"));
        files.selectFile(QDir(folder).filePath(suggestedFileName(documentName)));
        if (run(context, files) != QDialog::Accepted || files.selectedFiles().isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(files.selectedFiles().constFirst());
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(StripAmpersands(language.text(TextId::ButtonPrint)));
    return run(context, dialog) == QDialog::Accepted;
}

} // namespace

void TDataDlg::PrintBtnClick() {
    if (!m_context.messages)
        return;
    const Language language = m_context.language;
    TPrintDataDlg dialog(m_context.paths.programFolder, m_context.paths.settingsFile,
                         *m_context.messages, language, m_context.help, this);
    dialog.SetCallerKind(TPrintDataDlg::CallerDataSheet);
    dialog.SetDialogRunner([this](QDialog& d) { return run(m_context, d); });
    // The performance data print once a table was calculated; the page shown is preselected.
    const bool table = TableFilled() && !m_page.view().hasError();
    const int current = PageControl1->currentIndex();
    for (int page = 0; page < 6; ++page) {
        QCheckBox* box = dialog.SectionBox(302 + page);
        if (page == 0)
            box->setEnabled(table);
        box->setChecked(box->isEnabled() && page == current);
    }
    dialog.cbox301Click();
    if (run(m_context, dialog) != QDialog::Accepted)
        return;

    // The printer is looked up only when it is first needed: that can take a while.
    if (!m_context.printer)
        m_context.printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    const DataSheetDocument document = Document();
    const QString name = document.documentName();
    if (!choosePrinter(this, m_context, *m_context.printer, language, name))
        return;
    PrintJob job(language);
    job.setDocumentName(name);
    if (job.begin(*m_context.printer))
        DataSheetPrintout(document).Print(job, m_letterhead, dialog.Data());
    if (!job.end())
        m_context.messages->error(job.errorText());
}
