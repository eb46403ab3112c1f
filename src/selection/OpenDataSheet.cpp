#include "selection/OpenDataSheet.h"

#include "datasheet/DataSheetRequest.h"
#include "datasheet/TDataDlg.h"
#include "selection/PrintSelection.h"
#include "selection/SelectionEngine.h"
#include "selection/SelectionSnapshot.h"
#include "shell/DialogRunner.h"
#include "shell/ProgramContext.h"

std::optional<SelectionInputs> OpenDataSheet(QWidget* parent, ProgramContext& context,
                                             const SelectionEngine& engine,
                                             const SelectionSnapshot& snapshot) {
    if (!snapshot.hasSelection() || engine.modelCount() == 0 || !context.userUnits ||
        !context.properties)
        return std::nullopt;
    TDataDlg dialog(context, MakeDataSheetRequest(snapshot, engine), parent);
    dialog.setLetterhead(ProgramLetterhead(context, context.language));
    // OK and the close box end the sheet alike; what counts is whether conditions changed.
    RunDialog(context.runDialog, dialog);
    SelectionInputs inputs = snapshot.Inputs;
    if (!TakeOverConditions(dialog.conditions(), engine.familyRules().hasLiquidInput(),
                            *context.userUnits, context.decimalSeparator, inputs))
        return std::nullopt;
    return inputs;
}
