#pragma once

#include "productdata/CompressorRecord.h"

#include <QString>

namespace kvtest {

// A compressor record with a name, a 50 Hz displacement in m³/h and supply letters in entry
// order; limits in °C, frequencies in Hz, as the maker's files state them.
inline CompressorRecord compressor(const QString& name, double displacement,
                                   const QString& supplyLetters = QStringLiteral("Y")) {
    CompressorRecord r;
    r.ModelName = name;
    r.Displacement50Item.Value = displacement;
    r.Displacement50Item.UnitIndex = 2; // m³/h
    r.Displacement60Item.UnitIndex = 2;
    r.Displacement50Item.Present = r.Displacement60Item.Present = true;
    for (int i = 0; i < supplyLetters.size() && i < 5; ++i) {
        r.Supplies[i].SupplyCode.Text = supplyLetters.mid(i, 1);
        r.Supplies[i].SupplyFrequency.Value = 50;
    }
    r.EvapTempMinItem.Value = -40;
    r.EvapTempMinItem.UnitIndex = 1;
    r.CondTempMaxItem.Value = 60;
    r.CondTempMaxItem.UnitIndex = 1;
    r.SpeedRefKind = -1;
    r.NominalSpeedItem.Value = 50;
    return r;
}

} // namespace kvtest
