#pragma once

#include "../support/ShownNumber.h"
#include "selection/FamilyTraitsOf.h"
#include "selection/SelectionEngine.h"
#include "selection/SelectionSnapshot.h"
#include "texts/Language.h"
#include "texts/Texts.h"

#include <QString>
#include <QStringList>

#include <cmath>

namespace kvtest {

// Selections as a window would show them, written by hand: every product family, every
// language, SI or imperial units. Texts come from the text table, numbers are typical of the
// catalogue.
struct SnapshotUnits {
    QString temperature, difference, capacity, power, massFlow, frequency;
    static SnapshotUnits si() { return {"°C", "K", "kW", "kW", "kg/h", "Hz"}; }
    static SnapshotUnits imperial() { return {"°F", "°R", "Btu/h", "hp", "lb/h", "Hz"}; }
};

inline QString plainText(Language l, int number) {
    return RemoveChars(l.text(number), QStringLiteral("&:"));
}

// One model column from its texts (row 0 the model name).
inline SnapshotColumn sampleColumn(int column, const QStringList& texts, QChar separator) {
    SnapshotColumn c;
    c.Column = column;
    c.Model = texts.value(0);
    c.Texts = texts;
    for (qsizetype i = 0; i < texts.size(); ++i)
        c.Values << (i > 0 ? shownNumber(texts[i], separator) : NAN);
    return c;
}

inline SelectionSnapshot sampleSnapshot(ProductFamily family, Language l, bool imperial = false) {
    const SnapshotUnits u = imperial ? SnapshotUnits::imperial() : SnapshotUnits::si();
    const bool unit = family == ProductFamily::CondensingUnit;
    const bool screw = family == ProductFamily::Screw;
    SelectionSnapshot s;
    s.Family = family;
    s.Traits = traitsOf(family);
    s.ProductText = plainText(l, s.Traits.ProductText);
    s.Lang = l;
    s.Separator = l.index() == 2 ? QLatin1Char('.') : QLatin1Char(',');
    const auto num = [&s](QString text) { return text.replace(QLatin1Char('.'), s.Separator); };

    SelectionInputs& in = s.Inputs;
    in.Refrigerant = QStringLiteral("R404A");
    in.SelectionMode = 0;
    in.RequiredCapacity = imperial ? (screw ? "357000" : "36000") : (screw ? "100" : "10");
    in.EvaporatingTemperature = imperial ? "14" : "-10";
    in.Suction = imperial ? "68" : "20";
    in.UsefulSuperheat = "7";
    in.CondensingTemperature = imperial ? "104" : (unit ? "32" : "40");
    in.Liquid = "0";
    s.Refrigerant = in.Refrigerant;
    s.SelectionModeText = plainText(l, 150);
    s.SupplyText =
        screw ? QStringLiteral("380-420V /3/ 50Hz") : QStringLiteral("50Hz (alle Typen)");
    s.ModelSupplyText = screw ? QString() : QStringLiteral("Y: 400/690V 50 Hz");
    s.Shown = {{plainText(l, 111), in.Refrigerant, {}},
               {plainText(l, 150), in.RequiredCapacity, u.capacity},
               {plainText(l, 112), s.SupplyText, {}},
               {plainText(l, 113), "50", u.frequency},
               {plainText(l, 114), in.EvaporatingTemperature, u.temperature},
               {plainText(l, 152), in.Suction, u.temperature},
               {plainText(l, 115), in.UsefulSuperheat, u.difference},
               {plainText(l, 116), "23", "%"},
               {plainText(l, unit ? 121 : 117), in.CondensingTemperature, u.temperature}};
    if (!unit)
        s.Shown.append({plainText(l, 155), in.Liquid, u.difference});

    const auto label = [&](int number, const QString& unitText) {
        return StripAmpersands(l.text(number)) + QStringLiteral(" [") + unitText +
               QStringLiteral("]");
    };
    if (unit) {
        s.Rows = {ResultRow::Model,      ResultRow::Capacity,  ResultRow::EvaporatorCapacity,
                  ResultRow::PowerInput, ResultRow::Frequency, ResultRow::Current,
                  ResultRow::MassFlow,   ResultRow::COP,       ResultRow::CondensingTemperature};
        s.RowLabels = {StripAmpersands(l.text(TextId::MenuCondensingUnit)),
                       label(TextId::QuantityRefrigeratingCapacity, u.capacity),
                       label(TextId::EvaporatorCapacity, u.capacity),
                       label(TextId::QuantityPowerInput, u.power),
                       plainText(l, 113) + " [" + u.frequency + "]",
                       label(TextId::CurrentInput, "A"),
                       label(TextId::QuantityMassFlow, u.massFlow),
                       label(TextId::Cop, "-"),
                       plainText(l, 117) + " [" + u.temperature + "]"};
        s.Selected = sampleColumn(
            2,
            imperial ? QStringList{"KVC 2-12.4Y", "36240", "33690", num("5.791"), "50", num("8.21"),
                                   num("521.2"), num("2.46"), num("113.5")}
                     : QStringList{"KVC 2-12.4Y", num("10.62"), num("9.874"), num("4.318"), "50",
                                   num("8.21"), num("236.4"), num("2.46"), num("45.3")},
            s.Separator);
    } else {
        s.Rows = {ResultRow::Model,      ResultRow::Capacity,
                  ResultRow::Capacity20, ResultRow::EvaporatorCapacity,
                  ResultRow::PowerInput, ResultRow::CondenserCapacity,
                  ResultRow::Frequency,  ResultRow::Current,
                  ResultRow::MassFlow,   ResultRow::COP};
        s.RowLabels = {StripAmpersands(l.text(TextId::CompressorType)),
                       label(TextId::QuantityRefrigeratingCapacity, u.capacity),
                       StripAmpersands(l.text(TextId::QuantityRefrigeratingCapacity)) + "* [" +
                           u.capacity + "]",
                       label(TextId::EvaporatorCapacity, u.capacity),
                       label(TextId::QuantityPowerInput, u.power),
                       label(TextId::CondenserCapacity, u.capacity),
                       plainText(l, 113) + " [" + u.frequency + "]",
                       label(TextId::CurrentInput, "A"),
                       label(TextId::QuantityMassFlow, u.massFlow),
                       label(TextId::Cop, "-")};
        const QString model = screw ? QStringLiteral("KVS 6-450") : QStringLiteral("KV 4-25.2Y");
        s.Selected =
            sampleColumn(3,
                         imperial ? QStringList{model, screw ? "357240" : "35930", "38210", "33840",
                                                num("5.196"), "49130", "50", num("7.12"),
                                                num("540.4"), num("2.718")}
                                  : QStringList{model, num(screw ? "104.7" : "10.53"), num("11.2"),
                                                num("9.917"), num("3.874"), num("14.08"), "50",
                                                num("7.12"), num("245.1"), num("2.718")},
                         s.Separator);
    }
    s.FirstShown = s.Selected;
    s.Marked = s.Selected;
    s.FirstRowCaption = s.RowLabels.value(0);
    s.ModelIndex = s.Selected.Column - 1;
    s.ShowDeviation = true;
    s.DeviationCaption = plainText(l, 120);
    s.MessageLines = {l.text(TextId::NoteSuctionGas20CWithoutSubcooling), QString(),
                      QStringLiteral("-> ") + l.text(TextId::TemperaturesAreDewPoints)};
    s.NotesShown = true;
    return s;
}

} // namespace kvtest
