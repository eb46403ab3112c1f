#pragma once

#include "CompressorDesign.h"

#include <QString>
#include <vector>

// One model of the catalogue before its performance is computed: its name, series, physical
// design, and the record details that vary from model to model.
struct CatalogueModel {
    QString name;
    QString series; // picture names: limits diagram and dimension sketch per series
    int frame = 0;  // size class; selects dimensions and connections
    CompressorDesign design;
    QString supplies;           // supply letters in record order, e.g. "YZXWS"
    bool hidden = false;        // offered only inside condensing units
    int maxCompound = 0;        // 0: the program's default applies
    double ambientHeatLoss = 0; // W; 0: the series default applies
    bool frequencyCharacteristic = false;
    bool displacement60Empty = false; // leave the 60 Hz displacement to the program
};

namespace CatalogueModels {

// The semi-hermetic reciprocating range (2 to 8 cylinders, 5 to 300 m³/h), the same for every
// refrigerant.
std::vector<CatalogueModel> reciprocating(double polytropic);

// The screw range (80 to 1000 m³/h), with or without economiser.
std::vector<CatalogueModel> screw(double polytropic, bool economiser);

// Whether a reciprocating model has a speed-controlled supply.
inline bool isSpeedControlled(const CatalogueModel& m) {
    return m.supplies.contains('R');
}

} // namespace CatalogueModels
