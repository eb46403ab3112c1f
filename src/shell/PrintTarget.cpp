#include "shell/PrintTarget.h"

#include "platform/MessageService.h"
#include "printing/PrintJob.h"
#include "printing/PrintMessages.h"
#include "printing/PrinterJob.h"
#include "shell/DialogRunner.h"
#include "shell/ProgramContext.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace {

bool printersInstalled(const ProgramContext& context) {
    return context.printersInstalled ? context.printersInstalled()
                                     : !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString pdfFolder(const ProgramContext& context, const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty())
        return QFileInfo(printer.outputFileName()).absolutePath();
    const QString projects = context.paths.projectsFolder;
    return !projects.isEmpty() && QDir(projects).exists() ? projects : QDir::homePath();
}

} // namespace

QString PdfFileSuggestion(const QString& documentName) {
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]+"));
    QString name = documentName;
    name.replace(unsafe, QStringLiteral(" "));
    name = name.simplified();
    return (name.isEmpty() ? QStringLiteral("Kryonvel") : name) + QStringLiteral(".pdf");
}

bool ChoosePrintTarget(QWidget* parent, ProgramContext& context, QPrinter& printer,
                       Language language, const QString& documentName) {
    if (!printersInstalled(context)) {
        const QString folder = pdfFolder(context, printer);
        QFileDialog files(parent, PrintMessages::pdfFileTitle(language), folder,
                          PrintMessages::pdfFileFilter(language));
        files.setAcceptMode(QFileDialog::AcceptSave);
        files.setFileMode(QFileDialog::AnyFile);
        files.setDefaultSuffix(QStringLiteral("pdf"));
        files.selectFile(QDir(folder).filePath(PdfFileSuggestion(documentName)));
        if (RunDialog(context.runDialog, files) != QDialog::Accepted ||
            files.selectedFiles().isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(files.selectedFiles().constFirst());
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(StripAmpersands(language.text(TextId::ButtonPrint)));
    return RunDialog(context.runDialog, dialog) == QDialog::Accepted;
}

bool PrintToTarget(QWidget* parent, ProgramContext& context, Language language,
                   const QString& documentName, const std::function<void(PrintJob&)>& print) {
    // The printer is looked up only when it is first needed: that can take a while.
    if (!context.printer)
        context.printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    if (!ChoosePrintTarget(parent, context, *context.printer, language, documentName))
        return false;
    PrintJob job(language);
    job.setDocumentName(documentName);
    if (BeginPrinterJob(job, *context.printer))
        print(job);
    if (job.end())
        return true;
    if (context.messages)
        context.messages->error(job.errorText());
    return false;
}
