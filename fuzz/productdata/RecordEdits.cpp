#include "RecordEdits.h"

#include "FuzzInput.h"
#include "productdata/CompressorRecord.h"
#include "productdata/CondensingUnitRecord.h"

#include <algorithm>
#include <cstring>

namespace RecordEdits {

namespace {

void addString(std::vector<Field>& fields, int offset, int capacity) {
    fields.push_back({offset, FieldType::String, capacity});
}

// A ParameterItem: its value, unit index, quantity index, presence and unit text.
void addParameter(std::vector<Field>& fields, int o) {
    fields.push_back({o + 264, FieldType::Double});
    fields.push_back({o + 316, FieldType::Int32});
    fields.push_back({o + 320, FieldType::Int32});
    fields.push_back({o + 324, FieldType::Bool});
    addString(fields, o + 293, 20);
}

// The text of a TextItem and its presence.
void addText(std::vector<Field>& fields, int o) {
    addString(fields, o + 264, 255);
    fields.push_back({o + 520, FieldType::Bool});
}

void addPolynomial(std::vector<Field>& fields, int o) {
    for (int i = 0; i < 10; ++i)
        fields.push_back({o + 8 * i, FieldType::Double});
    fields.push_back({o + 80, FieldType::Bool});
}

std::vector<Field> makeCompressorFields() {
    std::vector<Field> f;
    addString(f, 0, 255);                   // ModelName
    f.push_back({1044, FieldType::Int32});  // FrequencyCharacteristic
    f.push_back({1708, FieldType::Double}); // AmbientHeatLoss
    f.push_back({1716, FieldType::Bool});   // Hidden
    f.push_back({1720, FieldType::Int32});  // MaxCompoundCount
    // Mass, volume, lengths, swept volume, displacements, pressures, frequency range, limits,
    // rating conditions and nominal speed.
    for (int o : {1052, 1380, 2520, 2848, 3176, 3832, 4160, 4488, 4816, 85620, 85948, 93748, 94076,
                  94404, 94732, 95320, 95652, 95984})
        addParameter(f, o);
    for (int o : CompressorRecord::ComponentOffsets) { // the identified component parameter
        addParameter(f, o + ComponentBlock::IdentifiedParameterOffset);
        f.push_back({o + ComponentBlock::PresentOffset, FieldType::Bool});
    }
    for (int i = 0; i < 5; ++i) {
        const int o = 69356 + i * SupplyEntry::Size;
        addText(f, o + SupplyEntry::SupplyTextOffset);
        addText(f, o + SupplyEntry::SupplyCodeOffset);
        f.push_back({o + SupplyEntry::VoltageOffset + 264, FieldType::Double});
        f.push_back({o + SupplyEntry::PhasesOffset + 264, FieldType::Int32});
        addParameter(f, o + SupplyEntry::SupplyFrequencyOffset);
    }
    for (int o : {85596, 85604, 85612}) // power factor coefficients
        f.push_back({o, FieldType::Double});
    for (int o : {95316, 95648, 95980}) // kinds of the rating conditions and the speed
        f.push_back({o, FieldType::Int32});
    for (int o : {96312, 96396, 96480})
        addPolynomial(f, o);
    f.push_back({96565, FieldType::Bool}); // WithinLimits
    return f;
}

std::vector<Field> makeUnitFields() {
    std::vector<Field> f;
    addString(f, 0, 255);                   // UnitName
    f.push_back({1044, FieldType::Int32});  // CoolingMedium
    addString(f, 2168, 255);                // CompressorType
    f.push_back({2964, FieldType::Int32});  // CompressorCount
    f.push_back({33608, FieldType::Bool});  // AirCondenserPresent
    f.push_back({34792, FieldType::Bool});  // WaterCondenserPresent
    f.push_back({52912, FieldType::Int32}); // UnitSpeedRefKind
    // Mass, pressures, air and water flows and condensers, receiver, limits, nominal speed.
    for (int o : {1052, 2972, 3300, 32952, 33280, 34136, 34464, 46412, 46740, 50680, 51008, 51336,
                  51664, 52916})
        addParameter(f, o);
    for (int o : {34796, 38408, 42020, 47068}) { // fan and unit components
        addParameter(f, o + ComponentBlock::IdentifiedParameterOffset);
        f.push_back({o + ComponentBlock::PresentOffset, FieldType::Bool});
    }
    f.push_back({53508, FieldType::Bool}); // UnitWithinLimits
    return f;
}

int valueSize(const Field& field) {
    switch (field.type) {
    case FieldType::Double:
        return 8;
    case FieldType::Int32:
        return 4;
    case FieldType::Bool:
        return 1;
    case FieldType::String:
        break;
    }
    return 1 + field.capacity;
}

} // namespace

const std::vector<Field>& compressorFields() {
    static const std::vector<Field> fields = makeCompressorFields();
    return fields;
}

const std::vector<Field>& unitFields() {
    static const std::vector<Field> fields = makeUnitFields();
    return fields;
}

void apply(QByteArray& record, const std::vector<Field>& fields, FuzzInput& in) {
    const int count = in.byte();
    for (int i = 0; i < count && !in.atEnd(); ++i) {
        const Field& field = fields[in.byte() % fields.size()];
        if (field.offset + valueSize(field) > record.size())
            continue;
        char* at = record.data() + field.offset;
        switch (field.type) {
        case FieldType::Double:
        case FieldType::Int32:
        case FieldType::Bool: {
            const QByteArray value = in.bytes(size_t(valueSize(field)));
            std::memcpy(at, value.constData(), size_t(value.size()));
            break;
        }
        case FieldType::String: {
            const uint8_t length = in.byte();
            const QByteArray text = in.bytes(std::min<size_t>(length, size_t(field.capacity)));
            at[0] = char(length);
            std::memset(at + 1, 0, size_t(field.capacity));
            std::memcpy(at + 1, text.constData(), size_t(text.size()));
            break;
        }
        }
    }
}

void describe(QByteArray& out, const QByteArray& record, const std::vector<Field>& fields) {
    const int count = int(std::min<size_t>(fields.size(), 255));
    out.append(char(count));
    for (int i = 0; i < count; ++i) {
        const Field& field = fields[size_t(i)];
        out.append(char(i));
        if (field.type == FieldType::String) {
            const int length = std::min<int>(uint8_t(record[field.offset]), field.capacity);
            out.append(char(length));
            out.append(record.mid(field.offset + 1, length));
        } else {
            out.append(record.mid(field.offset, valueSize(field)));
        }
    }
}

} // namespace RecordEdits
