#include "units/UnitDefinitionRecord.h"

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

namespace {

constexpr int KindNameOffset = 0;
constexpr int KindNumberOffset = 16;
constexpr int UnitNamesOffset = 18;
constexpr int UnitNameStride = 11;
constexpr int FactorsOffset = 152;
constexpr int FactorStride = 8;
constexpr int UnitCountOffset = 248;

} // namespace

UnitDefinitionRecord UnitDefinitionRecord::read(const QByteArray& bytes) {
    BinaryReader reader(bytes);
    UnitDefinitionRecord record;
    record.kindName = reader.shortString(KindNameOffset, KindNameCapacity);
    record.kindNumber = reader.u16(KindNumberOffset);
    for (int j = 0; j < MaxUnits; ++j) {
        record.unitNames[j] =
            reader.shortString(UnitNamesOffset + UnitNameStride * j, UnitNameCapacity);
        record.factors[j] = reader.f64(FactorsOffset + FactorStride * j);
    }
    record.unitCount = reader.u16(UnitCountOffset);
    return record;
}

QByteArray UnitDefinitionRecord::write() const {
    BinaryWriter writer(Size);
    writer.shortString(KindNameOffset, KindNameCapacity, kindName);
    writer.u16(KindNumberOffset, kindNumber);
    for (int j = 0; j < MaxUnits; ++j) {
        writer.shortString(UnitNamesOffset + UnitNameStride * j, UnitNameCapacity, unitNames[j]);
        writer.f64(FactorsOffset + FactorStride * j, factors[j]);
    }
    writer.u16(UnitCountOffset, unitCount);
    return writer.data();
}
