/*
 * Turns a selection request, or a stored project, into a calculated result and the snapshot that
 * printouts read. Status 1 stands for files that cannot be read, status 2 for inputs that are
 * refused, and both come with a reason. A run fills its members in a fixed order: units and fluids
 * first, then the engine built on them, then the model list, the calculation and the views.
 * ReadSelectionProject ends where a run begins: it checks a project's entries against the
 * program's lists and leaves a request for SelectionRun.
 */
#include "selection/SelectionRun.h"

#include "platform/IniFile.h"
#include "platform/NumberFormat.h"
#include "project/ProjectFile.h"
#include "project/TCustomerSettings.h"
#include "refprops/FluidLibrary.h"
#include "selection/ProjectMapping.h"
#include "selection/RefrigerantList.h"
#include "selection/SupplyList.h"
#include "shell/ProgramPaths.h"
#include "units/UnitSets.h"

#include <QFileInfo>

namespace {

// The command line and projects write numbers with "." whatever the locale.
constexpr QChar kRunSeparator = QLatin1Char('.');

} // namespace

// An empty pointer is the one sign of failure, and the reason is then in `error`. A file that
// exists but lacks a quantity or unit counts as a failure too, so callers never get a partly
// filled set.
std::unique_ptr<TUserParams> RequestUnits(const QString& folder, bool imperial, QString& error) {
    const QString unitsFile = folder + QStringLiteral("UNITS31.xxx");
    std::unique_ptr<TUserParams> units;
    if (!QFileInfo::exists(unitsFile)) {
        error = QStringLiteral("units definition file not found: ") + unitsFile;
        return units;
    }
    if (imperial)
        SetImperialUnits(units, unitsFile);
    else
        SetSIUnits(units, unitsFile);
    if (!HasEveryUnit(*units)) {
        error = QStringLiteral("units definition file damaged (a quantity or unit is missing): ") +
                unitsFile;
        // Dropping the incomplete set here is what makes callers stop, as they test the pointer
        // and not the error text.
        units.reset();
    }
    return units;
}

// `inputs` is taken by value, so the replacement below leaves the caller's texts alone. With a ","
// separator "4,5" becomes "4.5"; with "." nothing changes.
SelectionRequest WindowRequest(const QString& folder, Language lang, ProductFamily family,
                               SelectionInputs inputs, QChar separator) {
    for (QString* number :
         {&inputs.RequiredCapacity, &inputs.Frequency, &inputs.EvaporatingTemperature,
          &inputs.Suction, &inputs.UsefulSuperheat, &inputs.CondensingTemperature, &inputs.Liquid})
        number->replace(separator, kRunSeparator);
    SelectionRequest r;
    r.Folder = folder;
    r.Lang = lang;
    r.Family = family;
    r.Inputs = std::move(inputs);
    // Keeps run() from overwriting the typed frequency with the one of the supply entry.
    r.FrequencyGiven = true;
    return r;
}

// `fluids`, `units` and `files` are borrowed and must outlive the run. A null `fluids` or `units`
// makes run() create its own, which the run then owns.
SelectionRun::SelectionRun(SelectionRequest request, const kv::refprops::FluidLibrary* fluids,
                           TUserParams* units, DataFileCache* files)
    : m_request(std::move(request)), m_unitsInUse(units), m_fluids(fluids), m_files(files) {}
// Defined here because the header only forward-declares types held by unique_ptr, whose deletion
// needs the complete type.
SelectionRun::~SelectionRun() = default;

