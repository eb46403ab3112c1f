#pragma once

#include <QByteArray>
#include <QString>

// Data the fuzz targets load once, as the program does at start-up.
namespace FuzzData {

// The program's units definition file (UNITS31.xxx as the build writes it), carried inside the
// target so that it runs wherever it is copied.
QByteArray unitsFile();

// The folder of the fluid files: "Reflibs" beside the target when there is one, otherwise the
// source tree's folder the build was made from.
QString fluidFolder();

} // namespace FuzzData
