#include "units/TUserParams.h"

TUserParams::TUserParams(const QString& fileName, MessageService* messages)
    : TUniMes4(fileName, messages) {
    addParams();
}

TUserParams::TUserParams(const UnitsFileContent& content, MessageService* messages)
    : TUniMes4(content, messages) {
    addParams();
}

void TUserParams::addParams() {
    // Initial German names; the main window replaces them with the texts of the language.
    AddParam(QStringLiteral("Dummy"), QString(), 0, 0);
    AddParam(QStringLiteral("Leistungsaufnahme"), QStringLiteral("P"), 12, 0);
    AddParam(QStringLiteral("Kälteleistung"), QStringLiteral("Qo"), 12, 0);
    AddParam(QStringLiteral("Massestrom"), QStringLiteral("qm"), 11, 0);
    AddParam(QStringLiteral("Förderstrom"), QStringLiteral("Vsw"), 16, 0);
    AddParam(QStringLiteral("Hubvolumen"), QStringLiteral("VH"), 15, 0);
    AddParam(QStringLiteral("Temperatur"), QStringLiteral("t"), 1, 1);
    AddParam(QStringLiteral("Temperaturdifferenz"), QStringLiteral("Dt"), 2, 0);
    AddParam(QStringLiteral("Druck"), QStringLiteral("p"), 13, 0);
    AddParam(QStringLiteral("Drehzahl"), QStringLiteral("n"), 5, 0);
    AddParam(QStringLiteral("Netzfrequenz"), QStringLiteral("f"), 8, 0);
    AddParam(QStringLiteral("Stromaufnahme"), QStringLiteral("I"), 4, 0);
    AddParam(QStringLiteral("Masse"), QStringLiteral("m"), 10, 0);
    AddParam(QStringLiteral("Volumen"), QStringLiteral("V"), 15, 0);
    AddParam(QStringLiteral("Länge"), QStringLiteral("L"), 9, 0);
}
