#pragma once

#include "productdata/LoadedModel.h"

#include <QList>
#include <QString>
#include <QStringList>

class DataFileCache;
class QIODevice;
class TUserParams;

// The supply letters in the order that decides between several fitting supply entries.
inline constexpr char SupplyLetters[] = "ZYXWVUSRE";

// Data files with more records are refused as damaged: a family's range for one refrigerant
// holds a few dozen models, and a record is 96 KB.
inline constexpr qsizetype MaxCompressorRecords = 1000;

// Family prefixes of the data files.
inline const QString SeparatingHoodPrefix = QStringLiteral("TC");
inline const QString ScrewPrefix = QStringLiteral("SC");
inline const QString CondensingUnitPrefix = QStringLiteral("CU");

// Path of the data file of a family and refrigerant inside the data folder ("R134a" with "TC"
// gives <dataFolder>/TC134a.kvn, found without regard to case). Empty when the refrigerant does
// not begin with "R" or "r", or when the name would leave the data folder.
QString CompressorFileName(const QString& dataFolder, const QString& prefix,
                           const QString& refrigerant);

// The supply of `record` that fits the selection of the window's supply list (0 all 50 Hz types,
// 1 all 60 Hz types, 2 speed controlled, 3 separator, 4..12 one letter each). Fills in
// MaxCompoundCount of the loaded copy when the file leaves it at 0 or less. A hidden record never
// fits unless `ignoreHidden` is set (a condensing unit may use a compressor that is not offered
// on its own).
SupplyMatch MatchSupply(CompressorRecord& record, int supplySelection,
                        const QStringList& supplyListTexts, bool ignoreHidden = false);

// Fills in the model series default of AmbientHeatLoss when the file leaves it empty.
void ApplySeriesDefaults(CompressorRecord& record);

// Converts the numeric items of a loaded record into the user's current units; each item keeps
// its unit, so converting again after a change of the unit set starts from the last one.
void ConvertModelUnits(CompressorRecord& record, TUserParams& units);

struct CompressorLoadResult {
    QList<LoadedModel> Models; // sorted by 50 Hz displacement, converted into the user's units
    bool ReadFailed = false;   // the file could not be read to its end; Models holds what was read
    QString Path;              // the file that was read (empty when the name gave no file)
};

// Reads the data file, keeps the records whose supply fits, sorts them, fills in series defaults
// and converts them. `units` may be null (no conversion), e.g. for tools; `cache`, when given,
// reads the file once for many loads.
CompressorLoadResult LoadCompressorFile(const QString& path, int supplySelection,
                                        const QStringList& supplyListTexts, TUserParams* units,
                                        DataFileCache* cache = nullptr);

// What LoadCompressorFile does with the records once they are read: filter by supply, sort,
// series defaults, conversion. `Path` and `ReadFailed` of the result are left for the caller.
CompressorLoadResult PrepareCompressorModels(QList<CompressorRecord> records, int supplySelection,
                                             const QStringList& supplyListTexts,
                                             TUserParams* units);

// Reads every record of a data file as stored (no filter, no sorting, no conversion). Returns
// false when the file is missing, unreadable, not a whole number of records or larger than
// MaxCompressorRecords; `records` then holds the whole records read (none for a file refused
// for its size).
bool ReadCompressorRecords(const QString& path, QList<CompressorRecord>& records);
bool ReadCompressorRecords(QIODevice& device, QList<CompressorRecord>& records);

// Writes records as a data file (atomically); for the catalogue generator and for tests.
bool WriteCompressorFile(const QString& path, const QList<CompressorRecord>& records);
