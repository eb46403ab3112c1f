#include "CompressorRecordBuilder.h"

#include "CatalogueTexts.h"
#include "RecordItems.h"

#include <cmath>

using namespace RecordItems;

namespace {

bool isScrew(const CatalogueModel& m) {
    return m.design.kind == CompressorDesign::Kind::Screw;
}

struct SupplyKind {
    char letter;
    const char* text;
    double voltage;
    int phases;
    double frequency;
};

// clang-format off
constexpr SupplyKind Supplies[] = {
    {'Z', "Z: 230/400V 50 Hz", 400, 3, 50}, {'Y', "Y: 400/690V 50 Hz", 400, 3, 50},
    {'X', "X: 230/400V 60 Hz", 400, 3, 60}, {'W', "W: 400/690V 60 Hz", 400, 3, 60},
    {'V', "V: Y/YY 400V 50 Hz", 400, 3, 50}, {'U', "U: Y/YY 400V 60 Hz", 400, 3, 60},
    {'S', "S: 500V 50 Hz", 500, 3, 50}, {'R', "R: 400V speed controlled", 400, 3, 50},
    {'E', "E: 230V 50Hz", 230, 1, 50},
};
// clang-format on

const SupplyKind& supplyKind(QChar letter) {
    for (const SupplyKind& k : Supplies)
        if (QLatin1Char(k.letter) == letter)
            return k;
    return Supplies[0];
}

SupplyEntry supplyEntry(const CatalogueModel& m, QChar letter) {
    SupplyEntry e;
    const SupplyKind& k = supplyKind(letter);
    QString text = QString::fromLatin1(k.text);
    if (isScrew(m))
        text = k.frequency > 55 ? QStringLiteral("440-480V /3/ 60Hz")
                                : QStringLiteral("380-420V /3/ 50Hz");
    const double voltage = isScrew(m) && k.frequency > 55 ? 460 : k.voltage;
    e.SupplyText = plainText(Desc::Voltage, text);
    e.SupplyCode = plainText(0, QString(letter));
    e.Voltage = parameter(Desc::Voltage, voltage, Volt);
    e.Phases = integer(Desc::Phases, k.phases);
    e.SupplyFrequency = parameter(Desc::Frequency, k.frequency, Hertz);
    return e;
}

// Copper tube sizes (mm) for the suction and discharge lines; from 54 mm on, flanges.
int tubeSize(double volumeFlowM3s, double velocity) {
    const int sizes[] = {12, 16, 22, 28, 35, 42, 54, 67, 76, 89, 108, 133, 159};
    const double needed = 1000 * std::sqrt(4 * volumeFlowM3s / (M_PI * velocity));
    for (int s : sizes)
        if (s >= needed)
            return s;
    return 159;
}

// Values of a performance table range as the data sheet opens it: whole numbers inside the
// limits, in steps of `step`, the end following as a value of its own.
int tableValues(double min, double max, double step) {
    const double start = std::ceil(min - 1e-6), end = std::floor(max + 1e-6);
    return static_cast<int>(std::trunc((end - start) / step)) + 1;
}

// The lowest condensing temperature of the performance tables: the envelope's, raised by 5 K
// where the table at the data sheet's starting steps (5 K, 9 °F) would exceed the 100 cells it
// shows. The low-condensing corner of a wide envelope is the least used part of the table.
double tableCondensingMin(const OperatingEnvelope& e) {
    const auto fahrenheit = [](double celsius) { return celsius * 1.8 + 32; };
    double tcMin = e.tcMin();
    const auto cells = [&](bool imperial) {
        if (imperial)
            return tableValues(fahrenheit(e.t0Min()), fahrenheit(e.t0Max()), 9) *
                   tableValues(fahrenheit(tcMin), fahrenheit(e.tcMax()), 9);
        return tableValues(e.t0Min(), e.t0Max(), 5) * tableValues(tcMin, e.tcMax(), 5);
    };
    while ((cells(false) > 100 || cells(true) > 100) && tcMin + 5 < e.tcMax())
        tcMin += 5;
    return tcMin;
}

// The text of a connection: the line it serves and its kind, in one comment line.
int connectionText(int line, int kind) {
    struct Text {
        int line, kind, text;
    };
    static constexpr Text texts[] = {
        {Comment::SuctionLine, Comment::Solder, Comment::SuctionSolder},
        {Comment::SuctionLine, Comment::Flange, Comment::SuctionFlange},
        {Comment::DischargeLine, Comment::Solder, Comment::DischargeSolder},
        {Comment::DischargeLine, Comment::Flange, Comment::DischargeFlange},
        {Comment::EconomiserLine, Comment::Solder, Comment::EconomiserSolder},
        {Comment::EconomiserLine, Comment::Flange, Comment::EconomiserFlange},
        {Comment::OilEqualiser, Comment::Thread, Comment::OilEqualiserThread},
        {Comment::LiquidInjection, Comment::Thread, Comment::LiquidInjectionThread},
        {Comment::LiquidLine, Comment::Thread, Comment::LiquidLineThread},
    };
    for (const Text& t : texts)
        if (t.line == line && t.kind == kind)
            return t.text;
    return line;
}

// A connection of the compressor. The legend names it by its number (filled in once every
// connection is known) and describes it by line and kind; the technical data read "line, kind
// (number)". A word as the legend's designation would be padded with dots to the longest one.
QuadTextEntry connectionEntry(int line, int kind, const QString& value, const QString& unit) {
    QuadTextEntry q;
    q.Items[0] = plainText(0, QString());
    q.Items[1] = text(0, connectionText(line, kind));
    q.Items[2] = plainText(0, value);
    q.Items[3] = plainText(0, unit);
    q.Items[3].Present = !unit.isEmpty();
    return q;
}

QuadTextEntry connection(int line, int size, const QString& unit) {
    return connectionEntry(line, size >= 54 ? Comment::Flange : Comment::Solder,
                           QString::number(size), unit);
}

QuadTextEntry threadConnection(int line, const QString& thread) {
    return connectionEntry(line, Comment::Thread, thread, QString());
}

PairEntry legendPair(const QString& letter, int desc, int valueMm) {
    PairEntry p;
    p.NameItem = plainText(0, letter);
    p.ValueItem = textValue(desc, QString::number(valueMm), QStringLiteral("mm"));
    return p;
}

TextPairEntry legendThread(int number, int desc, int thread) {
    TextPairEntry p;
    p.First = plainText(0, QString::number(number));
    p.Second = text(desc, thread);
    return p;
}

void fillAccessories(CompressorRecord& r, const CatalogueModel& m) {
    const bool screw = isScrew(m);
    const int f = m.frame;
    struct Row {
        int desc;
        int status; // 1 standard, 2 option, 3 not available, 0 row absent
        int remark;
    };
    const bool big = screw || f >= 19;
    const Row rows[11] = {
        {Desc::AccCrankcaseHeater, big ? 1 : 2, big ? 0 : Comment::RemarkLowTemperature},
        {Desc::AccOilPressure, screw || f >= 7 ? 2 : 3, 0},
        {Desc::AccShutOffValves, 1, Comment::RemarkFactoryFitted},
        {Desc::AccCapacityControl,
         screw     ? 1
         : f >= 10 ? 2
                   : 3,
         0},
        {Desc::AccStartUnloading,
         screw    ? 1
         : f >= 7 ? 2
                  : 3,
         0},
        {Desc::AccAdditionalFan, screw ? 3 : 2, 0},
        {Desc::AccWaterCooling,
         screw     ? 0
         : f >= 30 ? 2
         : f >= 7  ? 3
                   : 0,
         Comment::RemarkHighCondensing},
        {Desc::AccMotorProtection, 1, 0},
        {Desc::AccDampers, screw ? 2 : 1, 0},
        {Desc::AccInverter, CatalogueModels::isSpeedControlled(m) ? 2 : 3,
         Comment::RemarkSpeedRange},
        {Desc::AccDischargeSensor, 2, f == 3 ? Comment::RemarkWithFan : 0},
    };
    for (int k = 0; k < 11; ++k) {
        if (rows[k].status == 0)
            continue;
        r.AccessoryStatus[k] = integer(rows[k].desc, rows[k].status);
        if (rows[k].remark != 0)
            r.AccessoryRemark[k] = text(Desc::Remark, rows[k].remark);
    }
    // Component1: the frequency inverter of accessory row 10.
    if (CatalogueModels::isSpeedControlled(m)) {
        ComponentBlock& c = r.Components[0];
        c.Text256 = text(Desc::Type, Comment::Inverter);
        c.Count1304 = integer(Desc::Number, 1);
        c.Parameter2100 = parameter(Desc::InverterPower,
                                    significant(m.design.motorRatedPower * 1.2e-3, 2), Kilowatt);
        c.Parameter2428 = parameter(Desc::OutputFrequency, 70, Hertz);
        c.Text3084 = text(Desc::Remark, Comment::RemarkSpeedRange);
        c.Present = true;
    }
    // Component2: the motor protection device of row 8; its control voltage is an electrical datum.
    ComponentBlock& protection = r.Components[1];
    protection.Text256 = text(Desc::Type, Comment::MotorProtection);
    protection.Parameter2100 = parameter(Desc::ControlVoltage, 230, Volt);
    protection.Present = true;
    // Component3: the discharge gas temperature sensor of row 11.
    ComponentBlock& sensor = r.Components[2];
    sensor.Text256 = text(Desc::Type, Comment::DischargeSensor);
    sensor.Count1304 = integer(Desc::Number, screw ? 1 : std::max(1, m.design.cylinders / 2));
    sensor.Parameter2756 = commentParameter(Comment::SensorRangeLabel, 150, Celsius);
    sensor.Text3084 = text(Desc::Remark, Comment::RemarkFactoryFitted);
    sensor.Present = true;
    // Component4 and 5: accessories listed after the rows.
    if (big) {
        ComponentBlock& separator = r.Components[3];
        separator.Text256 = text(0, Comment::HeadingOilSeparator);
        separator.Text780 = text(0, Comment::OilSeparatorText);
        separator.Count1304 = integer(Desc::Number, 1);
        separator.Parameter2100 = parameter(
            Desc::SeparatorVolume, significant(4 + 0.03 * m.design.displacement, 2), Litre);
        separator.Present = true;
    }
    if (!screw && f >= 10) {
        ComponentBlock& filter = r.Components[4];
        filter.Text256 = text(0, Comment::HeadingSuctionFilter);
        filter.Text780 = text(0, Comment::SuctionFilterText);
        filter.Parameter2100 = parameter(Desc::FilterArea, 0.15, Millimetre);
        filter.Present = true;
    }
}

void fillElectrical(CompressorRecord& r, const CatalogueModel& m, const ModelFit& fit) {
    const CompressorDesign& d = m.design;
    const bool partWinding = m.supplies.contains('V');
    const int motorText = d.phases == 1                           ? Comment::MotorSinglePhase
                          : CatalogueModels::isSpeedControlled(m) ? Comment::MotorInverter
                          : partWinding                           ? Comment::MotorPartWinding
                                                                  : Comment::MotorStarDelta;
    r.ElectricalTextItem = text(Desc::MotorVersion, motorText);
    const double maxCurrent = significant(fit.maxCurrent * 1.1, 3);
    r.ElectricalItem1 = parameter(Desc::MaxCurrent, maxCurrent, Ampere);
    r.ElectricalItem2 =
        parameter(Desc::LockedRotorCurrent, significant(maxCurrent * 5.5, 3), Ampere);
    r.CoolingTypeItem = integer(Desc::MotorCooling, m.frame == 3 && !isScrew(m) ? 0 : 2);
    r.ElectricalItem3 =
        parameter(Desc::MaxPowerInput, significant(fit.maxPower / 1000, 3), Kilowatt);
    r.ElectricalItem4 = parameter(Desc::MotorPower, d.motorRatedPower / 1000, Kilowatt);
    if (partWinding)
        r.ElectricalItem5 =
            parameter(Desc::PartWindingCurrent, significant(maxCurrent * 5.5 * 0.6, 3), Ampere);
    r.ElectricalItem6 = parameter(Desc::HeaterPower,
                                  isScrew(m)     ? 300
                                  : m.frame < 7  ? 60
                                  : m.frame < 19 ? 100
                                                 : 200,
                                  Watt);
    r.ElectricalItem7 = parameter(Desc::StartsPerHour, isScrew(m) ? 6 : 8, PerHour);
    r.PowerFactorC0 = d.pfC0;
    r.PowerFactorC1 = d.pfC1;
    r.PowerFactorC2 = d.pfC2;
    const bool sixty =
        m.supplies.contains('X') || m.supplies.contains('W') || m.supplies.contains('U');
    const bool speed = CatalogueModels::isSpeedControlled(m);
    r.MinFrequencyItem = parameter(Desc::MinFrequency, speed ? 30 : 50, Hertz);
    r.MaxFrequencyItem = parameter(Desc::MaxFrequency, speed ? 70 : sixty ? 60 : 50, Hertz);
    for (int i = 0; i < m.supplies.size() && i < 5; ++i)
        r.Supplies[static_cast<std::size_t>(i)] = supplyEntry(m, m.supplies[i]);
}

void fillMechanical(CompressorRecord& r, const CatalogueModel& m, const RefrigerantSetup& setup) {
    const CompressorDesign& d = m.design;
    const bool screw = isScrew(m);
    const auto dim = CompressorRecordBuilder::dimensionsOf(m);
    r.MassItem = parameter(Desc::Weight, dim.weight, Kilogram);
    r.VolumeItem = parameter(
        Desc::OilCharge,
        significant(screw ? 5 + 0.02 * d.displacement : 1.0 + 0.03 * d.displacement, 2), Litre);
    const double speed = screw ? 2900 : 1450;
    if (!screw) {
        r.MechanicalCountItem = integer(Desc::Cylinders, d.cylinders);
        // Stroke about 0.8 of the bore.
        const double perStroke = d.displacement / (speed * 60) / d.cylinders;
        const double bore = std::cbrt(perStroke / (M_PI / 4 * 0.8));
        r.LengthItem1 = parameter(Desc::Bore, std::round(bore * 1000), Millimetre);
        r.LengthItem2 = parameter(Desc::Stroke, std::round(bore * 800 * 10) / 10, Millimetre);
    }
    r.SweptVolumeItem =
        parameter(Desc::SweptVolume, significant(d.displacement * (screw ? 3000 : 1500) / speed, 4),
                  CubicMetresPerHourFlow);
    // Sheets and tenders print this slot with two significant digits: the speed is written with
    // two, so that it prints as the number stored (1500, 2900 1/min) and never rounded into an
    // exponent form.
    r.MechanicalItem4 = parameter(Desc::NominalSpeed, significant(speed, 2), PerMinute);
    r.Displacement50Item = parameter(Desc::Displacement50, d.displacement, CubicMetresPerHour);
    r.Displacement60Item =
        parameter(Desc::Displacement60, m.displacement60Empty ? 0.0 : d.displacement * 1.2,
                  CubicMetresPerHour);
    const bool r410 = setup.name == QLatin1String("R410A");
    r.PressureItem1 = parameter(Desc::MaxPressureLow, r410 ? 32 : 19, Bar);
    r.PressureItem2 = parameter(Desc::MaxPressureHigh, r410 ? 45 : 28, Bar);
    r.MechanicalTextItem = text(
        Desc::Design, screw ? (d.economiser ? Comment::DesignScrewEconomiser : Comment::DesignScrew)
                            : Comment::DesignReciprocating);
    // Legend of the sketch: outer dimensions, threads, mounting holes.
    r.LegendGroupA[0] = legendPair(QStringLiteral("A"), Desc::Length, dim.length);
    r.LegendGroupA[1] = legendPair(QStringLiteral("B"), Desc::Width, dim.width);
    r.LegendGroupA[2] = legendPair(QStringLiteral("C"), Desc::Height, dim.height);
    if (screw || m.frame >= 7) {
        r.LegendGroupBPresent = true;
        r.LegendGroupB[0] = legendThread(1, Desc::OilSightGlass, Comment::ThreadM22);
        r.LegendGroupB[1] = legendThread(2, Desc::OilDrain, Comment::Thread18Npt);
        r.LegendGroupB[2] = legendThread(3, Desc::OilFill, Comment::Thread14Npt);
        r.LegendGroupB[3] = legendThread(4, Desc::HighPressureConnection, Comment::Thread716Unf);
        r.LegendGroupB[4] = legendThread(5, Desc::LowPressureConnection, Comment::Thread716Unf);
        r.LegendGroupB[5] = legendThread(6, Desc::HeaterSleeve, Comment::ThreadM22);
    }
    r.LegendGroupC[0] = legendPair(QStringLiteral("F"), Desc::MountingHole, screw ? 22 : 13);
    r.LegendGroupC[1] = legendPair(QStringLiteral("G"), Desc::HoleDistanceLength, dim.holeLength);
    r.LegendGroupC[2] = legendPair(QStringLiteral("H"), Desc::HoleDistanceWidth, dim.holeWidth);
    if (screw || m.frame >= 19) // long frames stand on a second pair of feet
        r.LegendGroupC[3] = legendPair(QStringLiteral("G'"), 0, dim.holeLength / 2);
    // Connections: suction gas at about 12 m/s, discharge gas at about 18 m/s.
    const double flow = d.displacement / 3600;
    const int suction = tubeSize(flow, 12);
    const int discharge = tubeSize(flow / 2.5, 18);
    r.ConnectionEntries[0] = connection(Comment::SuctionLine, suction, QStringLiteral("mm"));
    r.ConnectionEntries[1] = connection(Comment::DischargeLine, discharge, QStringLiteral("mm"));
    r.ConnectionEntries[2] =
        threadConnection(Comment::OilEqualiser, QStringLiteral("1 1/8\" - 18 UNEF"));
    if (d.economiser)
        r.ConnectionEntries[3] =
            connection(Comment::EconomiserLine, tubeSize(flow / 6, 12), QStringLiteral("mm"));
    else if (m.frame >= 19 || screw)
        r.ConnectionEntries[3] =
            threadConnection(Comment::LiquidInjection, QStringLiteral("3/8\" NPTF"));
    if (screw) {
        r.ConnectionEntries[4] =
            threadConnection(Comment::LiquidLine, QStringLiteral("1/2\" NPTF"));
        r.ConnectionEntries[5] =
            threadConnection(Comment::OilEqualiser, QStringLiteral("3/4\" NPTF"));
    }
    // Numbered on from the legend's threaded connections.
    int number = r.LegendGroupBPresent ? 7 : 1;
    for (QuadTextEntry& e : r.ConnectionEntries)
        if (e.Items[0].Present)
            e.Items[0].Text = QString::number(number++);
}

} // namespace

