// Feeds arbitrary bytes to the units definition file reader and converts through every kind and
// unit it yields, and some beyond.
#include "units/TUserParams.h"
#include "units/UnitSets.h"
#include "units/UnitsFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// Writing a record and reading it back gives the same fields (factors bit for bit).
void checkRoundTrip(const UnitDefinitionRecord& record) {
    const UnitDefinitionRecord back = UnitDefinitionRecord::read(record.write());
    check(back.kindName == record.kindName && back.kindNumber == record.kindNumber &&
          back.unitNames == record.unitNames && back.unitCount == record.unitCount);
    check(std::memcmp(back.factors.data(), record.factors.data(), sizeof record.factors) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const UnitsFileContent content = UnitsFile::parse(bytes);
    check(content.records.size() <= static_cast<size_t>(UnitsFile::MaxRecords));
    for (const UnitDefinitionRecord& record : content.records)
        checkRoundTrip(record);

    TUserParams units(content);
    check(units.KindCount() == static_cast<int>(content.records.size()) + 1);
    for (const pParamItems& kind : units.Kinds())
        check(kind.count >= 0 && kind.count <= UnitDefinitionRecord::MaxUnits &&
              kind.count == static_cast<int>(kind.Units.size()));

    for (int k = -1; k <= units.KindCount(); ++k) {
        for (int u = -1; u <= UnitDefinitionRecord::MaxUnits + 1; ++u) {
            units.Convert(k, u, 0, 1.5);
            units.Convert(k, 0, u, -1.5);
            units.Convert(k, u, 1, 1e300);
            units.UnitName();
        }
    }
    // Every unit is found by its name, in its own kind or an earlier one.
    for (int k = 0; k < units.KindCount(); ++k) {
        for (const pPars& unit : units.Kinds()[k].Units) {
            int kind = -1;
            int index = -1;
            check(units.FindUnit(unit.name, kind, index));
            check(kind >= 0 && kind <= k && index >= 0);
        }
    }
    for (int i = -1; i <= units.ParamCount(); ++i)
        ParamUnitName(&units, i);
    return 0;
}
