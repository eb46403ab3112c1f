#include "selection/SupplyList.h"

#include "selection/FamilyTraitsOf.h"
#include "texts/Texts.h"

#include "platform/NumberFormat.h"
#include "units/TUserParams.h"

#include <cmath>

QStringList SupplyList(ProductFamily family, Language language) {
    if (!traitsOf(family).LetterSupplies)
        return {QStringLiteral("380-420V /3/ 50Hz"), QStringLiteral("440-480V /3/ 60Hz")};
    const QString allTypes = StripAmpersands(language.text(TextId::AllTypes));
    QStringList list{QStringLiteral("50Hz (") + allTypes + QLatin1Char(')'),
                     QStringLiteral("60Hz (") + allTypes + QLatin1Char(')'),
                     StripAmpersands(language.text(TextId::SpeedControlled)), QStringLiteral("-")};
    for (int text = 400; text <= 408; ++text) {
        const QString entry = StripAmpersands(language.text(text));
        if (!entry.isEmpty())
            list << entry;
    }
    return list;
}

double SupplyFrequency(ProductFamily family, int index) {
    if (!traitsOf(family).LetterSupplies)
        return index == 1 ? 60 : 50;
    switch (index) {
    case 1:
    case 6:
    case 7:
    case 9:
        return 60;
    case 2:
    case 11:
        return 0;
    case 10:
        return NAN;
    default:
        return 50;
    }
}

QString SupplyFrequencyText(ProductFamily family, int supplyIndex, const QString& current,
                            TUserParams& units, QChar separator) {
    const double hz = SupplyFrequency(family, supplyIndex);
    if (std::isnan(hz))
        return {};
    if (hz <= 0 && !current.trimmed().isEmpty())
        return current;
    const int parameter = TUserParams::FrequencyIndex;
    return NumberFormat::formatFixed(
        units.Convert(units.ParamKind(parameter), 0, units.ParamUnit(parameter), hz > 0 ? hz : 50),
        0, separator);
}
