#pragma once

#include "TestConfig.h"
#include "refprops/FluidLibrary.h"

#include <QString>

// The demonstration program folder the build writes: catalogue, refrigerant library, units file.
namespace kvtest {

inline QString demoProgramFolder() {
    return QStringLiteral(KV_PROGRAM_DIR "/");
}
inline QString demoCatalogue() {
    return QStringLiteral(KV_PROGRAM_DIR "/kvn");
}
inline QString demoUnitsFile() {
    return QStringLiteral(KV_PROGRAM_DIR "/UNITS31.xxx");
}

// The refrigerant library of the program folder, read once per test program.
inline const kv::refprops::FluidLibrary& fluids() {
    static const kv::refprops::FluidLibrary library(KV_PROGRAM_DIR "/Reflibs");
    return library;
}

} // namespace kvtest
