#include "CatalogueModel.h"

#include <cmath>

namespace {

struct ReciprocatingEntry {
    int frame;
    int cylinders;
    double displacement;
    const char* variant; // "" normal, "E" single phase, "U" unit version (hidden)
};

// clang-format off
const ReciprocatingEntry ReciprocatingRange[] = {
    {3, 2, 5.2, ""}, {3, 2, 6.3, ""}, {3, 2, 7.4, ""},
    {3, 2, 5.2, "E"}, {3, 2, 6.3, "E"}, {3, 2, 7.4, "E"},
    {4, 2, 9.0, ""}, {4, 2, 10.8, ""}, {4, 2, 12.7, ""}, {4, 2, 9.0, "E"}, {4, 2, 10.8, "U"},
    {5, 2, 15.0, ""}, {5, 2, 18.1, ""}, {5, 3, 20.5, ""},
    {7, 4, 22.1, ""}, {7, 4, 26.0, ""}, {7, 4, 31.2, ""},
    {10, 4, 36.2, ""}, {10, 4, 41.3, ""}, {10, 4, 44.5, "U"}, {10, 4, 48.0, ""},
    {14, 4, 55.1, ""}, {14, 4, 63.5, ""}, {14, 4, 68.0, ""}, {14, 4, 73.6, ""},
    {19, 6, 84.5, ""}, {19, 6, 99.2, ""}, {19, 6, 110.5, ""},
    {24, 6, 127.0, ""}, {24, 6, 139.0, ""}, {24, 6, 151.0, ""},
    {30, 8, 168.0, ""}, {30, 8, 185.0, ""},
    {35, 8, 204.0, ""}, {35, 8, 226.0, ""},
    {40, 8, 248.0, ""}, {40, 8, 271.0, ""},
    {46, 8, 290.0, ""}, {46, 8, 296.0, ""}, {46, 8, 302.0, ""},
};
// clang-format on

QString displacementCode(double d) {
    return d < 10 ? QString::number(d, 'f', 1) : QString::number(static_cast<int>(std::lround(d)));
}

} // namespace

namespace CatalogueModels {

std::vector<CatalogueModel> reciprocating(double polytropic) {
    std::vector<CatalogueModel> models;
    int index = 0;
    for (const ReciprocatingEntry& e : ReciprocatingRange) {
        const QString variant = QString::fromLatin1(e.variant);
        CatalogueModel m;
        m.frame = e.frame;
        m.series = QStringLiteral("KH%1").arg(e.frame);
        m.name = QStringLiteral("%1KH%2-%3%4")
                     .arg(e.cylinders)
                     .arg(e.frame)
                     .arg(displacementCode(e.displacement), variant);
        CompressorDesign& d = m.design;
        d.kind = CompressorDesign::Kind::Reciprocating;
        d.displacement = e.displacement;
        d.cylinders = e.cylinders;
        // Small cylinders carry relatively more dead space and lose more to friction and heat.
        d.clearance = 0.032 + 0.024 * std::sqrt(5.0 / e.displacement);
        d.polytropic = polytropic;
        d.heatingLoss = 0.0012 + 0.0008 * std::sqrt(5.0 / e.displacement);
        d.etaMax = 0.78 + 0.06 * std::log10(e.displacement / 5.0) / std::log10(60.0);
        d.etaCurvature = 0.005;
        d.frictionPerM3h = 15.0;
        d.motorEfficiency = std::min(0.93, 0.78 + 0.026 * std::log(e.displacement));
        if (variant == QLatin1String("E")) {
            d.phases = 1;
            d.voltage = 230;
            d.motorEfficiency -= 0.03;
            m.supplies = QStringLiteral("E");
        } else if (e.frame <= 5) {
            m.supplies = QStringLiteral("ZXS");
        } else if (e.frame <= 14) {
            m.supplies =
                e.frame >= 10 && index % 2 == 0 ? QStringLiteral("YZXWR") : QStringLiteral("YZXWS");
        } else {
            m.supplies = e.frame == 19 ? QStringLiteral("VYUWR") : QStringLiteral("VYUWS");
        }
        m.hidden = variant == QLatin1String("U");
        m.maxCompound = index % 3 == 0 ? 0 : (e.displacement < 50 ? 8 : 4);
        // Most models leave the ambient heat loss to the series default.
        if (e.frame == 7 || e.frame == 46)
            m.ambientHeatLoss = 12.0 * e.displacement + 400.0;
        m.frequencyCharacteristic = e.frame == 14 && m.supplies.contains('R');
        m.displacement60Empty = e.frame == 24;
        models.push_back(m);
        ++index;
    }
    return models;
}

std::vector<CatalogueModel> screw(double polytropic, bool economiser) {
    const double displacements[] = {84,  105, 125, 165, 195, 230, 280, 315,
                                    375, 410, 470, 535, 610, 720, 850, 1000};
    std::vector<CatalogueModel> models;
    for (double disp : displacements) {
        const char frame = disp < 150   ? 'A'
                           : disp < 250 ? 'B'
                           : disp < 450 ? 'C'
                           : disp < 650 ? 'D'
                                        : 'E';
        CatalogueModel m;
        m.frame = frame - 'A';
        m.series = QStringLiteral("KS%1%2").arg(QLatin1Char(frame)).arg(economiser ? "E" : "");
        m.name = QStringLiteral("KS%1 %2%3")
                     .arg(QLatin1Char(frame))
                     .arg(static_cast<int>(disp))
                     .arg(economiser ? " E" : "");
        CompressorDesign& d = m.design;
        d.kind = CompressorDesign::Kind::Screw;
        d.economiser = economiser;
        d.displacement = disp;
        d.polytropic = polytropic;
        d.heatingLoss = 0.0005;
        // Leakage through the clearances weighs more in small rotors.
        d.leakage = 0.011 * std::pow(300.0 / disp, 0.25);
        d.etaMax = 0.74 + 0.04 * std::log10(disp / 80.0);
        d.pressureRatioBest = polytropic > 1.2 ? 4.5 : 3.8;
        d.etaCurvature = 0.06;
        d.frictionPerM3h = 8.0;
        d.motorEfficiency = std::min(0.95, 0.80 + 0.022 * std::log(disp));
        m.supplies = QStringLiteral("ZX");
        m.maxCompound = 1;
        m.ambientHeatLoss = 4.0 * disp + 500.0;
        models.push_back(m);
    }
    return models;
}

} // namespace CatalogueModels
