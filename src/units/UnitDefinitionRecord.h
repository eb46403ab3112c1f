#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// One record of the units definition file UNITS31.xxx: a quantity kind with up to twelve units.
// The record is read and written field by field at its fixed offsets.
struct UnitDefinitionRecord {
    static constexpr int Size = 252;
    static constexpr int MaxUnits = 12;
    static constexpr int KindNameCapacity = 15;
    static constexpr int UnitNameCapacity = 10;

    QString kindName;
    uint16_t kindNumber = 0;
    std::array<QString, MaxUnits> unitNames;
    std::array<double, MaxUnits> factors{};
    // As stored; a damaged file may hold more than MaxUnits here.
    uint16_t unitCount = 0;

    // Reads one record's bytes; bytes missing from a short buffer read as zero.
    static UnitDefinitionRecord read(const QByteArray& bytes);
    QByteArray write() const;
};