int SelectionRun::run() {
    const SelectionRequest& r = m_request;
    QString error;
    if (!m_unitsInUse) {
        m_units = RequestUnits(r.Folder, r.Imperial, error);
        if (!m_units) {
            m_errors << error;
            return 1;
        }
        m_unitsInUse = m_units.get();
    }
    if (!m_fluids) {
        m_ownFluids = std::make_unique<kv::refprops::FluidLibrary>(
            ProgramPaths::reflibsIn(r.Folder).toStdString());
        m_fluids = m_ownFluids.get();
    }
    // Built only now because the context dereferences both the units and the fluids, which the two
    // blocks above guarantee to be set.
    m_engine = std::make_unique<SelectionEngine>(
        r.Family, SelectionContext{*m_unitsInUse, *m_fluids, ProgramPaths::dataIn(r.Folder), r.Lang,
                                   kRunSeparator, m_files});
    SelectionEngine& engine = *m_engine;
    m_inputs = r.Inputs;
    // The run adjusts this copy (frequency, model index), so request() still returns the inputs as
    // they were asked for.
    SelectionInputs& in = m_inputs;

    const QStringList supplies = SupplyList(r.Family, r.Lang);
    // An entry "-" is a place without a supply: it keeps its position so that later indexes do not
    // shift, but cannot be chosen. The list of choices below therefore prints the original index i
    // and may skip numbers.
    if (in.SupplyIndex < 0 || in.SupplyIndex >= supplies.size() ||
        supplies[in.SupplyIndex] == QLatin1String("-")) {
        m_errors << QStringLiteral("--supply must be one of:");
        for (int i = 0; i < supplies.size(); ++i)
            if (supplies[i] != QLatin1String("-"))
                m_errors << QStringLiteral("  %1  %2").arg(i).arg(supplies[i]);
        return 2;
    }
    // Must come after the supply check, since the frequency is looked up by that index, and before
    // the models are loaded, since loading takes the frequency.
    if (!r.FrequencyGiven)
        in.Frequency =
            SupplyFrequencyText(r.Family, in.SupplyIndex, QString(), *m_unitsInUse, kRunSeparator);
    in.FrequencyCheckVisible = isSpeedControlled(in.SupplyIndex);
    double frequencyHz = 50;
    NumberFormat::parse(in.Frequency, frequencyHz, false, kRunSeparator);

    // Both tries below share refrigerant, supply and frequency and differ only in cooling medium
    // and economiser. Each load replaces the list that findModel searches.
    const auto load = [&](int medium, bool economiser) {
        return engine.loadModels(in.Refrigerant, in.SupplyIndex, supplies, medium, economiser,
                                 frequencyHz);
    };
    LoadOutcome loaded = load(r.Medium, r.Economiser);
    // A project of the previous version kept no cooling medium or economiser: its model tells
    // which list it was saved from.
    if (!loaded.ReadFailed && !r.ProjectModel.isEmpty() && r.ProjectOtherList &&
        engine.findModel(r.ProjectModel) < 0) {
        const ModelListSwitches other = *r.ProjectOtherList;
        loaded = load(other.Medium, other.Economiser);
        if (!loaded.ReadFailed && engine.findModel(r.ProjectModel) >= 0) {
            // The request takes over the switches that held the model, so request() agrees with
            // the list now loaded.
            m_request.Medium = other.Medium;
            m_request.Economiser = other.Economiser;
        } else if (!loaded.ReadFailed) {
            // Neither list has the model, so the first one is loaded again. `r` refers to
            // m_request, which still has its first switches because only the branch above changes
            // them. The check further down then refuses the model.
            loaded = load(r.Medium, r.Economiser);
        }
    }
    // A damaged data file ends every command the same way: the models read before the damage
    // would select from part of the catalogue.
    if (loaded.ReadFailed) {
        m_errors << loaded.failureLine(r.Lang);
        return 1;
    }
    m_noModels = engine.modelCount() == 0;
    // Starts at the first model, or at -1 for an empty list; a model named in the request replaces
    // this below.
    in.ModelIndex = m_noModels ? -1 : 0;
    // A model that is not there is refused, whether or not the file has others.
    if (!r.ProjectModel.isEmpty() && engine.findModel(r.ProjectModel) < 0) {
        // This check comes before the one for r.Model. A project saved by model fills both fields
        // with the same name, so its user gets the project's message.
        m_errors << (in.SelectionMode == 1 ? ProjectEntryMissing(r.Lang, ProjectList::Model,
                                                                 r.ProjectModel, QString())
                                           : ProjectModelMissing(r.Lang, r.ProjectModel));
        return 2;
    }
    if (!r.Model.isEmpty()) {
        in.ModelIndex = engine.findModel(r.Model);
        if (in.ModelIndex < 0) {
            m_errors << QStringLiteral("no model %1 for %2 and this supply")
                            .arg(r.Model, in.Refrigerant);
            return 2;
        }
    }
    // With an empty list and AllowNoModels a failed calculation is let through, and the run goes
    // on to a snapshot and status 0.
    if (!engine.calculate(in) && !(r.AllowNoModels && m_noModels)) {
        m_errors << engine.messageLines();
        // The window still prints such a selection: its inputs, the emptied table and the
        // validation messages.
        m_view = engine.tableView();
        // m_compound is still in its default state here, as it is formed only after a successful
        // calculation.
        m_snapshot = MakeSnapshot(engine, in, m_view, m_compound, engine.messageLines(), false);
        m_refusedSnapshot = true;
        return 2;
    }
    // The order matters: the compound set is formed from the view, and the notes from the view and
    // whether a compound set is visible.
    m_view = engine.showSelection(in);
    m_compound = engine.compound(in, m_view);
    m_notes = engine.notes(in, m_view, m_compound.Visible);
    // The window shows the notes once a calculation has run.
    m_snapshot = MakeSnapshot(engine, in, m_view, m_compound, m_notes, true);
    return 0;
}

