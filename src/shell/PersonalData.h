#pragma once

#include "platform/IniFile.h"

#include <QString>
#include <QStringList>

// The user's sender data of [PersData]: used in inquiries, tenders and printouts.
struct PersonalData {
    QString name;
    QString company;
    QStringList postLines;     // keys whose name contains "POST", in file order
    QStringList deliveryLines; // keys whose name contains "DELIVERY", in file order
    QString phone;
    QString fax;
    QString email;

    // Which part of the section a window edits: the options dialog shows the delivery address,
    // the message window does not and must leave it as it is.
    enum class Scope { WithDelivery, WithoutDelivery };

    static PersonalData read(const IniFile& settings);

    // Adds the rewrite of the section to `changes`: Name, Company, Post1.., the delivery
    // address (Delivery1.. from this object, or the stored keys unchanged), Phone, Fax, EMail,
    // then every other key the section holds in `current`, unchanged. Keys of the edited
    // address that are no longer needed disappear.
    void addTo(IniFile::Changes& changes, const IniFile& current, Scope scope) const;
    // Rewrites the section in one replacement of the file. Returns false when the file could
    // not be written; it is then unchanged (settings.errorString() says why).
    bool write(IniFile& settings, Scope scope = Scope::WithDelivery) const;

    // The lines of an address memo: a final line break starts no further line.
    static QStringList addressLines(const QString& memoText);
};
