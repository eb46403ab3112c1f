#include "UnitRecordBuilder.h"

#include "CatalogueTexts.h"
#include "RecordItems.h"
#include "productdata/CompressorFile.h"
#include "productdata/PerformancePolynomial.h"
#include "refprops/Fluid.h"

#include <algorithm>
#include <cmath>

using namespace RecordItems;

namespace {

// Heat the condenser must reject at the design point (W, whole unit), with the compressor's
// ambient heat loss taken off as the balance does.
double condenserLoad(const UnitPlan& plan, double tc) {
    CompressorRecord c = *plan.compressor;
    ApplySeriesDefaults(c);
    const double q =
        EvaluatePolynomial(c.CapacityPolynomial, tc, UnitRecordBuilder::DesignEvaporating);
    const double p =
        EvaluatePolynomial(c.PowerPolynomial, tc, UnitRecordBuilder::DesignEvaporating);
    return plan.compressorCount * (q + p - std::abs(c.AmbientHeatLoss));
}

double logMeanDifference(double d1, double d2) {
    return std::abs(d1 - d2) < 0.1 ? std::min(d1, d2) : (d2 - d1) / std::log(d2 / d1);
}

// Liquid-side temperature at condensing (dew) temperature tc: the bubble point for blends.
double liquidTemperature(const kv::refprops::Fluid& fluid, double tc) {
    return fluid.tBubble(fluid.pDew(tc + 273.15)) - 273.15;
}

PairEntry legend(const QString& letter, int desc, int mm) {
    PairEntry p;
    p.NameItem = plainText(0, letter);
    p.ValueItem = textValue(desc, QString::number(mm), QStringLiteral("mm"));
    return p;
}

// A connection of the unit. The legend of the sketch names it by its number there and describes
// it by the line it serves; the technical data read "line (kind)", both in the reader's language.
QuadTextEntry unitConnection(int number, int line, int kind, const QString& value,
                             const QString& unit) {
    QuadTextEntry q;
    q.Items[0] = text(0, kind);
    q.Items[0].Text = QString::number(number);
    q.Items[1] = text(0, line);
    q.Items[2] = plainText(0, value);
    q.Items[3] = plainText(0, unit);
    return q;
}

} // namespace

