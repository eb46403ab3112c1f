#include "inquiry/OpenInquiry.h"

#include "inquiry/InquiryFields.h"
#include "inquiry/TFormQuery.h"
#include "shell/DialogRunner.h"
#include "shell/ProgramContext.h"
#include "shell/SelectionWindow.h"

void OpenInquiry(QWidget* parent, ProgramContext& context, SelectionWindow& window,
                 const SelectionSnapshot& snapshot, bool noModels,
                 const LetterheadData& letterhead) {
    // The project always exists when the inquiry opens from a window: Save stores into it.
    window.StoreProject();
    TFormQuery form(context, InquirySourceOf(snapshot, noModels), &window.Project(), letterhead,
                    parent);
    form.SetProjectFileName(window.ProjectFileName());
    RunDialog(context.runDialog, form);
}
