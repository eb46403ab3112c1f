// A compressor data file made of valid records whose fields the input overwrites, loaded from
// memory as a selection window loads it (supply filter, sorting, series defaults, conversion
// into the SI or imperial set of the real units file, a change of unit set) and evaluated at
// design conditions the input chooses, with the real fluid library.
//
// Input: a header (refrigerant, unit set, supply selection, number of records, bytes cut off the
// file's end), a design edit list, then an edit list per record (see RecordEdits.h).
#include "FuzzInput.h"
#include "ProductFuzzContext.h"
#include "RecordEdits.h"
#include "productdata/CompressorFile.h"
#include "productdata/CycleCalculation.h"

#include <QBuffer>

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProductFuzzContext& context = ProductFuzzContext::instance();
    FuzzInput in(data, size);
    const ProductFuzzContext::Scenario scenario = context.scenario(in);
    const int recordCount = 1 + in.byte() % 4;
    const int cut = in.byte() * 131;
    const ProductFuzzContext::Design design = ProductFuzzContext::design(in);

    static const QByteArray base = ProductFuzzContext::baseCompressor().toBytes();
    QByteArray file;
    for (int i = 0; i < recordCount; ++i) {
        QByteArray record = base;
        RecordEdits::apply(record, RecordEdits::compressorFields(), in);
        file += record;
    }
    file.chop(std::min<qsizetype>(cut, file.size()));

    QBuffer device(&file);
    device.open(QIODevice::ReadOnly);
    QList<CompressorRecord> records;
    const bool complete = ReadCompressorRecords(device, records);
    ProductFuzzContext::check(records.size() == file.size() / CompressorRecord::Size);
    ProductFuzzContext::check(complete == (file.size() % CompressorRecord::Size == 0));

    TUserParams& units = context.units(scenario.imperial);
    CompressorLoadResult result = PrepareCompressorModels(
        std::move(records), scenario.supplySelection, scenario.supplyList, &units);
    for (LoadedModel& model : result.Models) {
        if (scenario.switchUnits) { // the user changes the unit set and back
            ConvertModelUnits(model.Record, context.units(!scenario.imperial));
            ConvertModelUnits(model.Record, units);
        }
        OperatingPoint point;
        double frequency = design.frequency;
        CalculateOperatingPoint(model.Record, model.Match.SupplyEntryIndex, scenario.refrigerant,
                                design.t0, design.tc, design.subcooling, design.superheat,
                                design.usefulSuperheat, design.requiredCapacity, frequency,
                                design.speedAdjust, context.library(), point);
        ProductFuzzContext::checkPoint(point);
        // The capacity at 20 °C suction gas temperature, as the result table shows it.
        if (20 - design.t0 >= 0 && point.PowerInput > 0 && point.Capacity > 0) {
            OperatingPoint at20;
            double f20 = frequency;
            CalculateOperatingPoint(model.Record, model.Match.SupplyEntryIndex,
                                    scenario.refrigerant, design.t0, design.tc, 0, 20 - design.t0,
                                    20 - design.t0, point.Capacity, f20, false, context.library(),
                                    at20);
            ProductFuzzContext::checkPoint(at20);
        }
    }
    return 0;
}
