#pragma once

#include "project/CustomerRecord.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// The data part of a project: one selection with its customer, as a 4352-byte record (the only
// record of a project file). Every value is kept in a fixed unit, whatever units the user sees.
// Strings longer than their capacity are cut when the record is written.
struct ProjectRecord {
    static constexpr int Size = 4352;
    static constexpr int ItemCount = 26;
    static constexpr int CaptionCapacity = 50;

    double Created = 0.0;                          // 0: days since 1899-12-30
    CustomerRecord Customer;                       // 8
    QString Subject;                               // 2056, up to 255
    int32_t ProductFamily = 1;                     // 2312: 1 hood, 2 screw, 3 cond. unit
    QString Refrigerant = QStringLiteral("R134a"); // 2316, up to 10
    QString Product;                               // 2327, up to 255
    QString Model;                                 // 2583, up to 50
    int32_t Pieces = 0;                            // 2636
    double DesignCapacity = 10.0;                  // 2640, kW
    int32_t SelectionMode = -1;                    // 2648
    QString Supply;                                // 2652, up to 50
    double OperatingFrequency = 50.0;              // 2704, Hz
    double EvapTemp = -10.0;                       // 2712, °C
    double CondTemp = 35.0;                        // 2720, °C
    double SuctionGasTemp = 20.0;                  // 2728, °C
    int32_t SuctionInputMode = -1;                 // 2736: 0 temperature, 1 superheat
    double LiquidTemp = 35.0;                      // 2740, °C
    int32_t LiquidInputMode = -1;                  // 2748: 0 temperature, 1 subcooling
    double EvapSuperheat = 7.0;                    // 2752, K
    double AmbientTemp = 0.0;                      // 2760, °C
    std::array<QString, ItemCount> ItemCaptions;   // 2768 + 51·i, up to 50 each
    QString Comment;                               // 4094, up to 255
    uint8_t ProjectFlag = 1;                       // 4350

    // Reads a record from the first Size bytes of `bytes`; false (and `record` untouched) when
    // there are fewer.
    static bool fromBytes(const QByteArray& bytes, ProjectRecord& record);
    // The record's Size bytes; padding and the unused tails of strings are zero.
    QByteArray toBytes() const;

    friend bool operator==(const ProjectRecord&, const ProjectRecord&) = default;
};
