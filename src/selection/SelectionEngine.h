#pragma once

#include "productdata/CondensingUnitFile.h"
#include "productdata/LoadedModel.h"
#include "selection/ResultTable.h"
#include "selection/SelectionInputs.h"
#include "texts/Language.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kv::refprops {
class PropertyLibrary;
}
class TUserParams;

// What the selection needs from the program: the user's unit set, the property library, the
// data folder (kvn), the language of its texts and the decimal separator of its numbers.
struct SelectionContext {
    TUserParams& Units;
    const kv::refprops::PropertyLibrary& Properties;
    QString DataFolder;
    Language Lang;
    QChar Separator;
};

// The product families; they differ in data files, validation, result rows and notes.
enum class ProductFamily { SeparatingHood = 1, Screw = 2, CondensingUnit = 3 };

struct LoadOutcome {
    bool ReadFailed = false;
    QString FailedPath;
    // The "IO-" line of a read failure.
    QString failureLine(Language language) const;
};

struct ValidationResult {
    int Result = -1; // -1 valid, otherwise the last failing step
    QList<int> FailedSteps;
    // The design conditions in the user's units, replacement values included.
    double EvaporatingTemperature = 0;
    double CondensingTemperature = 0;
    double SuctionSuperheat = 0;
    double UsefulSuperheat = 0;
    double Subcooling = 0;
    double Frequency = 0;
    bool FrequencyReplaced = false; // steps 20/21 put the range end in its place
    double MinTemperature = 0;      // lowest evaporating temperature of the refrigerant
    double MaxTemperature = 0;      // highest evaporating and condensing temperature
    QString SuperheatShare;         // text of the evaporator superheat share ("70", "-")
    bool SuperheatShareInvalid = false;
    bool MessagesBuilt = false;
    bool valid() const { return Result == -1; }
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
    QStringList Captions; // rows 1, 3, 4, 5 of the result table
    QStringList Values;   // capacity, evaporator capacity, power input, condenser capacity
};

// The rules of a selection window that need no widget: loading the models, validating the
// inputs, calculating every model, choosing the selected one, the notes and the compound set.
class SelectionEngine {
public:
    SelectionEngine(ProductFamily family, SelectionContext context);

    ProductFamily family() const { return m_family; }

    // Loads the models of a refrigerant for the supply list entry; the result table gets one
    // column per model. Condensing units: `coolingMedium` 0 air, 1 water.
    LoadOutcome loadModels(const QString& refrigerant, int supplyIndex,
                           const QStringList& supplyList, int coolingMedium = 0,
                           bool economiser = false, double frequencyHz = 50);
    int modelCount() const;
    QString modelName(int index) const;
    // The compressor record of a model (of a condensing unit: its compressor).
    const CompressorRecord& compressor(int index) const;
    const LoadedModel& model(int index) const { return m_models[index]; }
    const TVC1& unit(int index) const { return m_units[index]; }
    int supplyListIndex(int index) const;
    int supplyEntryIndex(int index) const;
    bool limitsOk(int index) const;
    const QString& refrigerant() const { return m_refrigerant; }

    // The row labels in the engine's language and the user's units.
    QStringList rowLabels() const;
    Language language() const { return m_context.Lang; }
    QChar separator() const { return m_context.Separator; }
    // Relabels the result table in another language.
    void setLanguage(Language language) {
        m_context.Lang = language;
        applyTexts();
    }
    void applyTexts() { m_table.setLabels(rowLabels()); }
    const ResultTable& table() const { return m_table; }
    // Empties the value cells: an input changed, the shown results no longer hold.
    void clearValues() { m_table.clearValues(); }

    ValidationResult validate(const SelectionInputs& inputs);
    bool checkLimits(int index, const SelectionInputs& inputs);
    // Validates and, when valid, calculates every model into the result table. False when the
    // calculation could not run (the validation messages stay).
    bool calculate(const SelectionInputs& inputs);
    // Chooses the model to show; `scrollPosition` > 0 is the position of the scroll control.
    SelectionView showSelection(const SelectionInputs& inputs, int scrollPosition = -1);
    CompoundView compound(const SelectionInputs& inputs, const SelectionView& view) const;
    // The notes that replace the message lines after a selection.
    QStringList notes(const SelectionInputs& inputs, const SelectionView& view,
                      bool compoundShown) const;

    const QStringList& messageLines() const { return m_messages; }
    void setMessageLines(const QStringList& lines) { m_messages = lines; }
    // Frequency written back per model by the last calculation (user's unit).
    double calculatedFrequency(int index) const;

    // Re-expresses the loaded models and the result table after a change of the unit set.
    void convertUnits(TUserParams& oldUnits);

    // Formats of the result cells.
    QString formatSignificant(double value, int digits) const;
    QString formatFixed(double value, int decimals) const;

private:
    void calculateModel(int column, const SelectionInputs& inputs, const ValidationResult& v,
                        double requiredW, double frequency, bool speedAdjust);
    void calculateUnit(int column, const SelectionInputs& inputs, const ValidationResult& v,
                       double requiredW, double frequency, bool speedAdjust);
    QString caption(int text) const;
    int capacityDigits(int parameter) const;
    double toUser(int parameter, int baseUnit, double value) const;
    double fromUser(int parameter, int baseUnit, double value) const;

    ProductFamily m_family;
    SelectionContext m_context;
    QString m_refrigerant;
    QStringList m_supplyList;
    QList<LoadedModel> m_models;
    QList<TVC1> m_units;
    ResultTable m_table;
    QStringList m_messages;
    int m_coolingMedium = 0;
};
