#pragma once

#include "productdata/CompressorRecord.h"
#include "productdata/CondensingUnitFile.h"
#include "productdata/OperatingEnvelope.h"
#include "selection/FamilyTraitsOf.h"
#include "selection/SelectionSnapshot.h"
#include "selection/SelectionTypes.h"

#include <QString>

#include <array>
#include <optional>

class SelectionEngine;
class TUserParams;

// The rectangle of a product's operating limits, in the user's temperature unit: a condensing
// unit's own limits (which default to its compressor's), else the compressor's.
struct LimitsRectangle {
    double EvapMin = 0, EvapMax = 0;
    double CondMin = 0, CondMax = 0;
};

// What a selection window hands to the data sheet of its chosen model: copies of the model's
// records (so the sheet never depends on the window's lists), the refrigerant, the supply, the
// operating frequency of the result and the snapshot of what the window shows, from which the
// sheet takes the design conditions, the result rows and the message lines.
struct DataSheetRequest {
    ProductFamily Kind = ProductFamily::SeparatingHood;
    CompressorRecord Compressor; // separating hood and screw compressors: the model
    std::optional<TVC1> Unit;    // condensing units: the unit with its compressor
    int SupplyIndex = -1;        // the model's supply entry, for the current of the calculation
    QString ProductName;
    QString RefrigerantName;
    QString SupplyText;
    // The design conditions as the window shows them: 0 evaporating temperature, 1 suction gas
    // (the chosen item's caption), 2 evaporator superheat, 3 condensing temperature (condensing
    // units: the cooling medium inlet), 4 liquid (the chosen item; absent for condensing
    // units). Lines 5 to 9 stay empty.
    std::array<TextValueItem, 10> DesignLines;
    double OperatingFrequency = 50;
    SelectionSnapshot Selection;
    // The envelope file beside the limits picture, in °C; absent without a file (or with one
    // that was refused, whose reason is then in EnvelopeError).
    std::optional<OperatingEnvelope> Envelope;
    QString EnvelopeError;

    // The compressor the performance is calculated with (of a condensing unit: its compressor).
    const CompressorRecord& compressor() const { return Unit ? Unit->Compressor : Compressor; }
    const FamilyTraits& traits() const { return traitsOf(Kind); }
    // A condensing unit sheet needs the unit.
    bool complete() const { return !traits().IsUnit || Unit.has_value(); }
    // The file name of the operating limits picture.
    QString limitsPicture() const {
        return Unit ? Unit->Unit.UnitLimitsPicture : Compressor.LimitsPicture;
    }
    LimitsRectangle limits() const;
    // Reads the envelope file of the limits picture from the picture folder.
    void loadEnvelope(const QString& imageFolder);
};

// The request for the chosen model of a snapshot, with the records from the engine that
// calculated it. A snapshot without a chosen model gives an incomplete request for condensing
// units and the engine's first model otherwise; windows open the sheet only with a choice.
DataSheetRequest MakeDataSheetRequest(const SelectionSnapshot& snapshot,
                                      const SelectionEngine& engine);

// The operating conditions of the data sheet when it closes, as its inputs hold them.
struct DataSheetConditions {
    bool Changed = false;         // the user changed a condition or calculated
    bool Error = false;           // the performance page shows an error
    bool SuctionSuperheat = true; // the suction input holds a superheat (else a temperature)
    QString Suction;
    bool EvapPercent = true; // the evaporator superheat input holds a percentage (else K)
    QString EvapSuperheat;
    bool LiquidSubcooling = true; // the liquid input holds a subcooling (else a temperature)
    QString Liquid;
};

// The selection window's inputs after the data sheet closed: unchanged unless the conditions
// changed without an error. Then the suction choice and value are taken, the liquid choice and
// value (windows with a liquid input only), and the evaporator superheat, computed from a
// percentage of the suction superheat or taken as it is, written with one decimal; a negative
// or unreadable superheat leaves the window's value. True when anything was taken over.
bool TakeOverConditions(const DataSheetConditions& conditions, bool hasLiquidInput,
                        TUserParams& units, QChar separator, SelectionInputs& inputs);
