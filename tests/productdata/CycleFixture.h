#pragma once

#include "productdata/CompressorRecord.h"
#include "support/DemoCatalogue.h"

#include <QString>

namespace kvtest {

// A semi-hermetic compressor of about 7 kW at -10/40 °C with R134a, rated at 10 K superheat and
// no subcooling, 50 Hz, range 30..70 Hz, one 400 V three-phase supply.
inline CompressorRecord ratedCompressor() {
    CompressorRecord r;
    r.ModelName = QStringLiteral("4KC-7.2Y");
    r.CapacityPolynomial.C = {25000, 800, -250, 5, -2, 0.5, 0.01, -0.005, 0.002, -0.003};
    r.CapacityPolynomial.Valid = true;
    r.PowerPolynomial.C = {1500, -10, 60, 0.1, 0.2, 0.3, 0, 0, 0, 0};
    r.PowerPolynomial.Valid = true;
    r.CurrentPolynomial.C = {3, 0.01, 0.05, 0, 0, 0, 0, 0, 0, 0};
    r.CurrentPolynomial.Valid = true;
    r.SuctionRefKind = -1;
    r.SuctionRefItem.Value = 10;
    r.LiquidRefKind = -1;
    r.LiquidRefItem.Value = 0;
    r.SpeedRefKind = -1;
    r.NominalSpeedItem.Value = 50;
    r.MinFrequencyItem.Value = 30;
    r.MaxFrequencyItem.Value = 70;
    r.AmbientHeatLoss = 600;
    r.Supplies[0].SupplyCode.Text = QStringLiteral("Y");
    r.Supplies[0].Voltage.Value = 400;
    r.Supplies[0].Phases.Value = 3;
    r.PowerFactorC0 = 0.8;
    r.CondTempMaxItem.Value = 60;
    r.CondTempMaxItem.UnitIndex = 1;
    r.CondTempMaxItem.UnitText = QString::fromUtf8("°C");
    r.Displacement50Item.Value = 30;
    return r;
}

} // namespace kvtest
