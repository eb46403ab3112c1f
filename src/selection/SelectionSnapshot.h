#pragma once

#include "productdata/FamilyTraits.h"
#include "selection/ResultRow.h"
#include "selection/SelectionInputs.h"
#include "texts/Language.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>

class SelectionEngine;
struct SelectionView;
struct CompoundView;

// Positions of the inputs in SelectionSnapshot::Shown (window order). Families without an
// input leave its place empty; the printout and the comparison read only the places below.
namespace ShownInput {
enum : int {
    Refrigerant = 0,
    Selection = 1, // caption: the chosen selection mode; text: required capacity or model
    Supply = 2,
    Frequency = 3,
    Evaporating = 4,
    Suction = 5, // caption: the chosen suction item
    UsefulSuperheat = 6,
    SuperheatShare = 7,
    Condensing = 8, // condensing units: the cooling medium inlet temperature
    Liquid = 9,     // caption: the chosen liquid item
};
} // namespace ShownInput

// One input of a selection as the window shows it: caption, text and unit label. The caption
// is plain (no "&" and no ":").
struct SnapshotInput {
    QString Caption;
    QString Text;
    QString Unit;
};

// One model column of the result table: the model name and every row's text and unrounded
// number (NaN where the cell shows "-" or nothing). Column is the table column (1 = first
// model), -1 when there is no such column.
struct SnapshotColumn {
    int Column = -1;
    QString Model;
    QStringList Texts;    // one per row, row 0 the model name
    QList<double> Values; // one per row
    bool valid() const { return Column > 0; }
    QString text(int row) const { return Texts.value(row); }
    double value(int row) const { return row >= 0 && row < Values.size() ? Values[row] : NAN; }
};

// What a selection window shows after a calculation, as plain values: printouts, the data
// sheet, the inquiry and the tender read this, never another window's controls. The command
// line fills it from the same engine.
struct SelectionSnapshot {
    ProductFamily Family{};
    FamilyTraits Traits; // of Family, from its family class
    // The family's product text ("Trennhaubenverdichter") and its caption as projects keep it.
    QString ProductText;
    Language Lang;
    QChar Separator = QLatin1Char('.');

    // The inputs as typed, and as shown (in window order: refrigerant, selection, supply,
    // frequency, evaporating temperature, suction, useful superheat, superheat share, condensing
    // or cooling medium temperature, liquid; screw: economiser; condensing units: medium).
    SelectionInputs Inputs;
    QString Refrigerant;
    QString SelectionModeText; // "Kälteleistung" or "Verdichtertyp"
    QString SupplyText;        // the supply list entry
    QString ModelSupplyText;   // the supply of the chosen model
    int CoolingMedium = 0;     // condensing units: 0 air, 1 water
    bool Economiser = false;   // screw compressors
    QList<SnapshotInput> Shown;

    // The result table: row kinds and labels (with units), and the columns worth keeping.
    QList<ResultRow> Rows;
    QStringList RowLabels;
    QString FirstRowCaption;   // label of row 0 ("Verdichtertyp", "Verflüssigungssatz")
    SnapshotColumn Selected;   // the chosen model
    SnapshotColumn FirstShown; // the first column the table shows
    SnapshotColumn Marked;     // the marked column
    int ModelIndex = -1;       // the chosen model in the model list
    int SupplyEntryIndex = -1; // its supply entry in the data record

    bool ShowDeviation = false;
    QString DeviationCaption;
    QString Deviation;
    double DeviationValue = NAN;
    bool ShowLimits = false;
    QString LimitsCaption;
    QString EvaporatingLimits;
    QString CondensingLimits;

    // The message box: validation messages or, after a result, the notes.
    QStringList MessageLines;
    bool NotesShown = false;
    // Condensing units: the balance warning of the chosen unit ("" when there is none).
    QString BalanceWarning;

    // Compound set of the chosen model (separating hood compressors).
    bool CompoundShown = false;
    int CompoundCount = 0;
    QString CompoundModel;
    QStringList CompoundCaptions;
    QStringList CompoundValues;

    // The row of a kind, -1 when the family has none.
    int row(ResultRow kind) const { return static_cast<int>(Rows.indexOf(kind)); }
    bool hasSelection() const { return Selected.valid(); }
};

// The snapshot of what a window shows after a calculation with `inputs`: the engine's table and
// the view of the chosen model, the compound set, and the lines of the message box (the notes
// when `notesShown`).
SelectionSnapshot MakeSnapshot(const SelectionEngine& engine, const SelectionInputs& inputs,
                               const SelectionView& view, const CompoundView& compound,
                               const QStringList& messageLines, bool notesShown);
