#pragma once

#include "CatalogueModel.h"
#include "ModelFit.h"
#include "RefrigerantSetup.h"
#include "productdata/CompressorRecord.h"

// Turns a computed model into the record of the maker's data files, with every field the data
// sheet, the tender text and the legend read.
namespace CompressorRecordBuilder {

// `limitsPicture` and `dimensionPicture` are file names in the picture folder.
CompressorRecord build(const CatalogueModel& model, const ModelFit& fit,
                       const RefrigerantSetup& setup, const QString& limitsPicture,
                       const QString& dimensionPicture);

// Outer dimensions (mm) and weight (kg) of a model, shared by the records and the sketches.
struct Dimensions {
    int length = 0;
    int width = 0;
    int height = 0;
    int holeLength = 0;
    int holeWidth = 0;
    double weight = 0;
};
Dimensions dimensionsOf(const CatalogueModel& model);

} // namespace CompressorRecordBuilder
