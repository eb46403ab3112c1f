#pragma once

#include "productdata/PerformancePolynomial.h"
#include "productdata/ProductItems.h"

#include <QByteArray>
#include <QString>
#include <array>

// One compressor model as the maker's data files store it: a 96568-byte record. The fields are
// read and written at their offsets (given beside each); regions the program does not use are
// not kept and are written as zeros.
struct CompressorRecord {
    static constexpr int Size = 96568;
    static constexpr std::array<int, 5> ComponentOffsets = {54908, 58520, 62132, 65744, 87516};

    QString ModelName;                              // 0
    int32_t FrequencyCharacteristic = 0;            // 1044: 1 = capacity factor 0.0184·f + 0.0774
    ParameterItem MassItem;                         // 1052
    ParameterItem VolumeItem;                       // 1380
    double AmbientHeatLoss = 0.0;                   // 1708, W
    bool Hidden = false;                            // 1716
    int32_t MaxCompoundCount = 0;                   // 1720
    TextItem NoteItem;                              // 1724
    IntegerItem MechanicalCountItem;                // 2248
    ParameterItem LengthItem1;                      // 2520
    ParameterItem LengthItem2;                      // 2848
    ParameterItem SweptVolumeItem;                  // 3176
    ParameterItem MechanicalItem4;                  // 3504
    ParameterItem Displacement50Item;               // 3832 (Value at 4096 is the sort key)
    ParameterItem Displacement60Item;               // 4160
    ParameterItem PressureItem1;                    // 4488
    ParameterItem PressureItem2;                    // 4816
    QString DimensionPicture;                       // 5144
    std::array<PairEntry, 5> LegendGroupA;          // 5400
    std::array<TextPairEntry, 16> LegendGroupB;     // 10840
    bool LegendGroupBPresent = false;               // 27608
    std::array<PairEntry, 5> LegendGroupC;          // 27612
    std::array<QuadTextEntry, 6> ConnectionEntries; // 33052
    std::array<IntegerItem, 11> AccessoryStatus;    // 45628: 1 standard, 2 option
    std::array<TextItem, 11> AccessoryRemark;       // 48620
    TextItem MechanicalTextItem;                    // 54384
    std::array<ComponentBlock, 5> Components;       // Component1..5 at ComponentOffsets
    std::array<SupplyEntry, 5> Supplies;            // 69356
    TextItem ElectricalTextItem;                    // 83216
    IntegerItem CoolingTypeItem;                    // 84012: 0 air, 1 water, 2 suction gas
    ParameterItem ElectricalItem1;                  // 84284
    ParameterItem ElectricalItem2;                  // 84612
    ParameterItem ElectricalItem3;                  // 84940
    ParameterItem ElectricalItem4;                  // 85268
    double PowerFactorC0 = 0.0;                     // 85596
    double PowerFactorC1 = 0.0;                     // 85604
    double PowerFactorC2 = 0.0;                     // 85612
    ParameterItem MinFrequencyItem;                 // 85620
    ParameterItem MaxFrequencyItem;                 // 85948
    ParameterItem ElectricalItem5;                  // 86276
    ParameterItem ElectricalItem6;                  // 86604
    ParameterItem ElectricalItem7;                  // 86932
    TextItem OilTypeItem;                           // 91128
    TextItem OilDetail1;                            // 91652
    TextItem OilDetail2;                            // 92176
    TextItem OilDetail3;                            // 92700
    TextItem OilRemark;                             // 93224
    ParameterItem EvapTempMinItem;                  // 93748
    ParameterItem EvapTempMaxItem;                  // 94076
    ParameterItem CondTempMinItem;                  // 94404
    ParameterItem CondTempMaxItem;                  // 94732
    QString LimitsPicture;                          // 95060
    int32_t SuctionRefKind = 0;     // 95316: -1 superheat in K, otherwise suction gas temperature
    ParameterItem SuctionRefItem;   // 95320
    int32_t LiquidRefKind = 0;      // 95648: -1 subcooling in K, otherwise liquid temperature
    ParameterItem LiquidRefItem;    // 95652
    int32_t SpeedRefKind = 0;       // 95980: -1 frequency, otherwise speed
    ParameterItem NominalSpeedItem; // 95984
    PerformancePolynomial CapacityPolynomial; // 96312, W
    PerformancePolynomial PowerPolynomial;    // 96396, W
    PerformancePolynomial CurrentPolynomial;  // 96480, A
    bool WithinLimits = false;                // 96565: set by the operating limits check

    // Reads the record that starts at `offset` of `bytes` (a record embedded in a larger one
    // starts elsewhere than 0).
    static CompressorRecord read(const QByteArray& bytes, qsizetype offset = 0);
    void write(BinaryWriter& w, qsizetype offset = 0) const;
    QByteArray toBytes() const;
};
