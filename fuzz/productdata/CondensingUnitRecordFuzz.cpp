// A condensing unit file and the compressor file beside it, made of valid records whose fields
// the input overwrites, loaded from memory as the condensing unit window loads them (cooling
// medium, the unit's compressor by its type, supply, sorting, conversion into the SI or imperial
// set of the real units file, a change of unit set), and each unit's condenser balance found at
// design conditions the input chooses, with the real fluid library.
//
// Input: a header (refrigerant, unit set, supply selection and cooling medium, numbers of units
// and compressors, bytes cut off the unit file's end), a design edit list, then an edit list per
// unit record and per compressor record (see RecordEdits.h).
#include "FuzzInput.h"
#include "ProductFuzzContext.h"
#include "RecordEdits.h"
#include "productdata/CompressorFile.h"
#include "productdata/CondensingUnitFile.h"
#include "productdata/CycleCalculation.h"

#include <QBuffer>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Writes `count` records, each the base record with one edit list of the input applied.
QByteArray recordFile(const QByteArray& base, const std::vector<RecordEdits::Field>& fields,
                      int count, FuzzInput& in) {
    QByteArray file;
    for (int i = 0; i < count; ++i) {
        QByteArray record = base;
        RecordEdits::apply(record, fields, in);
        file += record;
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProductFuzzContext& context = ProductFuzzContext::instance();
    FuzzInput in(data, size);
    const ProductFuzzContext::Scenario scenario = context.scenario(in);
    const uint8_t counts = in.byte();
    const int unitCount = 1 + counts % 4;
    const int compressorCount = 1 + (counts / 4) % 4;
    const int cut = in.byte() * 131;
    const ProductFuzzContext::Design design = ProductFuzzContext::design(in);

    static const QByteArray baseUnit = ProductFuzzContext::baseUnit().toBytes();
    static const QByteArray baseCompressor = ProductFuzzContext::baseCompressor().toBytes();
    QByteArray unitFile = recordFile(baseUnit, RecordEdits::unitFields(), unitCount, in);
    unitFile.chop(std::min<qsizetype>(cut, unitFile.size()));
    QByteArray compressorFile =
        recordFile(baseCompressor, RecordEdits::compressorFields(), compressorCount, in);

    QBuffer unitDevice(&unitFile);
    unitDevice.open(QIODevice::ReadOnly);
    QList<CondensingUnitRecord> units;
    const bool complete = ReadUnitRecords(unitDevice, units);
    ProductFuzzContext::check(units.size() == unitFile.size() / CondensingUnitRecord::Size);
    ProductFuzzContext::check(complete == (unitFile.size() % CondensingUnitRecord::Size == 0));
    QBuffer compressorDevice(&compressorFile);
    compressorDevice.open(QIODevice::ReadOnly);
    QList<CompressorRecord> compressors;
    ProductFuzzContext::check(ReadCompressorRecords(compressorDevice, compressors));

    TUserParams& unitSet = context.units(scenario.imperial);
    UnitLoadResult result = PrepareUnits(std::move(units), compressors, scenario.coolingMedium,
                                         scenario.supplySelection, scenario.supplyList, &unitSet);
    for (TVC1& bundle : result.Units) {
        if (scenario.switchUnits) { // the user changes the unit set and back
            ConvertUnitUnits(bundle, context.units(!scenario.imperial));
            ConvertUnitUnits(bundle, unitSet);
        }
        OperatingPoint point;
        double frequency = design.frequency;
        double tc = 0;
        const int status = CondensingUnitBalance(
            bundle, scenario.refrigerant, design.speedAdjust, design.inlet, design.t0,
            design.subcooling, design.superheat, design.usefulSuperheat, frequency,
            context.library(), unitSet, scenario.language, point, tc, design.requiredCapacity);
        ProductFuzzContext::check(status >= BalanceFound && status <= BalanceAboveMaxCondensing);
        ProductFuzzContext::checkPoint(point);
        if (point.COP > 0) // the balance temperature is shown then
            ProductFuzzContext::check(std::isfinite(tc));
    }
    return 0;
}
