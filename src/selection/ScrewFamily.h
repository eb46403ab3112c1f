#pragma once

#include "selection/CompressorFamily.h"

// Screw compressors: data files "SC<refrigerant>" or, with economiser, "SCE<refrigerant>"; two
// supplies of their own, chosen by supply text or frequency; no speed control and no frequency
// range check.
class ScrewFamily : public CompressorFamily {
public:
    ProductFamily family() const override { return ProductFamily::Screw; }
    LoadOutcome load(const LoadRequest& request, const SelectionContext& context) override;
    bool checksFrequencyRange() const override { return false; }
    bool speedControlled(int) const override { return false; }
    void evaluate(int index, const DesignPoint& point, const SelectionContext& context,
                  RowValues& values) override;
};
