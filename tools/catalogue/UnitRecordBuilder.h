#pragma once

#include "productdata/CompressorRecord.h"
#include "productdata/CondensingUnitRecord.h"

#include <QString>

namespace kv::refprops {
class Fluid;
}

// Condensing units: one or two catalogue compressors on a frame with an air- or water-cooled
// condenser sized so that the unit condenses at about 47 °C with 32 °C air, or at about 35 °C
// with 25 °C water, at -10 °C evaporating.
struct UnitPlan {
    QString name;
    const CompressorRecord* compressor = nullptr;
    int compressorCount = 1;
    int coolingMedium = 0;     // 0 air, 1 water
    bool typeFromName = false; // leave CompressorType empty: the name carries it before "/"
    bool ownLimits = false;    // the unit narrows its compressor's condensing limit
};

namespace UnitRecordBuilder {

// Design conditions of the condensers, °C.
inline constexpr double DesignEvaporating = -10.0;
inline constexpr double AirInlet = 32.0;
inline constexpr double AirCondensing = 47.0;
inline constexpr double AirRise = 8.0;
inline constexpr double WaterInlet = 25.0;
inline constexpr double WaterCondensing = 35.0;
inline constexpr double WaterRise = 5.0;

CondensingUnitRecord build(const UnitPlan& plan, const kv::refprops::Fluid& fluid,
                           const QString& limitsPicture, const QString& dimensionPicture);

} // namespace UnitRecordBuilder
