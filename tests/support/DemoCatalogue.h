#pragma once

#include "TestConfig.h"
#include "refprops/FluidLibrary.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <initializer_list>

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

// The operating point most command-line tests select at: -10 °C evaporating, 40 °C condensing,
// 10 K superheat of which 7 K useful, no subcooling.
inline const QStringList kDemoConditions{
    "--t0", "-10",          "--tc", "40", "--superheat", "10", "--useful-superheat",
    "7",    "--subcooling", "0"};

// A program folder of a test's own: `entries` of the demonstration folder linked into `folder`,
// so that the test can write its own settings or data files beside them.
inline void linkDemoEntries(const std::filesystem::path& folder,
                            std::initializer_list<const char*> entries) {
    for (const char* entry : entries)
        std::filesystem::create_symlink(std::filesystem::path(KV_PROGRAM_DIR) / entry,
                                        folder / entry);
}

// A whole program folder of a test's own on the demonstration catalogue: catalogue, library,
// pictures and GWP list linked, the files the program writes or a test may change (settings,
// units, help, tender texts) copied.
inline void makeDemoProgramFolder(const std::filesystem::path& folder) {
    linkDemoEntries(folder, {"kvn", "Reflibs", "Image", "GWP.txt"});
    for (const char* own : {"Kryonvel.ini", "UNITS31.xxx", "KryonvelD.hlp", "KryonvelE.hlp",
                            "KryonvelF.hlp", "kvnten1.txt", "kvnten2.txt", "kvnten3.txt"})
        std::filesystem::copy_file(std::filesystem::path(KV_PROGRAM_DIR) / own, folder / own);
}

} // namespace kvtest
