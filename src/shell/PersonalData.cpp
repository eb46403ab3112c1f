#include "shell/PersonalData.h"

#include "platform/IniFile.h"

namespace {
const QString Section = QStringLiteral("PersData");
}

PersonalData PersonalData::read(const IniFile& settings) {
    PersonalData data;
    data.name = settings.readString(Section, QStringLiteral("Name"));
    data.company = settings.readString(Section, QStringLiteral("Company"));
    data.phone = settings.readString(Section, QStringLiteral("Phone"));
    data.fax = settings.readString(Section, QStringLiteral("Fax"));
    data.email = settings.readString(Section, QStringLiteral("EMail"));
    for (const QString& key : settings.readSection(Section)) {
        const QString upper = key.toUpper();
        if (upper.contains(QLatin1String("POST")))
            data.postLines.append(settings.readString(Section, key));
        if (upper.contains(QLatin1String("DELIVERY")))
            data.deliveryLines.append(settings.readString(Section, key));
    }
    return data;
}

bool PersonalData::write(IniFile& settings) const {
    bool ok = settings.eraseSection(Section);
    ok = settings.writeString(Section, QStringLiteral("Name"), name) && ok;
    ok = settings.writeString(Section, QStringLiteral("Company"), company) && ok;
    for (int i = 0; i < postLines.size(); ++i)
        ok = settings.writeString(Section, QStringLiteral("Post%1").arg(i + 1), postLines[i]) && ok;
    for (int i = 0; i < deliveryLines.size(); ++i)
        ok = settings.writeString(Section, QStringLiteral("Delivery%1").arg(i + 1),
                                  deliveryLines[i]) &&
             ok;
    ok = settings.writeString(Section, QStringLiteral("Phone"), phone) && ok;
    ok = settings.writeString(Section, QStringLiteral("Fax"), fax) && ok;
    ok = settings.writeString(Section, QStringLiteral("EMail"), email) && ok;
    return ok;
}
