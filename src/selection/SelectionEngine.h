#pragma once

#include "selection/ResultTable.h"
#include "selection/SelectionFamily.h"
#include "selection/SelectionInputs.h"
#include "selection/SelectionTypes.h"
#include "selection/ValidationStep.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <memory>

struct CompressorRecord;

struct ValidationResult {
    QList<ValidationStep> FailedSteps; // in the order they failed
    // The design conditions in the user's units, replacement values included.
    double EvaporatingTemperature = 0;
    double CondensingTemperature = 0;
    double SuctionSuperheat = 0;
    double UsefulSuperheat = 0;
    double Subcooling = 0;
    double Frequency = 0;
    bool FrequencyReplaced = false; // a frequency outside the model's range became its end
    double MinTemperature = 0;      // lowest evaporating temperature of the refrigerant
    double MaxTemperature = 0;      // highest evaporating and condensing temperature
    QString SuperheatShare;         // text of the evaporator superheat share ("70", "-")
    bool SuperheatShareInvalid = false;
    // The message lines of the validation; only built once a model is chosen (or none exists).
    bool MessagesBuilt = false;
    QStringList Messages;
    bool valid() const { return FailedSteps.isEmpty(); }
};

// The chosen model and everything the window shows about it.
struct SelectionView {
    int Column = -1; // p: the column of the chosen model, -1 none
    int MarkedColumn = -1;
    int FirstColumn = -1;
    QString SelectedModelName;
    QString SupplyText; // the supply of the chosen model (lbNet)
    bool ShowDeviation = false;
    QString Deviation; // lbDevVal
    double DeviationValue = NAN;
    bool Marked = false; // the first shown column is the marked one
    bool ShowLimits = false;
    QString EvaporatingLimits;  // lbtoCheck
    QString CondensingLimits;   // lbtcCheck
    bool CopyFrequency = false; // the frequency of the chosen model goes into edFrequency
    QString Frequency;
};

struct CompoundView {
    bool Visible = false;
    int Maximum = 0;
    bool CountEnabled = false;
    int Count = 2;
    QString ModelName;
    QStringList Captions; // capacity, evaporator capacity, power input, condenser capacity
    QStringList Values;
};

// The rules of a selection window that need no widget: loading the models, validating the
// inputs, calculating every model, choosing the selected one, the notes and the compound set.
// What differs between product families lives in the family class the engine holds.
class SelectionEngine {
public:
    SelectionEngine(ProductFamily family, SelectionContext context);
    ~SelectionEngine();
    SelectionEngine(const SelectionEngine&) = delete;
    SelectionEngine& operator=(const SelectionEngine&) = delete;

    ProductFamily family() const { return m_family->family(); }
    const SelectionFamily& familyRules() const { return *m_family; }

    // Loads the models of a refrigerant for the supply list entry; the result table gets one
    // column per model. Condensing units: `coolingMedium` 0 air, 1 water.
    LoadOutcome loadModels(const QString& refrigerant, int supplyIndex,
                           const QStringList& supplyList, int coolingMedium = 0,
                           bool economiser = false, double frequencyHz = 50);
    int modelCount() const { return m_family->modelCount(); }
    QString modelName(int index) const { return m_family->modelName(index); }
    // The model list's index of a model name: exact first, then without regard to case; -1.
    int findModel(const QString& name) const;
    // The compressor record of a model (of a condensing unit: its compressor).
    const CompressorRecord& compressor(int index) const { return m_family->compressor(index); }
    int supplyListIndex(int index) const { return m_family->supplyListIndex(index); }
    int supplyEntryIndex(int index) const { return m_family->supplyEntryIndex(index); }
    QChar supplyLetter(int index) const { return m_family->supplyLetter(index); }
    bool limitsOk(int index) const { return m_family->limitsOk(index); }
    const QString& refrigerant() const { return m_refrigerant; }
    const QStringList& supplyList() const { return m_supplyList; }
    // The supply list in the window's current language (it names the chosen model's supply).
    void setSupplyList(const QStringList& supplyList) { m_supplyList = supplyList; }
    int coolingMedium() const { return m_coolingMedium; }
    bool economiser() const { return m_economiser; }

    // The rows of the result table and the row of a kind (-1 when the family has none).
    const QList<ResultRow>& rows() const { return m_family->rows(); }
    int row(ResultRow kind) const { return static_cast<int>(rows().indexOf(kind)); }
    // The row labels in the engine's language and the user's units.
    QStringList rowLabels() const;
    Language language() const { return m_context.Lang; }
    QChar separator() const { return m_context.Separator; }
    TUserParams& units() const { return m_context.Units; }
    const SelectionContext& context() const { return m_context; }
    void applyTexts() { m_table.setLabels(rowLabels()); }
    // Relabels the result table in another language.
    void setLanguage(Language language) {
        m_context.Lang = language;
        applyTexts();
    }
    const ResultTable& table() const { return m_table; }
    // Empties the value cells: an input changed, the shown results (and the limits checks
    // behind them) no longer hold.
    void clearValues() {
        m_table.clearValues();
        m_family->resetLimits();
    }

    // Checks the inputs and says what is wrong; changes nothing.
    ValidationResult validate(const SelectionInputs& inputs) const;
    bool checkLimits(int index, const SelectionInputs& inputs);
    // Validates and, when valid, calculates every model into the result table. False when the
    // calculation could not run (the validation messages stay).
    bool calculate(const SelectionInputs& inputs);
    // Chooses the model to show; `scrollPosition` > 0 is the position of the scroll control.
    SelectionView showSelection(const SelectionInputs& inputs, int scrollPosition = -1);
    // What the table shows without a chosen model (a calculation that did not run): its first
    // and marked columns as they stand.
    SelectionView tableView() const;
    CompoundView compound(const SelectionInputs& inputs, const SelectionView& view) const;
    // The notes that replace the message lines after a selection.
    QStringList notes(const SelectionInputs& inputs, const SelectionView& view,
                      bool compoundShown) const;

    const QStringList& messageLines() const { return m_messages; }
    // Frequency written back per model by the last calculation (user's unit).
    double calculatedFrequency(int index) const;

    // Re-expresses the loaded models and the result table after a change of the unit set.
    void convertUnits(TUserParams& oldUnits);

    // Formats of the result cells: "-" for anything that is not a positive number.
    QString formatSignificant(double value, int digits) const;
    QString formatFixed(double value, int decimals) const;

private:
    void writeCells(int column, const RowValues& values);
    QString caption(int text) const;
    int capacityDigits(int parameter, bool converted) const;
    // A text of a result cell for a number in the user's units; `converted` after a change of
    // the unit set.
    QString cellText(ResultRow row, double value, bool converted = false) const;

    std::unique_ptr<SelectionFamily> m_family;
    SelectionContext m_context;
    QString m_refrigerant;
    QStringList m_supplyList;
    ResultTable m_table;
    QStringList m_messages;
    int m_coolingMedium = 0;
    bool m_economiser = false;
};
