#include "selection/PrintSelection.h"

#include "inquiry/TPrintDataDlg.h"
#include "platform/MessageService.h"
#include "printing/PrintJob.h"
#include "selection/SelectionPrintout.h"
#include "shell/DialogRunner.h"
#include "shell/PrintTarget.h"
#include "shell/ProgramContext.h"
#include "shell/ProgramLetterhead.h"
#include "texts/Texts.h"

#include <QDialog>

LetterheadData ProgramLetterhead(const ProgramContext& context, Language language) {
    return ProgramLetterhead(context.maker, context.paths.settingsFile, language);
}

bool PrintSelection(QWidget* parent, ProgramContext& context, const SelectionSnapshot& snapshot) {
    const Language language = snapshot.Lang;
    if (!context.messages)
        return false;
    TPrintDataDlg dialog(context.paths.programFolder, context.paths.settingsFile, *context.messages,
                         language, context.help, parent);
    dialog.SetCallerKind(TPrintDataDlg::CallerSelection);
    dialog.SetDialogRunner(context.runDialog);
    if (RunDialog(context.runDialog, dialog) != QDialog::Accepted)
        return false;

    const SelectionPrintout printout(snapshot);
    return PrintToTarget(parent, context, language, printout.DocumentName(), [&](PrintJob& job) {
        printout.Print(job, ProgramLetterhead(context, language), dialog.Data());
    });
}
