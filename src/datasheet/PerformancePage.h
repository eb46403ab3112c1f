#pragma once

#include "datasheet/DataSheetRequest.h"
#include "datasheet/PerformanceGrid.h"
#include "datasheet/PerformanceRange.h"
#include "texts/Language.h"

#include <QString>
#include <QStringList>

namespace kv::refprops {
class PropertyLibrary;
}
class TUserParams;

// What the performance tables need from the program.
struct PerformanceContext {
    TUserParams& Units;
    const kv::refprops::PropertyLibrary& Properties;
    Language Lang;
    QChar Separator;
    bool AutoCalc = true; // the program switch for automatic calculation
};

// The inputs of the performance page as the controls hold them: texts in the user's units
// written with the context's separator, and the three mode boxes.
struct PerformanceInputs {
    QString T0Start, T0End, T0Step; // evaporating temperature range
    QString TcStart, TcEnd, TcStep; // condensing (condensing units: ambient) temperature range
    QString Suction;                // suction gas: superheat or temperature
    QString EvapSuperheat;          // evaporator superheat: percent or temperature difference
    QString Liquid;                 // liquid: subcooling or temperature
    QString Frequency;              // operating frequency
    bool SuctionSuperheat = true;   // the suction input holds a superheat
    bool EvapPercent = true;        // the evaporator superheat is a percentage of the suction's
    bool LiquidSubcooling = true;   // the liquid input holds a subcooling
    bool StandardRating = false;    // standard rating conditions after EN 12900
};

// What the page shows besides the inputs.
struct PerformanceView {
    QString EvaporatingCaption; // with ":" at the end
    QString CondensingCaption;
    QString SuctionCaption;
    QString SuctionUnit;
    QString EvapSuperheatCaption;
    QString EvapSuperheatUnit;
    QString LiquidCaption;
    QString LiquidUnit;
    QString FrequencyCaption;
    QString FrequencyUnit;
    QString Error;        // the red message line: an error stops the calculation
    bool Warning = false; // ... or only a warning, which lets it run
    QString Blocks;       // "5 x 3": evaporating by condensing temperatures
    bool CalculateEnabled = false;
    bool InputsEnabled = true; // false when the refrigerant is unknown
    bool LiquidShown = true;   // condensing units have no liquid input
    // While the standard rating conditions are on, the mode boxes hide and the condition inputs
    // are locked.
    bool ModeBoxesShown = true;
    bool ConditionsEditable = true;

    bool hasError() const { return !Error.isEmpty() && !Warning; }
};

// The performance tables of the data sheet without the widgets: the ranges and operating
// conditions, their validation, the grid and its calculation, standard rating conditions. The
// dialog copies its controls into inputs() before each handler and shows view() and grid()
// afterwards; the command line drives the same page.
//
// Every cell is evaluated as the selection evaluates its models, so a cell shows the same
// numbers as the selection at the same conditions.
class PerformancePage {
public:
    PerformancePage(DataSheetRequest request, PerformanceContext context);

    PerformanceInputs& inputs() { return m_in; }
    const PerformanceInputs& inputs() const { return m_in; }
    const PerformanceView& view() const { return m_view; }
    const PerformanceGrid& grid() const { return m_grid; }
    const DataSheetRequest& request() const { return m_request; }
    int rowsPerBlock() const { return m_rowsPerBlock; }
    Language language() const { return m_context.Lang; }

    // The set-up of an opening: inputs in the user's units, the product's table range and
    // frequency, the conditions of the selection window, the grid and, with automatic
    // calculation, the table. Runs once; later calls do nothing.
    void setUp();
    bool isSetUp() const { return m_setUp; }

    // A range of condensing temperatures changed.
    void rangeChanged(bool senderFocused = false);
    // A range of evaporating temperatures or an operating condition changed.
    void conditionChanged(bool senderFocused = false);
    // The calculate button.
    void calculateClicked();
    // The mode boxes after the user changed inputs().SuctionSuperheat (and so on).
    void suctionModeClicked(bool focused = false);
    void evapModeClicked(bool focused = false);
    void liquidModeClicked(bool focused = false);
    // The standard rating box after the user changed inputs().StandardRating.
    void standardRatingClicked();

    // Validates the inputs and shows the outcome in the view; true without an error. While the
    // page is not ready (standard rating conditions on) nothing is checked and it passes.
    bool validate();

    bool tableFilled() const { return m_tableFilled; }
    bool conditionsChanged() const { return m_conditionsChanged; }
    bool refrigerantKnown() const { return m_refrigerantKnown; }
    double operatingFrequency() const { return m_frequency; }
    double frequencyMin() const { return m_freqMin; }
    double frequencyMax() const { return m_freqMax; }
    // The conditions as the selection window takes them back.
    DataSheetConditions conditions() const;
    // True when the temperatures (the user's unit) lie inside the rectangle of the product's
    // limits and inside the envelope polygon where the request has one.
    bool withinLimits(double t0, double tc) const;
    // The user's temperature unit label ("°C").
    QString temperatureUnit() const;
    TUserParams& userUnits() const { return m_context.Units; }
    QChar separator() const { return m_context.Separator; }
    // Texts shown with a number: the general format with `digits` significant digits.
    QString format(double value, int digits) const;
    // The user's unit of a parameter (TUserParams::TemperatureIndex ...), as the grid shows it.
    QString unitOf(int parameter) const;

private:
    struct Check; // one validation in progress (PerformanceValidation.cpp)
    QString validationMessage(bool& warning) const;
    void refreshModeTexts();
    void writeSuction();
    void writeEvapSuperheat();
    void writeLiquid();
    void storeTypedConditions();
    void takeCallerConditions();
    void resetGrid();
    void rebuild();
    void calculate();
    void fillBlock(int firstRow, double t0, int block);
    // Reads both ranges and shows their counts.
    void readCounts(PerformanceRange& t0, PerformanceRange& tc);
    QString caption(int text) const;
    void applyStandardRating();
    void restoreSavedConditions();

    DataSheetRequest m_request;
    PerformanceContext m_context;
    PerformanceInputs m_in;
    PerformanceView m_view;
    PerformanceGrid m_grid;
    int m_rowsPerBlock = 8;
    QStringList m_blockCaptions;

    // The operating conditions as numbers, in the user's units.
    double m_suctionGasTemp = 25;
    double m_suctionSuperheat = 10;
    double m_evapSuperheatPct = 100;
    double m_evapSuperheatK = 10;
    double m_subcooling = 0;
    double m_frequency = 50;
    double m_freqMin = 35;
    double m_freqMax = 75;
    QStringList m_savedConditions;

    bool m_setUp = false;
    bool m_ready = false;
    bool m_tableFilled = false;
    bool m_conditionsChanged = false;
    bool m_refrigerantKnown = true;
};
