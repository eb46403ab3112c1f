#pragma once

#include "support/TempDir.h"
#include "units/UnitDefinitionRecord.h"
#include "units/UnitsFile.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kvtest {

// A units definition record with the given units (name, factor) in order.
inline UnitDefinitionRecord unitKind(int number, const QString& name,
                                     std::initializer_list<std::pair<const char*, double>> units) {
    UnitDefinitionRecord record;
    record.kindNumber = static_cast<uint16_t>(number);
    record.kindName = name;
    int j = 0;
    for (const auto& [unitName, factor] : units) {
        record.unitNames[j] = QString::fromUtf8(unitName);
        record.factors[j] = factor;
        ++j;
    }
    record.unitCount = static_cast<uint16_t>(j);
    return record;
}

// Temperature, temperature difference and a power kind with W, kW and Btu/h; "K" is in two
// kinds, "°F" too.
inline std::vector<UnitDefinitionRecord> smallUnitKinds() {
    return {
        unitKind(1, QStringLiteral("Temperature"),
                 {{"K", 1.0}, {"°C", 1.0}, {"°F", 5.0 / 9.0}, {"°R", 5.0 / 9.0}}),
        unitKind(3, QStringLiteral("Power"), {{"W", 1.0}, {"kW", 1000.0}, {"Btu/h", 0.29307107}}),
        unitKind(2, QStringLiteral("Temp difference"),
                 {{"K", 1.0}, {"°C", 1.0}, {"°F", 5.0 / 9.0}, {"°R", 5.0 / 9.0}}),
    };
}

inline QString writeUnitsFile(const TempDir& dir, const std::vector<UnitDefinitionRecord>& records,
                              const std::string& name = "UNITS31.xxx") {
    const QString path = QString::fromStdString(dir.file(name).string());
    UnitsFile::write(path, records);
    return path;
}

} // namespace kvtest
