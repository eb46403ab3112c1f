#pragma once

#include "selection/CompressorFamily.h"

// Screw compressors: data files "SC<refrigerant>" or, with economiser, "SCE<refrigerant>"; two
// supplies of their own, chosen by supply text or frequency; no speed control and no frequency
// range check.
class ScrewFamily : public CompressorFamily {
public:
    static constexpr FamilyTraits Traits{.Family = ProductFamily::Screw,
                                         .BuiltInName = "Schraubenverdichter",
                                         .ProductText = 11,
                                         .OffersEconomiser = true,
                                         .LetterSupplies = false,
                                         .FirstSupplyEntry = 0,
                                         .ModelHasOwnSupply = false,
                                         .HasDischargeTemperature = false,
                                         .KeepsEmptyNoteLines = true,
                                         .LegendPointSize = 10};
    const FamilyTraits& traits() const override { return Traits; }
    LoadOutcome load(const LoadRequest& request, const SelectionContext& context) override;
    bool checksFrequencyRange() const override { return false; }
    bool speedControlled(int) const override { return false; }
    void evaluate(int index, const DesignPoint& point, const SelectionContext& context,
                  RowValues& values) override;
};
