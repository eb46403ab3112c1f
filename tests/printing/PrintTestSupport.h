#pragma once

#include "RecordingDevice.h"
#include "printing/LetterheadData.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

// An A4 page whose unprintable border is `border` mm on every side.
inline QPageLayout A4WithBorder(double border) {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(border, border, border, border), QPageLayout::Millimeter);
}

// A letterhead with every line filled; long enough to show whether anything overlaps.
inline LetterheadData SampleLetterhead(Language language) {
    LetterheadData data;
    data.language = language;
    data.maker = {QStringLiteral("KRYONVEL Kältetechnik GmbH"),
                  QStringLiteral("Industriestraße 12"), QStringLiteral("D-12345 Musterstadt"),
                  QStringLiteral("+49 (0)123 4567-0"), QStringLiteral("+49 (0)123 4567-99")};
    data.sender = {QStringLiteral("Erika Mustermann"), QStringLiteral("Planungsbüro Kälte & Klima"),
                   QStringLiteral("Projekt Kühlhaus 7")};
    QImage logo(360, 96, QImage::Format_RGB32);
    logo.fill(QColor(0, 115, 198));
    data.logo = PrintGraphic::fromImage(logo);
    data.programVersion = QStringLiteral("1.1.0");
    data.date = QDate(2024, 5, 17);
    data.locale = QLocale(QLocale::German, QLocale::Germany);
    return data;
}

// Millimetres compared within a tolerance.
inline constexpr double kMmTolerance = 0.05;
