#include "ProductFuzzContext.h"

#include "FuzzData.h"
#include "FuzzInput.h"
#include "productdata/CycleCalculation.h"
#include "units/UnitSets.h"
#include "units/UnitsFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The refrigerants of the selection windows, blends of the mixture model, and names the library
// does not know.
const char* const kRefrigerants[] = {"R134a", "R404A", "R407C", "R22",   "R507",    "R410A",
                                     "R448A", "R449A", "R452A", "R513A", "R1234yf", "R290",
                                     "R717",  "R744",  "R999",  "R"};

// The supply list of the compressor window: four general entries, then one per letter.
const QStringList kSupplyList = {"50 Hz",
                                 "60 Hz",
                                 "FU",
                                 "----",
                                 "Z 220-240V/3/50Hz",
                                 "Y 380-420V/3/50Hz",
                                 "X 440-480V/3/60Hz",
                                 "W 220-240V/3/60Hz",
                                 "V 500V/3/50Hz",
                                 "U 380V/3/60Hz",
                                 "S 230V/1/50Hz",
                                 "R FU",
                                 "E special"};

[[noreturn]] void fatal(const char* what) {
    std::fprintf(stderr, "fuzz target set-up: %s\n", what);
    std::abort();
}

ParameterItem parameter(double value, int unitIndex, int quantity) {
    ParameterItem item;
    item.Value = value;
    item.UnitIndex = unitIndex;
    item.QuantityIndex = quantity;
    item.Present = true;
    return item;
}

} // namespace

ProductFuzzContext& ProductFuzzContext::instance() {
    static ProductFuzzContext context;
    return context;
}

ProductFuzzContext::ProductFuzzContext() : m_library(FuzzData::fluidFolder().toStdString()) {
    if (m_library.names().empty())
        fatal("no fluid files found");
    const UnitsFileContent content = UnitsFile::parse(FuzzData::unitsFile());
    if (content.readFailed || content.records.empty())
        fatal("the embedded units file is damaged");
    m_si = std::make_unique<TUserParams>(content);
    m_imperial = std::make_unique<TUserParams>(content);
    if (m_si->ErrorCode() != 0 || !m_si->loadProblems().isEmpty())
        fatal("the embedded units file does not load");
    SetSIUnits(m_si, QString());
    SetImperialUnits(m_imperial, QString());
}

const QStringList& ProductFuzzContext::refrigerants() {
    static const QStringList names = [] {
        QStringList list;
        for (const char* name : kRefrigerants)
            list << QString::fromLatin1(name);
        return list;
    }();
    return names;
}

ProductFuzzContext::Scenario ProductFuzzContext::scenario(FuzzInput& in) const {
    Scenario s;
    s.refrigerant = refrigerants()[in.byte() % refrigerants().size()];
    const uint8_t flags = in.byte();
    s.imperial = flags & 1;
    s.switchUnits = flags & 2;
    if (!(flags & 4))
        s.supplyList = kSupplyList;
    s.language = Language(1 + (flags >> 3) % 3);
    const uint8_t supply = in.byte();
    s.supplySelection = supply % 14;     // 13: a selection no window has
    s.coolingMedium = (supply / 14) % 3; // 2: neither air nor water
    return s;
}

ProductFuzzContext::Design ProductFuzzContext::design(FuzzInput& in) {
    Design d;
    double* const fields[] = {&d.t0,
                              &d.tc,
                              &d.subcooling,
                              &d.superheat,
                              &d.usefulSuperheat,
                              &d.frequency,
                              &d.requiredCapacity,
                              &d.inlet};
    const int count = in.byte() % 16;
    for (int i = 0; i < count && !in.atEnd(); ++i) {
        const uint8_t which = in.byte();
        if (which % 9 == 8)
            d.speedAdjust = !d.speedAdjust;
        else
            *fields[which % 9] = in.f64();
    }
    return d;
}

CompressorRecord ProductFuzzContext::baseCompressor() {
    CompressorRecord r;
    r.ModelName = QStringLiteral("4KC-7.2Y");
    r.Displacement50Item = parameter(30, 2, 15); // m³/h
    r.Displacement60Item = parameter(36, 2, 15);
    r.PressureItem1 = parameter(19, 3, 13); // bar
    r.MassItem = parameter(98, 0, 10);      // kg
    r.CapacityPolynomial.C = {25000, 800, -250, 5, -2, 0.5, 0.01, -0.005, 0.002, -0.003};
    r.CapacityPolynomial.Valid = true;
    r.PowerPolynomial.C = {1500, -10, 60, 0.1, 0.2, 0.3, 0, 0, 0, 0};
    r.PowerPolynomial.Valid = true;
    r.CurrentPolynomial.C = {3, 0.01, 0.05, 0, 0, 0, 0, 0, 0, 0};
    r.CurrentPolynomial.Valid = true;
    r.SuctionRefKind = -1;
    r.SuctionRefItem = parameter(10, 0, 2);
    r.LiquidRefKind = -1;
    r.LiquidRefItem = parameter(0, 0, 2);
    r.SpeedRefKind = -1;
    r.NominalSpeedItem = parameter(50, 0, 8);
    r.MinFrequencyItem = parameter(30, 0, 8);
    r.MaxFrequencyItem = parameter(70, 0, 8);
    r.EvapTempMinItem = parameter(-40, 1, 1);
    r.EvapTempMaxItem = parameter(12.5, 1, 1);
    r.CondTempMinItem = parameter(20, 1, 1);
    r.CondTempMaxItem = parameter(60, 1, 1);
    r.AmbientHeatLoss = 600;
    const char* letters[] = {"Y", "X", "R"};
    const double frequencies[] = {50, 60, 50};
    for (int i = 0; i < 3; ++i) {
        SupplyEntry& s = r.Supplies[i];
        s.SupplyCode.Text = QString::fromLatin1(letters[i]);
        s.SupplyCode.Present = true;
        s.Voltage = parameter(400, 0, 3);
        s.Phases.Value = 3;
        s.SupplyFrequency = parameter(frequencies[i], 0, 8);
    }
    r.PowerFactorC0 = 0.8;
    r.Components[0].Parameter2756.UnitText = QStringLiteral("kg");
    r.Components[0].Parameter2756.Value = 2.5;
    r.Components[0].Present = true;
    return r;
}

CondensingUnitRecord ProductFuzzContext::baseUnit() {
    CondensingUnitRecord u;
    u.UnitName = QStringLiteral("LH-4KC-7.2Y");
    u.CompressorType = QStringLiteral("4KC-7.2Y");
    u.CompressorCount = 1;
    u.CoolingMedium = 0;
    u.AirCondenserPresent = true;
    u.AirFlowItem = parameter(4000, 2, 15);       // m³/h
    u.AirCondenserUAItem = parameter(1000, 0, 0); // W/K
    u.WaterCondenserPresent = true;
    u.WaterFlowItem = parameter(0.4, 0, 11); // kg/s
    u.WaterCondenserUAItem = parameter(2500, 0, 0);
    u.UnitCondTempMaxItem = parameter(55, 1, 1);
    return u;
}

void ProductFuzzContext::check(bool condition) {
    if (!condition)
        std::abort();
}

void ProductFuzzContext::checkPoint(const OperatingPoint& p) {
    for (double v : {p.Capacity, p.EvaporatorCapacity, p.PowerInput, p.CondenserCapacity, p.Current,
                     p.MassFlow, p.COP})
        check(std::isfinite(v));
}
