#include "tender/TenderModel.h"

#include "selection/CondensingUnitFamily.h"
#include "selection/SelectionEngine.h"
#include "selection/SelectionSnapshot.h"

TenderModel MakeTenderModel(const SelectionSnapshot& snapshot, const SelectionEngine& engine) {
    TenderModel model;
    model.Family = snapshot.Family;
    model.ModelName = snapshot.Selected.Model;
    model.Refrigerant = snapshot.Refrigerant;
    // The supply of the chosen model as the window's supply label shows it; the list entry
    // where the model names none.
    model.Supply =
        snapshot.ModelSupplyText.isEmpty() ? snapshot.SupplyText : snapshot.ModelSupplyText;
    const int index = snapshot.ModelIndex;
    if (!snapshot.hasSelection() || index < 0 || index >= engine.modelCount())
        return model;
    if (snapshot.Traits.IsUnit) {
        if (const auto* units = dynamic_cast<const CondensingUnitFamily*>(&engine.familyRules()))
            model.Unit = units->unit(index);
    } else {
        model.Compressor = engine.compressor(index);
    }
    return model;
}
