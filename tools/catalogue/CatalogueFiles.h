#pragma once

#include "CatalogueModel.h"
#include "RefrigerantSetup.h"
#include "productdata/CompressorRecord.h"
#include "productdata/CondensingUnitRecord.h"

#include <QList>
#include <QString>

namespace kv::refprops {
class FluidLibrary;
}

// The records of each data file of the catalogue, computed from the models (no files written).
namespace CatalogueFiles {

// File name suffix of a refrigerant: the name without its leading "R" ("R134a" → "134a").
QString suffix(const QString& refrigerant);
// Picture names the records carry.
QString limitsPicture(const QString& prefix, const QString& refrigerant);
QString dimensionPicture(const QString& series);
// The series that ships its sketch only as a metafile under a ".jpg" name.
inline const QString MetafileAsJpegSeries = QStringLiteral("KH46");

// A compressor data file: the fitted models of a family ("TC", "SC", "SCE") for one refrigerant.
struct CompressorFile {
    QString prefix;
    RefrigerantSetup setup;
    QList<CatalogueModel> models; // with sized motors
    QList<CompressorRecord> records;
    double worstFitError = 0;
};

// TC files of all reciprocating refrigerants, then SC and SCE of all screw refrigerants.
QList<CompressorFile> compressorFiles(const kv::refprops::FluidLibrary& fluids);

// The condensing units of a refrigerant built on the records of its TC file.
QList<CondensingUnitRecord> unitRecords(const CompressorFile& tcFile,
                                        const kv::refprops::FluidLibrary& fluids);

} // namespace CatalogueFiles
