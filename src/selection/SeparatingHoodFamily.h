#pragma once

#include "selection/CompressorFamily.h"

// Semi-hermetic separating hood compressors: data files "TC<refrigerant>", speed-controlled
// supplies, compound sets.
class SeparatingHoodFamily : public CompressorFamily {
public:
    static constexpr FamilyTraits Traits{.Family = ProductFamily::SeparatingHood,
                                         .BuiltInName = "Trennhaubenverdichter",
                                         .ProductText = 10,
                                         .OffersCompound = true};
    const FamilyTraits& traits() const override { return Traits; }
    LoadOutcome load(const LoadRequest& request, const SelectionContext& context) override;
    bool copiesFrequency(int supplyIndex) const override { return speedControlled(supplyIndex); }
    QStringList notes(const QString& refrigerant, int chosen, bool compoundShown,
                      Language language) const override;
};
