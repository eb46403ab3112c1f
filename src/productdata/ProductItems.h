#pragma once

#include <QString>
#include <array>
#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The item types the maker's product records are built from. Each reads and writes itself at an
// offset of the record; regions the program does not use are neither stored nor written (a
// written item leaves them zero).

// A numeric value with its unit (328 bytes).
struct ParameterItem {
    static constexpr int Size = 328;
    int32_t DescIndex = 0;
    int32_t CommentIndex = 0;
    QString Name;
    double Value = 0.0;
    QString UnitText;
    int32_t UnitIndex = 0;
    int32_t QuantityIndex = 0;
    bool Present = false;

    static ParameterItem read(BinaryReader& r, qsizetype offset);
    void write(BinaryWriter& w, qsizetype offset) const;
};

// A label and a text (524 bytes).
struct TextItem {
    static constexpr int Size = 524;
    int32_t DescIndex = 0;
    int32_t CommentIndex = 0;
    QString Name;
    QString Text;
    bool Present = false;

    static TextItem read(BinaryReader& r, qsizetype offset);
    void write(BinaryWriter& w, qsizetype offset) const;
};

// A label, a value written as text, and a unit (564 bytes). Also the design condition lines the
// selection windows hand to the data sheet.
struct TextValueItem {
    static constexpr int Size = 564;
    int32_t DescIndex = 0;
    int32_t CommentIndex = 0;
    QString Name;
    QString ValueText = QStringLiteral("0");
    QString UnitText;
    bool Present = false;

    static TextValueItem read(BinaryReader& r, qsizetype offset);
    void write(BinaryWriter& w, qsizetype offset) const;
};

// A label and a whole number (272 bytes).
struct IntegerItem {
    static constexpr int Size = 272;
    int32_t DescIndex = 0;
    int32_t CommentIndex = 0;
    QString Name;
    int32_t Value = 0;
    bool Present = false;

    static IntegerItem read(BinaryReader& r, qsizetype offset);
    void write(BinaryWriter& w, qsizetype offset) const;
};

// An entry's name and its value (1088 bytes).
struct PairEntry {
    static constexpr int Size = 1088;
    TextItem NameItem;
    TextValueItem ValueItem;

    static PairEntry read(BinaryReader& r, qsizetype offset);
    void write(BinaryWriter& w, qsizetype offset) const;
};

// Two texts (1048 bytes).
struct TextPairEntry {
    static constexpr int Size = 1048;
    TextItem First;
    TextItem Second;

    static TextPairEntry read(BinaryReader& r, qsizetype offset);
    void write(BinaryWriter& w, qsizetype offset) const;
};

// Name, qualifier and two value texts (2096 bytes).
struct QuadTextEntry {
    static constexpr int Size = 2096;
    std::array<TextItem, 4> Items;

    static QuadTextEntry read(BinaryReader& r, qsizetype offset);
    void write(BinaryWriter& w, qsizetype offset) const;
};

// The data of one attached component (3612 bytes); the offsets are those inside the block.
struct ComponentBlock {
    static constexpr int Size = 3612;
    static constexpr int IdentifiedParameterOffset = 2756;
    static constexpr int PresentOffset = 3608;
    TextItem Text256;
    TextItem Text780;
    IntegerItem Count1304;
    TextItem Text1576;
    ParameterItem Parameter2100;
    ParameterItem Parameter2428;
    ParameterItem Parameter2756; // unit identified from its UnitText after loading
    TextItem Text3084;
    bool Present = false;

    static ComponentBlock read(BinaryReader& r, qsizetype offset);
    void write(BinaryWriter& w, qsizetype offset) const;
};

// One electrical supply variant of a model (2772 bytes).
struct SupplyEntry {
    static constexpr int Size = 2772;
    static constexpr int SupplyTextOffset = 524;
    static constexpr int SupplyCodeOffset = 1048;
    static constexpr int VoltageOffset = 1572;
    static constexpr int PhasesOffset = 1900;
    static constexpr int SupplyFrequencyOffset = 2172;
    TextItem SupplyText; // Text names the supply as the screw compressor window lists it
    TextItem SupplyCode; // Text is the supply letter
    ParameterItem Voltage;
    IntegerItem Phases;
    ParameterItem SupplyFrequency;

    static SupplyEntry read(BinaryReader& r, qsizetype offset);
    void write(BinaryWriter& w, qsizetype offset) const;
};

// Arrays of items that follow each other without gaps.
template <typename T, std::size_t N>
void readItems(std::array<T, N>& items, BinaryReader& r, qsizetype offset) {
    for (std::size_t i = 0; i < N; ++i)
        items[i] = T::read(r, offset + static_cast<qsizetype>(i) * T::Size);
}

template <typename T, std::size_t N>
void writeItems(const std::array<T, N>& items, BinaryWriter& w, qsizetype offset) {
    for (std::size_t i = 0; i < N; ++i)
        items[i].write(w, offset + static_cast<qsizetype>(i) * T::Size);
}
