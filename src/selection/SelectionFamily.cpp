/*
 * Supplies the defaults the product families share: which supply entries count as speed
 * controlled, the supply letter of a model and the notes after a selection. Letter and notes
 * follow traits() and what the derived class returns for a model.
 */
#include "selection/SelectionFamily.h"

#include "productdata/CompressorRecord.h"
#include "selection/SelectionInputs.h"

bool SelectionFamily::speedControlled(int supplyIndex) const {
    return isSpeedControlled(supplyIndex);
}

QChar SelectionFamily::supplyLetter(int index) const {
    const int entry = supplyEntryIndex(index);
    if (!traits().ModelHasOwnSupply || entry < 0)
        return QLatin1Char(' ');
    const auto& supplies = compressor(index).Supplies;
    // An entry past the end of Supplies gives the same blank as an empty code.
    if (static_cast<size_t>(entry) >= supplies.size())
        return QLatin1Char(' ');
    const QString code = supplies[static_cast<size_t>(entry)].SupplyCode.Text;
    return code.isEmpty() ? QLatin1Char(' ') : code.at(0).toUpper();
}

QStringList SelectionFamily::notes(const QString& refrigerant, int, bool, Language language) const {
    QStringList lines;
    // The evaporator and condenser lines of the compressors, then the blends' dew point note and
    // how the discharge gas temperature was found.
    if (!traits().IsUnit)
        lines << language.text(TextId::NoteSuctionGas20CWithoutSubcooling) << QString();
    // The second character decides: "R404A" gets the line, "R134a" does not.
    if (refrigerant.size() > 1 && refrigerant.at(1) == QLatin1Char('4'))
        lines << QStringLiteral("-> ") + language.text(TextId::TemperaturesAreDewPoints);
    if (traits().HasDischargeTemperature)
        lines << QStringLiteral("-> ") + language.text(TextId::DischargeTemperatureCalculated);
    return lines;
}
