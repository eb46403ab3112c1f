#pragma once

#include "selection/ProjectMapping.h"
#include "selection/SelectionEngine.h"
#include "selection/SelectionInputs.h"
#include "selection/SelectionSnapshot.h"
#include "texts/Language.h"

#include <QString>
#include <QStringList>

#include <memory>

class DataFileCache;
class TCustomerSettings;
class TUserParams;

namespace kv::refprops {
class FluidLibrary;
}

// What a selection is run with, as a window would be set: the program folder, language and unit
// set, the family, the inputs as typed, the model to choose (empty: by the selection mode) and
// the family's switches.
struct SelectionRequest {
    QString Folder; // the program folder, with "/"
    Language Lang;
    bool Imperial = false;
    ProductFamily Family = ProductFamily::SeparatingHood;
    SelectionInputs Inputs;
    // The frequency input as typed; without it the supply's frequency is taken, as choosing the
    // supply entry writes it.
    bool FrequencyGiven = false;
    QString Model;
    int Medium = 0; // condensing units: 0 air, 1 water
    bool Economiser = false;
    // A refrigerant without any model still gives a result (the inquiry asks for the product).
    bool AllowNoModels = false;
    // The model a project stored: the run is refused when the model list has no such entry.
    QString ProjectModel;
    // A project that does not name its cooling medium or economiser: the other choice, whose list
    // is taken when only it holds ProjectModel.
    std::optional<ModelListSwitches> ProjectOtherList;
};

// The request of a window's inputs as its controls hold them: the numbers turned from the
// window's decimal separator to the run's, the frequency as typed. Model, cooling medium and
// economiser are the caller's to set.
SelectionRequest WindowRequest(const QString& folder, Language lang, ProductFamily family,
                               SelectionInputs inputs, QChar separator);

// One selection as a window makes it: checks the supply, sets the frequency, loads the data
// file, chooses the model, calculates, shows the result, forms the compound set and the notes
// and takes the snapshot. The command line's subcommands all run it.
class SelectionRun {
public:
    // `fluids`: a refrigerant library of the request's program folder to share, for a caller
    // that runs many selections (reading the library is the larger part of a run); without it
    // the run reads its own. `units`: a unit set of the request's units to work with, for the
    // same reason; the engine writes through it, so threads never share one. `files`: the data
    // files of the request's folder already read, which threads may share.
    explicit SelectionRun(SelectionRequest request,
                          const kv::refprops::FluidLibrary* fluids = nullptr,
                          TUserParams* units = nullptr, DataFileCache* files = nullptr);
    ~SelectionRun();
    SelectionRun(const SelectionRun&) = delete;
    SelectionRun& operator=(const SelectionRun&) = delete;

    // Runs the selection. Returns the exit status: 0 a result, 1 the units definition file is
    // missing, 2 inputs the selection refuses (no such supply entry, no such model, the
    // validation's messages). Errors() says why; Warnings() what went wrong but did not stop it.
    int run();

    const SelectionRequest& request() const { return m_request; }
    const QStringList& errors() const { return m_errors; }
    const QStringList& warnings() const { return m_warnings; }

    // Valid after a successful run.
    SelectionEngine& engine() const { return *m_engine; }
    TUserParams& units() const { return *m_unitsInUse; }
    const kv::refprops::FluidLibrary& fluids() const { return *m_fluids; }
    const SelectionInputs& inputs() const { return m_inputs; }
    const SelectionView& view() const { return m_view; }
    const CompoundView& compound() const { return m_compound; }
    const QStringList& notes() const { return m_notes; }
    const SelectionSnapshot& snapshot() const { return m_snapshot; }
    // A run the validation refused (status 2) still has the snapshot of what the window shows
    // then, which it prints.
    bool refusedWithSnapshot() const { return m_refusedSnapshot; }
    bool noModels() const { return m_noModels; }

private:
    SelectionRequest m_request;
    QStringList m_errors;
    QStringList m_warnings;
    std::unique_ptr<TUserParams> m_units;
    std::unique_ptr<kv::refprops::FluidLibrary> m_ownFluids;
    TUserParams* m_unitsInUse = nullptr; // m_units, or the caller's
    const kv::refprops::FluidLibrary* m_fluids = nullptr;
    DataFileCache* m_files = nullptr;
    std::unique_ptr<SelectionEngine> m_engine;
    SelectionInputs m_inputs;
    SelectionView m_view;
    CompoundView m_compound;
    QStringList m_notes;
    SelectionSnapshot m_snapshot;
    bool m_noModels = false;
    bool m_refusedSnapshot = false;
};

// The unit set of a request, read from the program folder's units definition file; empty (with
// the reason in `error`) when that file is missing.
std::unique_ptr<TUserParams> RequestUnits(const QString& folder, bool imperial, QString& error);

// A project file read for a selection, with the unit set it was read in.
struct SelectionProject {
    SelectionProject();
    ~SelectionProject();
    SelectionProject(SelectionProject&&) noexcept;
    SelectionProject& operator=(SelectionProject&&) noexcept;

    std::unique_ptr<TUserParams> Units;
    std::unique_ptr<TCustomerSettings> Project;
    // The selection the project stands for as a window opens it: its family, refrigerant,
    // supply (the entry of its text in whichever language it was saved), cooling medium,
    // economiser and design conditions, selected as it was saved at the stored frequency.
    SelectionRequest Request;
};

// Reads `file` in the folder, language and unit set of `base` (the rest of the request comes
// from the project). Returns 0 read, 1 the file, or the units definition, cannot be read, 2 the
// file is shorter than a project, holds no product family of this program or names a
// refrigerant or supply the lists do not have (reason in `error`).
int ReadSelectionProject(const QString& file, const SelectionRequest& base,
                         SelectionProject& result, QString& error);
