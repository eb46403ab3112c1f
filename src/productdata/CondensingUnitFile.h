#pragma once

#include "productdata/CompressorRecord.h"
#include "productdata/CondensingUnitRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

class DataFileCache;
class QIODevice;
class TUserParams;

// Condensing unit files with more records are refused as damaged (a record is 52 KB).
inline constexpr qsizetype MaxUnitRecords = 2000;

// A condensing unit as the condensing unit window holds it: the unit with its compressor.
struct TVC1 {
    QString Name;
    CondensingUnitRecord Unit;
    CompressorRecord Compressor;
    int32_t SupplyEntryIndex = -1;
    int32_t SupplyListIndex = -1;
    QString Warning; // of the last condenser balance
    bool LimitsOk = true;
};

struct UnitLoadResult {
    QList<TVC1> Units;       // sorted by compressor count × displacement, in the user's units
    bool ReadFailed = false; // a data file could not be read to its end
    QString FailedPath;      // the file that failed
    QString Path;            // the condensing unit file (empty when the name gave no file)
};

// Reads the condensing unit file of the refrigerant, keeps the units of the cooling medium
// (0 air, 1 water) whose compressor fits the supply selection, sorts and converts them.
// `units` may be null (no conversion); `cache`, when given, reads both files once for many loads.
UnitLoadResult LoadUnitFile(const QString& dataFolder, const QString& refrigerant,
                            int coolingMedium, int supplySelection,
                            const QStringList& supplyListTexts, TUserParams* units,
                            DataFileCache* cache = nullptr);

// What LoadUnitFile does once both files are read: keep the units of the cooling medium whose
// compressor is among `compressors` and fits the supply selection, sort and convert them.
// `ReadFailed`, `FailedPath` and `Path` of the result are left for the caller.
UnitLoadResult PrepareUnits(QList<CondensingUnitRecord> unitRecords,
                            const QList<CompressorRecord>& compressors, int coolingMedium,
                            int supplySelection, const QStringList& supplyListTexts,
                            TUserParams* units);

// Reads every record of a condensing unit file as stored. False when the file is missing,
// unreadable, not a whole number of records or larger than MaxUnitRecords; `records` then holds
// the whole records read (none for a file refused for its size).
bool ReadUnitRecords(const QString& path, QList<CondensingUnitRecord>& records);
bool ReadUnitRecords(QIODevice& device, QList<CondensingUnitRecord>& records);

// Finds the unit's compressor in the compressor file of the refrigerant and copies it into the
// bundle. False when the file is missing or unreadable or no compressor of the unit's type fits
// the supply selection; `readFailed` tells a read failure apart.
bool AttachCompressor(TVC1& bundle, const QString& dataFolder, const QString& refrigerant,
                      int supplySelection, const QStringList& supplyListTexts,
                      bool* readFailed = nullptr);

// The same with the compressor file's records already read.
bool AttachCompressor(TVC1& bundle, const QList<CompressorRecord>& compressors, int supplySelection,
                      const QStringList& supplyListTexts);

// Converts both records into the user's units; a unit without its own operating limits takes
// its compressor's.
void ConvertUnitUnits(TVC1& bundle, TUserParams& units);

bool WriteUnitFile(const QString& path, const QList<CondensingUnitRecord>& records);
