#include "tender/OpenTender.h"

#include "selection/SelectionEngine.h"
#include "shell/DialogRunner.h"
#include "shell/ProgramContext.h"
#include "tender/TFormTender.h"
#include "tender/TenderModel.h"

bool OpenTender(const SelectionSnapshot& snapshot, const TenderModel& model,
                ProgramContext& context, QWidget* parent) {
    if (!snapshot.hasSelection() || !model.complete())
        return false;
    TFormTender window(context, parent);
    window.SetModel(model);
    window.SetOpener(snapshot);
    RunDialog(context.runDialog, window);
    return true;
}

bool OpenTender(const SelectionSnapshot& snapshot, const SelectionEngine& engine,
                ProgramContext& context, QWidget* parent) {
    if (engine.modelCount() == 0)
        return false;
    return OpenTender(snapshot, MakeTenderModel(snapshot, engine), context, parent);
}
