#pragma once

#include <QString>
#include <QStringList>

class IniFile;

// The user's sender data of [PersData]: used in inquiries, tenders and printouts.
struct PersonalData {
    QString name;
    QString company;
    QStringList postLines;     // keys whose name contains "POST", in file order
    QStringList deliveryLines; // keys whose name contains "DELIVERY", in file order
    QString phone;
    QString fax;
    QString email;

    static PersonalData read(const IniFile& settings);
    // Replaces the whole section: Name, Company, Post1.., Delivery1.., Phone, Fax, EMail.
    // Returns false when the file could not be written.
    bool write(IniFile& settings) const;
};
