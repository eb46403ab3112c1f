#include "selection/RefrigerantList.h"

#include "platform/IniFile.h"

#include <algorithm>

QStringList BuiltInRefrigerants() {
    return {QStringLiteral("R717"),  QStringLiteral("R134a"), QStringLiteral("R22"),
            QStringLiteral("R404A"), QStringLiteral("R407C"), QStringLiteral("R410A"),
            QStringLiteral("R507"),  QStringLiteral("R448A"), QStringLiteral("R449A"),
            QStringLiteral("R513A"), QStringLiteral("R12"),   QStringLiteral("R502")};
}

QStringList RefrigerantList(const IniFile& settings) {
    const QString section = QStringLiteral("Refrigerants");
    const QStringList keys = settings.readSection(section);
    if (keys.size() <= 2)
        return BuiltInRefrigerants();
    QStringList list;
    for (const QString& key : keys)
        list << settings.readString(section, key);
    return list;
}

int DefaultRefrigerantIndex(const QStringList& refrigerants) {
    return std::min(2, static_cast<int>(refrigerants.size()) - 1);
}
