#pragma once

#include "selection/SelectionTypes.h"

#include <QString>

struct CompressorRecord;
struct TVC1;

// How the selection evaluates one model at one design point. The product families and the data
// sheet's performance tables both call these, so that a table cell and the selection window
// show the same numbers for the same conditions.
//
// `values` receives the rows the evaluation forms, in base units (W, A, kg/s, °C; the frequency
// in the user's unit), -1 where a value could not be computed; other rows are left as they are.

// The rows of a compressor evaluation that cost more calls; callers leave out what they do not
// show (the family says whether a compressor has a discharge gas temperature).
struct CompressorRows {
    // the capacity at 20 °C suction gas temperature without subcooling: a second evaluation
    bool Capacity20 = true;
    bool Discharge = false;
};

// A compressor with its supply entry.
void EvaluateCompressor(const CompressorRecord& record, int supplyEntryIndex,
                        const QString& refrigerant, const DesignPoint& point,
                        const kv::refprops::PropertyLibrary& properties, RowValues& values,
                        CompressorRows rows = {});

// A condensing unit through its condenser balance, with the discharge gas temperature of its
// compressors at the balance; the balance warning stays in the bundle.
void EvaluateCondensingUnit(TVC1& bundle, const QString& refrigerant, const DesignPoint& point,
                            const SelectionContext& context, RowValues& values);
