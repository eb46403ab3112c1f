#include "productdata/CompressorFile.h"

#include "platform/FileSystem.h"
#include "productdata/DataFileCache.h"
#include "productdata/ItemConversion.h"
#include "productdata/RecordFile.h"
#include "units/TUserParams.h"

#include <QFile>

#include <algorithm>
#include <cmath>

QString CompressorFileName(const QString& dataFolder, const QString& prefix,
                           const QString& refrigerant) {
    if (refrigerant.isEmpty() || refrigerant.at(0).toUpper() != QLatin1Char('R'))
        return {};
    return FileSystem::resolveInFolder(dataFolder,
                                       prefix + refrigerant.mid(1) + QStringLiteral(".kvn"));
}

namespace {

QString allowedLetters(int selection) {
    switch (selection) {
    case 0:
        return QStringLiteral("ZYVRE");
    case 1:
        return QStringLiteral("XWUR");
    case 2:
        return QStringLiteral("R");
    default:
        if (selection >= 4 && selection <= 12)
            return QString(QLatin1Char(SupplyLetters[selection - 4]));
        return {};
    }
}

} // namespace

SupplyMatch MatchSupply(CompressorRecord& record, int supplySelection,
                        const QStringList& supplyListTexts, bool ignoreHidden) {
    SupplyMatch match;
    const QString allowed = allowedLetters(supplySelection);
    if (allowed.isEmpty() || (record.Hidden && !ignoreHidden))
        return match;
    if (record.MaxCompoundCount <= 0)
        record.MaxCompoundCount = (supplySelection == 2 || supplySelection == 11) ? 2 : 6;

    const QString order = QString::fromLatin1(SupplyLetters);
    for (const QChar letter : order) {
        if (!allowed.contains(letter))
            continue;
        for (int e = 0; e < static_cast<int>(record.Supplies.size()); ++e) {
            if (record.Supplies[e].SupplyCode.Text.toUpper() == QString(letter)) {
                match.SupplyLetter = letter;
                match.SupplyEntryIndex = e;
                match.SupplyListIndex = static_cast<int32_t>(order.indexOf(letter));
                break;
            }
        }
        if (match.SupplyEntryIndex >= 0)
            break;
    }
    if (match.SupplyEntryIndex >= 0 && supplyListTexts.size() > 4) {
        for (int i = 4; i < supplyListTexts.size(); ++i) {
            if (supplyListTexts[i].startsWith(match.SupplyLetter)) {
                match.SupplyListIndex = i;
                break;
            }
        }
    }
    return match;
}

void ApplySeriesDefaults(CompressorRecord& record) {
    // A stored negative value is a deliberate one and stays.
    if (std::fabs(record.AmbientHeatLoss) > 0.01)
        return;
    struct Series {
        const char* fragment;
        double heatLoss;
    };
    static constexpr Series series[] = {{"46-", 3200}, {"40-", 3200}, {"35-", 3000}, {"30-", 3000},
                                        {"24-", 2200}, {"19-", 2100}, {"14-", 2000}, {"10-", 900},
                                        {"7-", 800},   {"5-", 650},   {"4-", 600},   {"3-", 500}};
    const QString name = record.ModelName.toUpper();
    for (const auto& s : series) {
        if (name.contains(QLatin1String(s.fragment))) {
            record.AmbientHeatLoss = s.heatLoss;
            return;
        }
    }
}

void ConvertModelUnits(CompressorRecord& r, TUserParams& units) {
    ConvertParameterItem(r.MassItem, units, TUserParams::MassIndex);
    ConvertParameterItem(r.VolumeItem, units, TUserParams::VolumeIndex);
    ConvertParameterItem(r.LengthItem1, units, TUserParams::LengthIndex);
    ConvertParameterItem(r.LengthItem2, units, TUserParams::LengthIndex);
    // Swept volume is the volume flow quantity ("Vsw"), displacement the displacement quantity
    // ("VH"); both are shown per hour.
    ConvertParameterItem(r.SweptVolumeItem, units, TUserParams::VolumeFlowIndex);
    ConvertParameterItem(r.Displacement50Item, units, TUserParams::DisplacementIndex);
    ConvertParameterItem(r.Displacement60Item, units, TUserParams::DisplacementIndex);
    if (r.Displacement60Item.Value < 0.1)
        r.Displacement60Item.Value = r.Displacement50Item.Value * 6 / 5;
    ConvertParameterItem(r.PressureItem1, units, TUserParams::PressureIndex);
    ConvertParameterItem(r.PressureItem2, units, TUserParams::PressureIndex);
    for (auto& component : r.Components)
        IdentifyItemUnit(component.Parameter2756, units);
    for (auto& supply : r.Supplies)
        ConvertParameterItem(supply.SupplyFrequency, units, TUserParams::FrequencyIndex);
    ConvertParameterItem(r.MinFrequencyItem, units, TUserParams::FrequencyIndex);
    ConvertParameterItem(r.MaxFrequencyItem, units, TUserParams::FrequencyIndex);
    ConvertParameterItem(r.EvapTempMinItem, units, TUserParams::TemperatureIndex);
    ConvertParameterItem(r.EvapTempMaxItem, units, TUserParams::TemperatureIndex);
    ConvertParameterItem(r.CondTempMinItem, units, TUserParams::TemperatureIndex);
    ConvertParameterItem(r.CondTempMaxItem, units, TUserParams::TemperatureIndex);
    ConvertParameterItem(r.NominalSpeedItem, units,
                         r.SpeedRefKind == -1 ? TUserParams::FrequencyIndex
                                              : TUserParams::SpeedIndex);
}

bool ReadCompressorRecords(const QString& path, QList<CompressorRecord>& records) {
    return RecordFile::read(path, records, MaxCompressorRecords);
}

bool ReadCompressorRecords(QIODevice& device, QList<CompressorRecord>& records) {
    return RecordFile::read(device, records, MaxCompressorRecords);
}

CompressorLoadResult PrepareCompressorModels(QList<CompressorRecord> records, int supplySelection,
                                             const QStringList& supplyListTexts,
                                             TUserParams* units) {
    CompressorLoadResult result;
    for (auto& record : records) {
        const SupplyMatch match = MatchSupply(record, supplySelection, supplyListTexts);
        if (match.SupplyEntryIndex < 0)
            continue;
        result.Models.append(LoadedModel{std::move(record), match, true});
    }
    // By the displacement as stored in the file.
    RecordFile::stableSortBy(
        result.Models, [](const LoadedModel& m) { return m.Record.Displacement50Item.Value; });
    for (auto& model : result.Models) {
        ApplySeriesDefaults(model.Record);
        if (units)
            ConvertModelUnits(model.Record, *units);
    }
    return result;
}

CompressorLoadResult LoadCompressorFile(const QString& path, int supplySelection,
                                        const QStringList& supplyListTexts, TUserParams* units,
                                        DataFileCache* cache) {
    if (path.isEmpty() || !QFile::exists(path)) {
        CompressorLoadResult result;
        result.Path = path;
        return result;
    }
    QList<CompressorRecord> records;
    const bool complete = ReadCompressorRecords(path, records, cache);
    CompressorLoadResult result =
        PrepareCompressorModels(std::move(records), supplySelection, supplyListTexts, units);
    result.Path = path;
    result.ReadFailed = !complete;
    return result;
}

bool WriteCompressorFile(const QString& path, const QList<CompressorRecord>& records) {
    return RecordFile::write(path, records);
}
