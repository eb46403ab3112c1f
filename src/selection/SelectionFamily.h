#pragma once

#include "productdata/FamilyTraits.h"
#include "selection/SelectionTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

struct CompressorRecord;

// The limits of the chosen model as the window shows them when they are exceeded.
struct LimitTexts {
    QString Evaporating;
    QString Condensing; // empty where the family shows none
};

// What sets one product family apart: its data files and models, its result rows, the
// differences of its validation, its calculation and its notes. The selection engine holds one
// and does everything the families share.
class SelectionFamily {
public:
    virtual ~SelectionFamily() = default;

    // What windows and documents ask about the family; the same as traitsOf(family()).
    virtual const FamilyTraits& traits() const = 0;
    ProductFamily family() const { return traits().Family; }
    // The rows of the result table, top to bottom; row 0 is ResultRow::Model.
    virtual const QList<ResultRow>& rows() const = 0;
    // Text number of the label of row 0 ("Verdichtertyp", "Verflüssigungssatz").
    virtual int modelRowText() const = 0;

    // Loads the models of a refrigerant for a supply; they are converted into the user's units.
    virtual LoadOutcome load(const LoadRequest& request, const SelectionContext& context) = 0;
    virtual int modelCount() const = 0;
    virtual QString modelName(int index) const = 0;
    // The compressor record of a model (of a condensing unit: its compressor).
    virtual const CompressorRecord& compressor(int index) const = 0;
    virtual int supplyListIndex(int index) const = 0;
    virtual int supplyEntryIndex(int index) const = 0;
    // The supply letter of a model: the code of its supply entry, a blank where the family's
    // supply is the supply list's entry (screw compressors).
    QChar supplyLetter(int index) const;
    virtual bool limitsOk(int index) const = 0;
    // Checks the operating limits of a model at t0 and tc in the user's temperature unit and
    // keeps the outcome with the model.
    virtual bool checkLimits(int index, double t0, double tc) = 0;
    virtual void resetLimits() = 0;
    // The model's limits in the user's units, as the window shows them.
    virtual LimitTexts limitTexts(int index, const QString& unit, const QString& t0Caption,
                                  const QString& tcCaption, QChar separator) const = 0;
    // Re-expresses the loaded models in the user's (new) unit set.
    virtual void convertUnits(TUserParams& units) = 0;

    // Evaluates one model at the design point.
    virtual void evaluate(int index, const DesignPoint& point, const SelectionContext& context,
                          RowValues& values) = 0;

    // Validation differences.
    bool hasLiquidInput() const { return traits().HasLiquidInput; }
    virtual bool checksFrequencyRange() const { return true; }
    virtual bool speedControlled(int supplyIndex) const;
    // True when the condensing (or inlet) temperature is too low for the evaporating one, both
    // in °C.
    virtual bool condensingTooLow(double t0, double tc) const { return tc <= t0; }
    // Text number of the caption of the condensing temperature input.
    virtual int condensingCaption() const { return TextId::CondensingTemperature; }

    // The frequency of the chosen model goes back into the frequency input.
    virtual bool copiesFrequency(int /*supplyIndex*/) const { return false; }
    bool offersCompound() const { return traits().OffersCompound; }
    // The notes after a selection; `chosen` is the chosen model or -1.
    virtual QStringList notes(const QString& refrigerant, int chosen, bool compoundShown,
                              Language language) const;
};
