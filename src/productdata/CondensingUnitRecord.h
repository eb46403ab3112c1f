#pragma once

#include "productdata/ProductItems.h"

#include <QByteArray>
#include <QString>
#include <array>

// One condensing unit as the maker's data files store it: a 53512-byte record. The unit names its
// compressor, whose record comes from the compressor data file of the same refrigerant.
struct CondensingUnitRecord {
    static constexpr int Size = 53512;

    QString UnitName;                                // 0
    int32_t CoolingMedium = 0;                       // 1044: 0 air-cooled, 1 water-cooled
    ParameterItem UnitMassItem;                      // 1052
    TextItem UnitNoteItem;                           // 1380
    QString CompressorType;                          // 2168: ModelName of the unit's compressor
    IntegerItem CompressorCountItem;                 // 2700
    int32_t CompressorCount = 0;                     // 2964: below 1 counts as 1
    ParameterItem UnitPressureItem1;                 // 2972
    ParameterItem UnitPressureItem2;                 // 3300
    QString UnitDimensionPicture;                    // 3628
    std::array<PairEntry, 5> UnitLegendA;            // 3884
    std::array<PairEntry, 5> UnitLegendC;            // 9324
    std::array<QuadTextEntry, 4> UnitConnections;    // 14764
    std::array<IntegerItem, 11> UnitAccessoryStatus; // 23148
    std::array<TextItem, 11> UnitAccessoryRemark;    // 26140
    TextItem UnitMechanicalText;                     // 31904
    TextItem AirCondenserType;                       // 32428
    ParameterItem AirFlowItem;                       // 32952
    ParameterItem AirCondenserUAItem;                // 33280, W/K
    bool AirCondenserPresent = false;                // 33608
    TextItem WaterCondenserType;                     // 33612
    ParameterItem WaterFlowItem;                     // 34136
    ParameterItem WaterCondenserUAItem;              // 34464, W/K
    bool WaterCondenserPresent = false;              // 34792
    ComponentBlock FanBlock;                         // 34796
    ComponentBlock UnitComponent1;                   // 38408
    ComponentBlock UnitComponent2;                   // 42020
    TextItem ReceiverItem;                           // 45888
    ParameterItem ReceiverVolumeItem;                // 46412
    ParameterItem ReceiverMassItem;                  // 46740
    ComponentBlock UnitComponent3;                   // 47068
    ParameterItem UnitEvapTempMinItem;               // 50680
    ParameterItem UnitEvapTempMaxItem;               // 51008
    ParameterItem UnitCondTempMinItem;               // 51336
    ParameterItem UnitCondTempMaxItem;               // 51664
    QString UnitLimitsPicture;                       // 51992
    int32_t UnitSpeedRefKind = 0;                    // 52912: -1 frequency, otherwise speed
    ParameterItem UnitNominalSpeedItem;              // 52916
    bool UnitWithinLimits = false;                   // 53508: set by the limits check

    static CondensingUnitRecord read(const QByteArray& bytes, qsizetype offset = 0);
    void write(BinaryWriter& w, qsizetype offset = 0) const;
    QByteArray toBytes() const;
};
