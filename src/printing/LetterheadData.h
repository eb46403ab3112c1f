#pragma once

#include "printing/PrintGraphic.h"
#include "texts/Language.h"

#include <QDate>
#include <QLocale>
#include <QString>

// The maker's letterhead ([Internet] of the settings: name, two address lines, phone, fax).
struct MakerLetterhead {
    QString name;
    QString address1;
    QString address2;
    QString phone;
    QString fax;
};

// The sender lines the print dialog asks for.
struct PrintHeaderData {
    QString name;
    QString company;
    QString comment;
};

// Everything the document layout prints besides the body: the same for every section of a
// printout.
struct LetterheadData {
    Language language;
    MakerLetterhead maker;
    PrintHeaderData sender;
    PrintGraphic logo;
    QString programVersion;
    // The printed date; an invalid date prints today's.
    QDate date;
    // Formats the date (short format).
    QLocale locale = QLocale::system();
};