SelectionProject::SelectionProject() = default;
SelectionProject::~SelectionProject() = default;
SelectionProject::SelectionProject(SelectionProject&&) noexcept = default;
SelectionProject& SelectionProject::operator=(SelectionProject&&) noexcept = default;

int ReadSelectionProject(const QString& file, const SelectionRequest& base,
                         SelectionProject& result, QString& error) {
    // The units are stored in the result before the project is created, because the project is
    // given a raw pointer to them. They have to live as long as the project does.
    result.Units = RequestUnits(base.Folder, base.Imperial, error);
    if (!result.Units)
        return 1;
    result.Project = std::make_unique<TCustomerSettings>(result.Units.get(), base.Lang);
    QString readError;
    ProjectReadFailure failure = ProjectReadFailure::None;
    if (!ReadProjectFile(file, *result.Project, &readError, &failure)) {
        error = readError.isEmpty() ? QStringLiteral("cannot read ") + file : readError;
        // A file that is too short counts as refused content (2), other read failures as an
        // unreadable file (1).
        return failure == ProjectReadFailure::TooShort ? 2 : 1;
    }
    // The stored number is tested before RestoreSelection runs, so an unknown family is reported
    // and not mapped.
    const int family = result.Project->Record().ProductFamily;
    if (!ProductFamilyFromNumber(family)) {
        error = file + QStringLiteral(": product family %1 is none of this program").arg(family);
        return 2;
    }
    const ProjectSelection s = RestoreSelection(*result.Project, SelectionInputs(), kRunSeparator);
    SelectionRequest& r = result.Request;
    // Copies the base first, so folder, language, unit set and AllowNoModels stay the caller's
    // while the lines below overwrite what the project determines.
    r = base;
    r.Family = s.Family;
    r.Inputs = s.Inputs;
    r.FrequencyGiven = true;
    r.Medium = s.Medium;
    r.Economiser = s.Economiser;
    // Only mode 1 fixes the model. In mode 0 the model is left to the selection, and ProjectModel
    // just requires that the stored one is still in the list.
    r.Model = r.Inputs.SelectionMode == 1 ? s.Model : QString();
    r.ProjectModel = s.Model;
    r.ProjectOtherList = OtherModelList(s);
    // A project names the entries of the window's lists; one they do not have is refused.
    const QStringList refrigerants =
        RefrigerantList(IniFile(ProgramPaths::inFolder(base.Folder).settingsFile));
    // An empty refrigerant passes this check, and letter case is ignored.
    if (!s.Inputs.Refrigerant.isEmpty() &&
        !refrigerants.contains(s.Inputs.Refrigerant, Qt::CaseInsensitive)) {
        error = file + QStringLiteral(": ") +
                ProjectEntryMissing(base.Lang, ProjectList::Refrigerant, s.Inputs.Refrigerant,
                                    QString());
        return 2;
    }
    // The supply entry of the project's text, in whichever language it was saved.
    r.Inputs.SupplyIndex = -1;
    // The caller's language is tried first. Only the position is kept, so a text found at position
    // 2 of the French list selects entry 2 of the list in the run's language.
    for (const Language l :
         {base.Lang, Language::German(), Language::English(), Language::French()}) {
        const qsizetype index = SupplyList(s.Family, l).indexOf(s.Supply);
        if (index >= 0) {
            r.Inputs.SupplyIndex = static_cast<int>(index);
            break;
        }
    }
    if (r.Inputs.SupplyIndex < 0) {
        // A text that matches no list is refused, while a project without a supply text falls back
        // to entry 0, which run() still checks.
        if (!s.Supply.isEmpty()) {
            error = file + QStringLiteral(": ") +
                    ProjectEntryMissing(base.Lang, ProjectList::Supply, s.Supply, QString());
            return 2;
        }
        r.Inputs.SupplyIndex = 0;
    }
    // Condensing units have no liquid input: the window keeps its default there.
    if (s.Family == ProductFamily::CondensingUnit) {
        r.Inputs.LiquidMode = SelectionInputs().LiquidMode;
        r.Inputs.Liquid = SelectionInputs().Liquid;
    }
    return 0;
}
