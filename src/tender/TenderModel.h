#pragma once

#include "productdata/CompressorRecord.h"
#include "productdata/CondensingUnitFile.h"
#include "selection/FamilyTraitsOf.h"
#include "selection/SelectionTypes.h"

#include <QString>

#include <optional>

class SelectionEngine;
struct SelectionSnapshot;

// The model a tender text describes: copies of its records (the tender never depends on the
// selection window's lists), its name, refrigerant and supply as the window shows them.
struct TenderModel {
    ProductFamily Family = ProductFamily::SeparatingHood;
    QString ModelName;
    QString Refrigerant;
    QString Supply;
    std::optional<CompressorRecord> Compressor; // separating hood and screw compressors
    std::optional<TVC1> Unit;                   // condensing units, with their compressor

    const FamilyTraits& traits() const { return traitsOf(Family); }
    // A condensing unit tender needs its unit.
    bool complete() const { return !traits().IsUnit || Unit.has_value(); }
};

// The chosen model of a snapshot with its records from the engine that calculated it; without a
// chosen model the records stay empty.
TenderModel MakeTenderModel(const SelectionSnapshot& snapshot, const SelectionEngine& engine);
