// Printing the data sheet: the print selection dialog, the printer and the printout of the
// chosen sections as one job.
#include "datasheet/DataSheetPrintout.h"
#include "datasheet/TDataDlg.h"
#include "inquiry/TPrintDataDlg.h"
#include "platform/MessageService.h"
#include "printing/PrintJob.h"
#include "shell/DialogRunner.h"
#include "shell/PrintTarget.h"
#include "shell/ProgramContext.h"

#include <QCheckBox>
#include <QTabWidget>

void TDataDlg::PrintBtnClick() {
    if (!m_context.messages)
        return;
    const Language language = m_context.language;
    TPrintDataDlg dialog(m_context.paths.programFolder, m_context.paths.settingsFile,
                         *m_context.messages, language, m_context.help, this);
    dialog.SetCallerKind(TPrintDataDlg::CallerDataSheet);
    dialog.SetDialogRunner(m_context.runDialog);
    // The performance data print once a table was calculated; the page shown is preselected.
    const bool table = TableFilled() && !m_page.view().hasError();
    const std::pair<QWidget*, int> pages[] = {
        {TabSheet1, DataSheetPrintout::Performance},   {TabCurves, DataSheetPrintout::Curves},
        {TabSheet2, DataSheetPrintout::Limits},        {TabSheet3, DataSheetPrintout::Dimensions},
        {TabSheet4, DataSheetPrintout::TechnicalData}, {TabSheet5, DataSheetPrintout::Accessories},
        {TabSheet6, DataSheetPrintout::Notes}};
    for (const auto& [page, section] : pages) {
        QCheckBox* box = dialog.SectionBox(section);
        if (page == TabSheet1 || page == TabCurves)
            box->setEnabled(table);
        box->setChecked(box->isEnabled() && page == PageControl1->currentWidget());
    }
    dialog.cbox301Click();
    if (RunDialog(m_context.runDialog, dialog) != QDialog::Accepted)
        return;

    const DataSheetDocument document = Document();
    PrintToTarget(this, m_context, language, document.documentName(), [&](PrintJob& job) {
        DataSheetPrintout(document).Print(job, m_letterhead, dialog.Data());
    });
}
