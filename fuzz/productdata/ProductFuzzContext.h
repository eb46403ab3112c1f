#pragma once

#include "productdata/CompressorRecord.h"
#include "productdata/CondensingUnitRecord.h"
#include "refprops/FluidLibrary.h"
#include "texts/Language.h"
#include "units/TUserParams.h"

#include <QString>
#include <QStringList>

#include <memory>

class FuzzInput;
struct OperatingPoint;

// What the product record fuzz targets share: the real units file in both unit sets and the real
// fluid library, loaded once as the program loads them at start-up, and the reading of the
// parts of an input that choose the scenario and the design conditions.
class ProductFuzzContext {
public:
    static ProductFuzzContext& instance();

    struct Scenario {
        QString refrigerant;
        bool imperial = false;
        bool switchUnits = false;
        int supplySelection = 0;
        QStringList supplyList;
        Language language;
        int coolingMedium = 0;
    };
    // Design conditions in base units (°C, K, Hz, W); inlet is the cooling medium's inlet
    // temperature of a condensing unit.
    struct Design {
        double t0 = -10;
        double tc = 40;
        double subcooling = 0;
        double superheat = 10;
        double usefulSuperheat = 5;
        double frequency = 50;
        double requiredCapacity = 10000;
        double inlet = 32;
        bool speedAdjust = false;
    };

    // The refrigerants the first header byte chooses from, in order.
    static const QStringList& refrigerants();

    // Three header bytes: refrigerant; unit set, change of unit set, supply list and language;
    // supply selection and cooling medium.
    Scenario scenario(FuzzInput& in) const;
    // An edit list of the design: a count, then per edit a field number and a double.
    static Design design(FuzzInput& in);

    TUserParams& units(bool imperial) { return imperial ? *m_imperial : *m_si; }
    const kv::refprops::FluidLibrary& library() const { return m_library; }

    // Valid records the inputs' edits start from: a semi-hermetic compressor of about 7 kW at
    // -10/40 °C with R134a and the air-cooled unit built on it.
    static CompressorRecord baseCompressor();
    static CondensingUnitRecord baseUnit();

    // Ends the run (a finding) when a promise of the code does not hold.
    static void check(bool condition);
    // No result of an evaluation is NaN or infinite.
    static void checkPoint(const OperatingPoint& point);

private:
    ProductFuzzContext();

    kv::refprops::FluidLibrary m_library;
    std::unique_ptr<TUserParams> m_si;
    std::unique_ptr<TUserParams> m_imperial;
};
