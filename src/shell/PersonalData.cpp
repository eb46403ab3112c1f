#include "shell/PersonalData.h"

namespace {

const QString Section = QStringLiteral("PersData");

bool isPostKey(const QString& key) {
    return key.toUpper().contains(QLatin1String("POST"));
}

bool isDeliveryKey(const QString& key) {
    return key.toUpper().contains(QLatin1String("DELIVERY"));
}

bool isSingleField(const QString& key) {
    for (const char* name : {"Name", "Company", "Phone", "Fax", "EMail"}) {
        if (key.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

PersonalData PersonalData::read(const IniFile& settings) {
    PersonalData data;
    data.name = settings.readString(Section, QStringLiteral("Name"));
    data.company = settings.readString(Section, QStringLiteral("Company"));
    data.phone = settings.readString(Section, QStringLiteral("Phone"));
    data.fax = settings.readString(Section, QStringLiteral("Fax"));
    data.email = settings.readString(Section, QStringLiteral("EMail"));
    for (const QString& key : settings.readSection(Section)) {
        if (isPostKey(key))
            data.postLines.append(settings.readString(Section, key));
        if (isDeliveryKey(key))
            data.deliveryLines.append(settings.readString(Section, key));
    }
    return data;
}

void PersonalData::addTo(IniFile::Changes& changes, const IniFile& current, Scope scope) const {
    const bool withDelivery = scope == Scope::WithDelivery;
    QList<IniFile::Entry> keptDelivery;
    QList<IniFile::Entry> keptOther;
    for (const IniFile::Entry& e : current.readSectionEntries(Section)) {
        if (e.key.isEmpty() || isSingleField(e.key) || isPostKey(e.key))
            continue;
        if (isDeliveryKey(e.key)) {
            if (!withDelivery)
                keptDelivery.append(e);
            continue;
        }
        keptOther.append(e);
    }

    QList<IniFile::Entry> entries;
    entries.append({QStringLiteral("Name"), name});
    entries.append({QStringLiteral("Company"), company});
    for (int i = 0; i < postLines.size(); ++i)
        entries.append({QStringLiteral("Post%1").arg(i + 1), postLines[i]});
    if (withDelivery) {
        for (int i = 0; i < deliveryLines.size(); ++i)
            entries.append({QStringLiteral("Delivery%1").arg(i + 1), deliveryLines[i]});
    } else {
        entries.append(keptDelivery);
    }
    entries.append({QStringLiteral("Phone"), phone});
    entries.append({QStringLiteral("Fax"), fax});
    entries.append({QStringLiteral("EMail"), email});
    entries.append(keptOther);
    changes.replaceSection(Section, entries);
}

bool PersonalData::write(IniFile& settings, Scope scope) const {
    settings.reload();
    IniFile::Changes changes;
    addTo(changes, settings, scope);
    return settings.apply(changes);
}

QStringList PersonalData::addressLines(const QString& memoText) {
    if (memoText.isEmpty())
        return {};
    QStringList lines = memoText.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}
