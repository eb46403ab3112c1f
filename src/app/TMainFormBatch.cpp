// File/Batch selection: a selection for every design point of a CSV file, as kryonvel-cli
// batch makes it, with the results written beside the file and shown in a dialog.
#include "app/BatchProgressRun.h"
#include "app/BatchTexts.h"
#include "app/TBatchResultsDlg.h"
#include "app/TMainForm.h"
#include "cli/BatchOutput.h"
#include "cli/BatchPoints.h"
#include "platform/AtomicWrite.h"
#include "platform/MessageService.h"

#include <QFileDialog>
#include <QFileInfo>

QString BatchResultsFileName(const QString& pointsFile) {
    const QFileInfo points(pointsFile);
    return points.absolutePath() + QLatin1Char('/') + points.completeBaseName() +
           QStringLiteral("-results.csv");
}

void TMainForm::BatchSelection1Click() {
    const Language language = m_context.language;
    QFileDialog dialog(this, BatchTexts::title(language));
    dialog.setNameFilter(BatchTexts::fileFilter(language));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString folder = m_batchFileName.isEmpty() ? defaultProjectFolder()
                                                     : QFileInfo(m_batchFileName).absolutePath();
    if (QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
    if (RunDialog(m_options.runDialog, dialog) != QDialog::Accepted ||
        dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    m_batchFileName = file;

    // The rows start as kryonvel-cli batch starts them, in the program's language and SI units
    // (a row's units column says otherwise).
    const BatchPoints points =
        ReadBatchFile(file, BatchBaseRequest(m_context.paths.programFolder, language, false));
    if (!points.Ok) {
        m_context.messages->error(BatchTexts::fileRefused(language, file, points.Error));
        return;
    }
    const BatchProgressResult run =
        RunBatchWithProgress(points, m_options.runDialog, language, this);
    if (run.Cancelled) {
        m_context.messages->information(
            BatchTexts::cancelled(language, run.Done, static_cast<int>(points.Points.size())));
        return;
    }
    const QString results = BatchResultsFileName(file);
    const AtomicWriteResult written =
        writeFileAtomically(results, BatchResultsCsv(points, run.Outcomes));
    // The results are shown also when they could not be written.
    if (!written.ok())
        m_context.messages->error(written.message(results));
    TBatchResultsDlg resultsDialog(points, run.Outcomes, results, language, m_options.openUrl,
                                   this);
    RunDialog(m_options.runDialog, resultsDialog);
}