namespace UnitRecordBuilder {

CondensingUnitRecord build(const UnitPlan& plan, const kv::refprops::Fluid& fluid,
                           const QString& limitsPicture, const QString& dimensionPicture) {
    const CompressorRecord& c = *plan.compressor;
    const int n = plan.compressorCount;
    const bool water = plan.coolingMedium == 1;
    CondensingUnitRecord u;
    u.UnitName = plan.name;
    u.CoolingMedium = plan.coolingMedium;
    u.CompressorType = plan.typeFromName ? QString() : c.ModelName;
    u.CompressorCountItem = integer(Desc::CompressorCount, n);
    u.CompressorCount = n;
    u.UnitNoteItem = text(Desc::Note, Comment::NoteUnit);
    u.UnitMechanicalText = text(Desc::UnitDesign, Comment::UnitDesignText);
    u.UnitPressureItem1 = c.PressureItem1;
    u.UnitPressureItem2 = c.PressureItem2;
    u.UnitDimensionPicture = dimensionPicture;
    u.UnitLimitsPicture = limitsPicture;

    const double tc = water ? WaterCondensing : AirCondensing;
    const double tIn = water ? WaterInlet : AirInlet;
    const double rise = water ? WaterRise : AirRise;
    const double load = condenserLoad(plan, tc);
    const double ua =
        load / logMeanDifference(tc - (tIn + rise), liquidTemperature(fluid, tc) - tIn);
    const double capacityRate = load / rise; // W/K of the cooling medium
    if (water) {
        // The type row of the sheets prints the item's own text: a designation, the same in
        // every language; the accessory rows print the described design.
        u.WaterCondenserType = text(Desc::Condenser, Comment::WaterCondenserText);
        u.WaterCondenserType.Text =
            QStringLiteral("KRB %1").arg(std::lround(std::max(1.0, ua / 100)));
        u.WaterFlowItem =
            parameter(Desc::WaterFlow, significant(capacityRate / 4180 * 3600, 3), KilogramPerHour);
        u.WaterCondenserUAItem = parameter(Desc::HeatTransfer, significant(ua, 3), WattPerKelvin);
        u.WaterCondenserPresent = true;
    } else {
        const double airDensityHeat = 1007 * (1.275 - 0.0038 * tIn);
        u.AirCondenserType = text(Desc::Condenser, Comment::AirCondenserText);
        const double airFlow = significant(capacityRate / airDensityHeat * 3600, 3);
        u.AirFlowItem = parameter(Desc::AirFlow, airFlow, CubicMetresPerHour);
        u.AirCondenserUAItem = parameter(Desc::HeatTransfer, significant(ua, 3), WattPerKelvin);
        u.AirCondenserPresent = true;
        // Fans of 450 to 800 mm, about 6000 m³/h each for the largest.
        const int fans = std::max(1, static_cast<int>(std::ceil(airFlow / 7000)));
        const double perFan = airFlow / fans;
        const int diameter = perFan < 2500 ? 350 : perFan < 4000 ? 450 : perFan < 5500 ? 560 : 630;
        u.AirCondenserType.Text = QStringLiteral("KLV %1-%2").arg(fans).arg(diameter);
        u.FanBlock.Text256 = text(Desc::Type, Comment::AxialFan);
        u.FanBlock.Text780 = text(0, Comment::HeadFans);
        u.FanBlock.Count1304 = integer(Desc::FanCount, fans);
        u.FanBlock.Parameter2100 = parameter(Desc::FanDiameter, diameter, Millimetre);
        u.FanBlock.Parameter2428 = parameter(Desc::FanPower, significant(perFan * 0.045, 2), Watt);
        u.FanBlock.Parameter2756 = commentParameter(
            Comment::SoundPressure, std::round(32 + 10 * std::log10(airFlow)), DecibelA);
        u.FanBlock.Present = true;
        u.UnitComponent2.Text256 = text(0, Comment::WinterControl);
        u.UnitComponent2.Text780 = text(0, Comment::RemarkFactoryFitted);
        u.UnitComponent2.Present = n > 1;
    }

    // Receiver: about a fifth of the condenser's heat in litres per kW.
    const double receiver = significant(std::max(5.0, load / 1000 * (water ? 0.6 : 1.0)), 2);
    u.ReceiverItem = text(Desc::Receiver, Comment::ReceiverText);
    u.ReceiverVolumeItem = parameter(Desc::ReceiverVolume, receiver, Litre);
    u.ReceiverMassItem = parameter(Desc::MaxCharge, significant(receiver * 0.9, 2), Kilogram);

    const double weight = c.MassItem.Value * n + load / 1000 * (water ? 4.0 : 6.0) + 30;
    u.UnitMassItem = parameter(Desc::UnitWeight, significant(weight, 3), Kilogram);
    const int length =
        static_cast<int>(std::lround((water ? 700 : 900) + 250.0 * n + 8 * std::sqrt(load)));
    const int width = static_cast<int>(
        std::lround(water ? 500 + 2 * std::sqrt(load) : 700 + 3 * std::sqrt(load)));
    const int height = static_cast<int>(
        std::lround(water ? 550 + 2 * std::sqrt(load) : 800 + 4 * std::sqrt(load)));
    u.UnitLegendA[0] = legend(QStringLiteral("A"), Desc::Length, length);
    u.UnitLegendA[1] = legend(QStringLiteral("B"), Desc::Width, width);
    u.UnitLegendA[2] = legend(QStringLiteral("C"), Desc::Height, height);
    u.UnitLegendC[0] = legend(QStringLiteral("F"), Desc::MountingHole, 14);
    u.UnitLegendC[1] = legend(QStringLiteral("G"), Desc::HoleDistanceLength, length - 100);
    u.UnitLegendC[2] = legend(QStringLiteral("H"), Desc::HoleDistanceWidth, width - 80);

    // Suction line as the compressor's (the larger for two), liquid line two sizes smaller.
    const QuadTextEntry& suction = c.ConnectionEntries[0];
    u.UnitConnections[0] = unitConnection(1, Comment::SuctionLine, Comment::Solder,
                                          suction.Items[2].Text, suction.Items[3].Text);
    const int liquid =
        std::max(10, static_cast<int>(std::lround(suction.Items[2].Text.toDouble() * 0.45)));
    u.UnitConnections[1] = unitConnection(2, Comment::LiquidLine, Comment::Solder,
                                          QString::number(liquid), QStringLiteral("mm"));
    if (water) {
        const QString pipe = load < 20000 ? QStringLiteral("1\"") : QStringLiteral("1 1/2\"");
        u.UnitConnections[2] =
            unitConnection(3, Comment::WaterInlet, Comment::Thread, pipe, QString());
        u.UnitConnections[3] =
            unitConnection(4, Comment::WaterOutlet, Comment::Thread, pipe, QString());
    }

    struct Row {
        int desc;
        int status;
        int remark;
    };
    const Row rows[11] = {
        {Desc::UAccMainSwitch, 1, 0},
        {Desc::UAccControlPanel, 2, Comment::RemarkFactoryFitted},
        {Desc::UAccFanSpeed, water ? 3 : 2, 0},
        {Desc::UAccWeatherCover, water ? 3 : 2, 0},
        {Desc::UAccSightGlass, 1, 0},
        {Desc::UAccFilterDrier, 1, 0},
        {Desc::UAccHighPressure, 1, 0},
        {Desc::UAccLowPressure, 2, 0},
        {Desc::UAccCrankcaseHeater, 2, Comment::RemarkLowTemperature},
        {Desc::UAccAcousticHood, water ? 3 : 2, 0},
        {Desc::UAccDischargeSensor, 2, 0},
    };
    for (int k = 0; k < 11; ++k) {
        u.UnitAccessoryStatus[static_cast<std::size_t>(k)] = integer(rows[k].desc, rows[k].status);
        if (rows[k].remark != 0)
            u.UnitAccessoryRemark[static_cast<std::size_t>(k)] = text(Desc::Remark, rows[k].remark);
    }
    if (!water) {
        u.UnitComponent1.Text256 = text(Desc::Type, Comment::AcousticHood);
        u.UnitComponent1.Present = true;
    }

    if (plan.ownLimits) {
        u.UnitEvapTempMinItem = c.EvapTempMinItem;
        u.UnitEvapTempMaxItem = c.EvapTempMaxItem;
        u.UnitCondTempMinItem = c.CondTempMinItem;
        u.UnitCondTempMaxItem = c.CondTempMaxItem;
        u.UnitCondTempMaxItem.Value = std::min(c.CondTempMaxItem.Value, water ? 50.0 : 60.0);
    }
    u.UnitSpeedRefKind = -1;
    u.UnitNominalSpeedItem = parameter(Desc::NominalFrequency, 50, Hertz);
    return u;
}

} // namespace UnitRecordBuilder
