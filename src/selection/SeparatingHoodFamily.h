#pragma once

#include "selection/CompressorFamily.h"

// Semi-hermetic separating hood compressors: data files "TC<refrigerant>", speed-controlled
// supplies, compound sets.
class SeparatingHoodFamily : public CompressorFamily {
public:
    ProductFamily family() const override { return ProductFamily::SeparatingHood; }
    LoadOutcome load(const LoadRequest& request, const SelectionContext& context) override;
    bool copiesFrequency(int supplyIndex) const override { return speedControlled(supplyIndex); }
    bool offersCompound() const override { return true; }
    QStringList notes(const QString& refrigerant, int chosen, bool compoundShown,
                      Language language) const override;
};