namespace CompressorRecordBuilder {

Dimensions dimensionsOf(const CatalogueModel& m) {
    const double v = m.design.displacement;
    Dimensions d;
    if (m.design.kind == CompressorDesign::Kind::Screw) {
        d.length = static_cast<int>(std::lround(800 + 1.1 * v));
        d.width = static_cast<int>(std::lround(380 + 0.25 * v));
        d.height = static_cast<int>(std::lround(420 + 0.3 * v));
        d.weight = significant(250 + 1.2 * v, 3);
    } else {
        d.length = static_cast<int>(std::lround(300 + 45 * std::pow(v, 0.55)));
        d.width = static_cast<int>(std::lround(0.55 * d.length));
        d.height = static_cast<int>(std::lround(0.6 * d.length));
        d.weight = significant(40 + 5 * std::pow(v, 0.85), 3);
    }
    d.holeLength = static_cast<int>(std::lround(d.length * 0.6 / 5) * 5);
    d.holeWidth = static_cast<int>(std::lround(d.width * 0.7 / 5) * 5);
    return d;
}

CompressorRecord build(const CatalogueModel& m, const ModelFit& fit, const RefrigerantSetup& setup,
                       const QString& limitsPicture, const QString& dimensionPicture) {
    CompressorRecord r;
    r.ModelName = m.name;
    r.FrequencyCharacteristic = m.frequencyCharacteristic ? 1 : 0;
    r.AmbientHeatLoss = m.ambientHeatLoss;
    r.Hidden = m.hidden;
    r.MaxCompoundCount = m.maxCompound;
    r.NoteItem = text(Desc::Note, isScrew(m) ? Comment::NoteScrew : Comment::NoteDemo);
    fillMechanical(r, m, setup);
    fillAccessories(r, m);
    fillElectrical(r, m, fit);
    r.DimensionPicture = dimensionPicture;
    r.LimitsPicture = limitsPicture;

    r.OilTypeItem = text(Desc::OilType, setup.oilComment);
    r.OilDetail1 = plainText(0, QStringLiteral("KRYOLUB"));
    if (!isScrew(m))
        r.OilDetail2 = plainText(0, QStringLiteral("ISO 6743-3"));
    r.OilRemark = text(0, Comment::OilRemark);

    const OperatingEnvelope& e = setup.envelope;
    r.EvapTempMinItem = parameter(Desc::EvapMin, e.t0Min(), Celsius);
    r.EvapTempMaxItem = parameter(Desc::EvapMax, e.t0Max(), Celsius);
    r.CondTempMinItem = parameter(Desc::CondMin, tableCondensingMin(e), Celsius);
    r.CondTempMaxItem = parameter(Desc::CondMax, e.tcMax(), Celsius);

    const RatingConditions& rating = setup.rating;
    r.SuctionRefKind = rating.suctionIsSuperheat ? -1 : 0;
    r.SuctionRefItem = rating.suctionIsSuperheat
                           ? parameter(Desc::SuctionSuperheat, rating.suction, Kelvin)
                           : parameter(Desc::SuctionTemperature, rating.suction, Celsius);
    r.LiquidRefKind = -1;
    r.LiquidRefItem = parameter(Desc::Subcooling, rating.subcooling, Kelvin);
    r.SpeedRefKind = -1;
    r.NominalSpeedItem = parameter(Desc::NominalFrequency, 50, Hertz);

    r.CapacityPolynomial = fit.capacity;
    r.PowerPolynomial = fit.power;
    r.CurrentPolynomial = fit.current;
    return r;
}

} // namespace CompressorRecordBuilder
