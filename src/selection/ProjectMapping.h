#pragma once

#include "selection/SelectionEngine.h"
#include "selection/SelectionInputs.h"

#include <QString>

#include <optional>

class TCustomerSettings;

// The cooling medium and economiser choice a model list is read with.
struct ModelListSwitches {
    int Medium = 0; // condensing units: 0 air, 1 water
    bool Economiser = false;
};

// A selection as a project keeps it: the inputs as the window shows them and the texts of the
// chosen entries and of the selected model's results.
struct ProjectSelection {
    ProductFamily Family = ProductFamily::SeparatingHood;
    SelectionInputs Inputs;
    QString Model;     // the model list's entry
    QString Supply;    // the supply list's entry
    QString Capacity;  // row 1 of the selected model ("" or "-" when there is none)
    QString Frequency; // the frequency row of the selected model
    int Medium = 0;    // condensing units: 0 air, 1 water
    bool Economiser = false;
    // Condensing units: the selected unit's balance temperature cell ("" or "-" when none).
    QString BalanceTemperature;
    // The project names the cooling medium or economiser it was saved with; files of the
    // previous version do not.
    bool SwitchesStored = false;
};

// Fills the project from a selection (values in the user's units, the project's unit set
// attached). Values that cannot be read fall back to the input or a default; where even that
// fails the project keeps its previous value.
void StoreSelection(TCustomerSettings& project, const ProjectSelection& selection,
                    Language language, QChar separator);

// The texts a window writes into its inputs when a project is opened: the selection mode, cooling
// medium, economiser and required capacity the project kept (a project without them: selection
// by the capacity of the model it stored, air, no economiser), the project's suction and liquid
// modes and values in the user's units. The refrigerant,
// supply and model texts are to be chosen in their lists. A stored value that is no finite
// number leaves the field of `current` as it was.
ProjectSelection RestoreSelection(const TCustomerSettings& project, const SelectionInputs& current,
                                  QChar separator);

// The family's other cooling medium or economiser choice, for a project that does not name the
// one it was saved with (a file of the previous version): where the stored model is not in the
// list of the default choice but in this one, it is the list the model was saved from. Nothing
// for a family without such a choice or a project that names it.
std::optional<ModelListSwitches> OtherModelList(const ProjectSelection& selection);

// The selection a window or the command line saves: the inputs, the entry of the model list
// (the chosen model, else the one picked), the supply list entry and the chosen model's
// capacity and frequency cells.
ProjectSelection SelectionForProject(const SelectionEngine& engine, const SelectionInputs& inputs,
                                     const SelectionView& view);

// The family's product caption stored in a project ("Trennhaubenkompressor:").
QString ProductCaption(ProductFamily family, Language language);

// The lists of a window or of the command line a project names entries of.
enum class ProjectList { Refrigerant, Supply, Model };

// The line that says a project's entry is not in the list and what is used instead (`used`
// empty: nothing), in `language`.
QString ProjectEntryMissing(Language language, ProjectList list, const QString& stored,
                            const QString& used);
// The same for the model of a project selected by capacity, whose model the calculation picks.
QString ProjectModelMissing(Language language, const QString& stored);
