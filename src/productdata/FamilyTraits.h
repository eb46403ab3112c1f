#pragma once

#include "productdata/ProductFamily.h"

// What windows and documents ask about a product family. The family classes of the selection
// fill it (traitsOf in selection/FamilyTraitsOf.h); nobody compares family numbers.
struct FamilyTraits {
    ProductFamily Family = ProductFamily::SeparatingHood;
    // The German product name, for titles when the text table has none.
    const char* BuiltInName = "";
    // Text number of the product name ("Trennhaubenverdichter").
    int ProductText = 10;
    // A condensing unit: a compressor with its condenser. Its records are units, its design
    // condition is the cooling medium's inlet (stored as the ambient temperature of a project),
    // and its data sheet shows the unit's pages.
    bool IsUnit = false;
    bool HasLiquidInput = true;
    bool OffersCompound = false;
    // An economiser can be chosen (its models come from a data file of their own).
    bool OffersEconomiser = false;
    // The window's supply list: the general entries (all 50 Hz types, all 60 Hz types, speed
    // controlled, a separator), then one entry per supply letter. Otherwise (screw compressors)
    // two supplies of the family's own, the same in every language.
    bool LetterSupplies = true;
    // The first entry of the supply list that names one supply: the inquiry offers the entries
    // from here on.
    int FirstSupplyEntry = 4;
    // The supply shown with a model is the model's own; otherwise (screw compressors, chosen by
    // supply text or frequency) the entry of the supply list stands.
    bool ModelHasOwnSupply = true;
    // The discharge gas temperature follows from the power input, all of which heats the gas
    // (not in the oil-injected screw compressors, where the oil carries the heat away).
    bool HasDischargeTemperature = true;
    // The window's message box keeps the empty lines between its notes.
    bool KeepsEmptyNoteLines = false;
    // Point size of the data sheet's fixed-pitch dimension legend.
    int LegendPointSize = 9;
};
