#include "selection/PrintSelection.h"

#include "inquiry/TPrintDataDlg.h"
#include "platform/MessageService.h"
#include "printing/PrintJob.h"
#include "printing/PrintMessages.h"
#include "selection/SelectionPrintout.h"
#include "shell/ProductPictures.h"
#include "shell/ProgramContext.h"
#include "shell/ProgramVersion.h"
#include "shell/TFormDeclare.h"
#include "texts/Texts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>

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

// Sets up the printer for this printout: the print dialog, or, with no printer installed, a
// file dialog for the PDF file. False when the user cancelled.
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

LetterheadData ProgramLetterhead(const ProgramContext& context, Language language) {
    LetterheadData letterhead;
    letterhead.language = language;
    const MakerData& maker = context.maker;
    letterhead.maker = {maker.name, maker.address1, maker.address2, maker.phone, maker.fax};
    const QPixmap logo = context.pictures ? context.pictures->Image1() : ProductPictures::logo();
    letterhead.logo = PrintGraphic::fromImage(logo.toImage());
    letterhead.programVersion = ProgramVersion(context.paths.settingsFile);
    return letterhead;
}

bool PrintSelection(QWidget* parent, ProgramContext& context, const SelectionSnapshot& snapshot) {
    const Language language = snapshot.Lang;
    if (!context.messages)
        return false;
    TPrintDataDlg dialog(context.paths.programFolder, context.paths.settingsFile, *context.messages,
                         language, context.help, parent);
    dialog.SetCallerKind(TPrintDataDlg::CallerSelection);
    dialog.SetDialogRunner([&context](QDialog& d) { return run(context, d); });
    if (run(context, dialog) != QDialog::Accepted)
        return false;

    // The printer is looked up only when it is first needed: that can take a while.
    if (!context.printer)
        context.printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    const SelectionPrintout printout(snapshot);
    const QString name = printout.DocumentName();
    if (!choosePrinter(parent, context, *context.printer, language, name))
        return false;

    PrintJob job(language);
    job.setDocumentName(name);
    if (job.begin(*context.printer))
        printout.Print(job, ProgramLetterhead(context, language), dialog.Data());
    if (!job.end()) {
        context.messages->error(job.errorText());
        return false;
    }
    return true;
}
