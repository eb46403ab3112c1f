#include "productdata/CondensingUnitFile.h"

#include "platform/FileSystem.h"
#include "productdata/CompressorFile.h"
#include "productdata/DataFileCache.h"
#include "productdata/ItemConversion.h"
#include "productdata/RecordFile.h"
#include "units/TUserParams.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

QString withoutBlanks(QString text) {
    text.remove(QLatin1Char(' '));
    return text;
}

// The compressor type a unit names: its CompressorType, or the part of its name before a "/"
// that stands at position 4 or later. Written back into the unit without blanks.
QString compressorType(CondensingUnitRecord& unit) {
    unit.CompressorType = withoutBlanks(unit.CompressorType);
    if (unit.CompressorType.isEmpty()) {
        const qsizetype slash = unit.UnitName.indexOf(QLatin1Char('/'));
        if (slash >= 3) // position 4 or later, counted from 1
            unit.CompressorType = withoutBlanks(unit.UnitName.left(slash));
    }
    return unit.CompressorType.toUpper();
}

} // namespace

bool AttachCompressor(TVC1& bundle, const QList<CompressorRecord>& compressors, int supplySelection,
                      const QStringList& supplyListTexts) {
    const QString type = compressorType(bundle.Unit);
    if (type.isEmpty())
        return false;
    for (const CompressorRecord& candidate : compressors) {
        if (withoutBlanks(candidate.ModelName).toUpper() != type)
            continue;
        CompressorRecord copy = candidate;
        const SupplyMatch match = MatchSupply(copy, supplySelection, supplyListTexts, true);
        ApplySeriesDefaults(copy);
        if (match.SupplyEntryIndex >= 0) {
            bundle.Compressor = std::move(copy);
            bundle.SupplyEntryIndex = match.SupplyEntryIndex;
            bundle.SupplyListIndex = match.SupplyListIndex;
            return true;
        }
    }
    return false;
}

bool AttachCompressor(TVC1& bundle, const QString& dataFolder, const QString& refrigerant,
                      int supplySelection, const QStringList& supplyListTexts, bool* readFailed) {
    if (readFailed)
        *readFailed = false;
    const QString path = CompressorFileName(dataFolder, SeparatingHoodPrefix, refrigerant);
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    QList<CompressorRecord> compressors;
    if (!ReadCompressorRecords(path, compressors)) {
        if (readFailed)
            *readFailed = true;
        return false;
    }
    return AttachCompressor(bundle, compressors, supplySelection, supplyListTexts);
}

bool ReadUnitRecords(const QString& path, QList<CondensingUnitRecord>& records) {
    return RecordFile::read(path, records, MaxUnitRecords);
}

bool ReadUnitRecords(QIODevice& device, QList<CondensingUnitRecord>& records) {
    return RecordFile::read(device, records, MaxUnitRecords);
}

UnitLoadResult PrepareUnits(QList<CondensingUnitRecord> unitRecords,
                            const QList<CompressorRecord>& compressors, int coolingMedium,
                            int supplySelection, const QStringList& supplyListTexts,
                            TUserParams* units) {
    UnitLoadResult result;
    for (auto& record : unitRecords) {
        if (record.CoolingMedium != coolingMedium)
            continue;
        TVC1 bundle;
        bundle.Name = record.UnitName;
        bundle.Unit = std::move(record);
        if (AttachCompressor(bundle, compressors, supplySelection, supplyListTexts))
            result.Units.append(std::move(bundle));
    }
    RecordFile::stableSortBy(result.Units, [](const TVC1& b) {
        return std::max(1, b.Unit.CompressorCount) * b.Compressor.Displacement50Item.Value;
    });
    if (units) {
        for (auto& bundle : result.Units)
            ConvertUnitUnits(bundle, *units);
    }
    return result;
}

UnitLoadResult LoadUnitFile(const QString& dataFolder, const QString& refrigerant,
                            int coolingMedium, int supplySelection,
                            const QStringList& supplyListTexts, TUserParams* units,
                            DataFileCache* cache) {
    const QString path = CompressorFileName(dataFolder, CondensingUnitPrefix, refrigerant);
    if (path.isEmpty() || !QFile::exists(path)) {
        UnitLoadResult result;
        result.Path = path;
        return result;
    }
    QList<CondensingUnitRecord> unitRecords;
    bool readFailed = !ReadUnitRecords(path, unitRecords, cache);
    QString failedPath = readFailed ? path : QString();
    // The compressor file is read once for all units.
    QList<CompressorRecord> compressors;
    const QString compressorPath =
        CompressorFileName(dataFolder, SeparatingHoodPrefix, refrigerant);
    if (!unitRecords.isEmpty() && QFile::exists(compressorPath) &&
        !ReadCompressorRecords(compressorPath, compressors, cache) && !readFailed) {
        readFailed = true;
        failedPath = compressorPath;
    }
    UnitLoadResult result = PrepareUnits(std::move(unitRecords), compressors, coolingMedium,
                                         supplySelection, supplyListTexts, units);
    result.Path = path;
    result.ReadFailed = readFailed;
    result.FailedPath = failedPath;
    return result;
}

void ConvertUnitUnits(TVC1& bundle, TUserParams& units) {
    ConvertModelUnits(bundle.Compressor, units);
    CondensingUnitRecord& u = bundle.Unit;
    ConvertParameterItem(u.UnitMassItem, units, TUserParams::MassIndex);
    ConvertParameterItem(u.ReceiverMassItem, units, TUserParams::MassIndex);
    ConvertParameterItem(u.UnitPressureItem1, units, TUserParams::PressureIndex);
    ConvertParameterItem(u.UnitPressureItem2, units, TUserParams::PressureIndex);
    ConvertParameterItem(u.AirFlowItem, units, TUserParams::DisplacementIndex);
    ConvertParameterItem(u.WaterFlowItem, units, TUserParams::MassFlowIndex);
    ConvertParameterItem(u.ReceiverVolumeItem, units, TUserParams::VolumeIndex);
    for (ComponentBlock* block :
         {&u.FanBlock, &u.UnitComponent1, &u.UnitComponent2, &u.UnitComponent3})
        IdentifyItemUnit(block->Parameter2756, units);
    ConvertParameterItem(u.UnitEvapTempMinItem, units, TUserParams::TemperatureIndex);
    ConvertParameterItem(u.UnitEvapTempMaxItem, units, TUserParams::TemperatureIndex);
    ConvertParameterItem(u.UnitCondTempMinItem, units, TUserParams::TemperatureIndex);
    ConvertParameterItem(u.UnitCondTempMaxItem, units, TUserParams::TemperatureIndex);
    ConvertParameterItem(u.UnitNominalSpeedItem, units,
                         u.UnitSpeedRefKind == -1 ? TUserParams::FrequencyIndex
                                                  : TUserParams::SpeedIndex);
    const CompressorRecord& c = bundle.Compressor;
    const std::pair<ParameterItem*, const ParameterItem*> limits[] = {
        {&u.UnitEvapTempMinItem, &c.EvapTempMinItem},
        {&u.UnitEvapTempMaxItem, &c.EvapTempMaxItem},
        {&u.UnitCondTempMinItem, &c.CondTempMinItem},
        {&u.UnitCondTempMaxItem, &c.CondTempMaxItem}};
    for (auto [own, fromCompressor] : limits) {
        if (!own->Present)
            *own = *fromCompressor;
    }
}

bool WriteUnitFile(const QString& path, const QList<CondensingUnitRecord>& records) {
    return RecordFile::write(path, records);
}
