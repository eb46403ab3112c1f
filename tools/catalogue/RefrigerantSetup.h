#pragma once

#include "CycleThermo.h"
#include "productdata/OperatingEnvelope.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the catalogue knows of one refrigerant in one product family: how the data are rated,
// where the compressors may run, and which lubricant they carry.
struct RefrigerantSetup {
    QString name;               // as the refrigerant list names it, e.g. "R134a"
    RatingConditions rating;    // of the polynomials
    OperatingEnvelope envelope; // t0 / tc limits
    double polytropic = 1.1;    // re-expansion exponent of the clearance gas
    int oilComment = 0;         // comment text of the lubricant
};

namespace RefrigerantSetups {

// Semi-hermetic reciprocating compressors: R134a, R22, R404A, R407C, R507, R410A, R448A, R449A,
// R513A.
std::vector<RefrigerantSetup> reciprocating();
// Screw compressors: R717, R134a, R22, R404A, R507, R407C.
std::vector<RefrigerantSetup> screw();
// Refrigerants of the condensing unit files (a subset of the reciprocating ones).
QStringList condensingUnits();

} // namespace RefrigerantSetups
