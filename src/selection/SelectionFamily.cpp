#include "selection/SelectionFamily.h"

#include "selection/SelectionInputs.h"

bool SelectionFamily::speedControlled(int supplyIndex) const {
    return isSpeedControlled(supplyIndex);
}

QStringList SelectionFamily::notes(const QString& refrigerant, int, bool, Language language) const {
    QStringList lines;
    // The evaporator and condenser lines of the compressors, then the blends' dew point note and
    // how the discharge gas temperature was found.
    if (!traits().IsUnit)
        lines << language.text(TextId::NoteSuctionGas20CWithoutSubcooling) << QString();
    if (refrigerant.size() > 1 && refrigerant.at(1) == QLatin1Char('4'))
        lines << QStringLiteral("-> ") + language.text(TextId::TemperaturesAreDewPoints);
    if (traits().HasDischargeTemperature)
        lines << QStringLiteral("-> ") + language.text(TextId::DischargeTemperatureCalculated);
    return lines;
}
