#include "datasheet/DataSheetDocument.h"

#include "datasheet/DataSheetTexts.h"
#include "datasheet/PerformancePage.h"
#include "texts/Texts.h"

QString DataSheetDocument::documentName() const {
    QString name = ProductCaption;
    if (!ProductName.trimmed().isEmpty())
        name += QLatin1Char(' ') + ProductName.trimmed();
    return name.trimmed();
}

DataSheetDocument MakeDataSheetDocument(const PerformancePage& page, const DataSheetTexts& texts,
                                        const ProductPicture& limits,
                                        const ProductPicture& sketch) {
    const DataSheetRequest& r = page.request();
    const Language l = page.language();
    const auto plain = [l](int text) { return RemoveChars(l.text(text), QStringLiteral("&:")); };
    const auto cleaned = [](const QString& s) { return RemoveChars(s, QStringLiteral("&:")); };
    const auto withUnit = [](const QString& text, const QString& unit) {
        return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
    };
    DataSheetDocument d;
    d.Lang = l;
    d.Kind = r.Kind;
    d.ProductCaption = plain(r.traits().ProductText);
    d.ProductName = r.ProductName;
    d.RefrigerantCaption = plain(TextId::Refrigerant);
    d.Refrigerant = r.RefrigerantName;
    d.SupplyCaption = plain(TextId::ElectricalSupply);
    d.Supply = r.SupplyText;
    for (int i = 0; i < 6; ++i)
        d.PageCaptions[static_cast<std::size_t>(i)] = plain(TextId::PerformanceData + i);

    d.Grid = page.grid();
    d.RowsPerBlock = page.rowsPerBlock();
    d.TableFilled = page.tableFilled();
    const PerformanceView& v = page.view();
    const PerformanceInputs& in = page.inputs();
    d.Suction = {cleaned(v.SuctionCaption), withUnit(in.Suction, v.SuctionUnit)};
    d.EvapSuperheat = {cleaned(v.EvapSuperheatCaption),
                       withUnit(in.EvapSuperheat, v.EvapSuperheatUnit)};
    if (v.LiquidShown)
        d.Liquid = {cleaned(v.LiquidCaption), withUnit(in.Liquid, v.LiquidUnit)};
    d.Frequency = {cleaned(v.FrequencyCaption), withUnit(in.Frequency, v.FrequencyUnit)};
    d.Curves = MakePerformanceCurves(page);

    d.DesignLines = r.DesignLines;
    d.LimitsPicture = limits;
    d.Envelope = MakeEnvelopeDiagram(page);
    d.Sketch = sketch;
    d.LegendCaption = plain(TextId::Legend);
    d.LegendLines = texts.Legend;
    d.TechnicalData = texts.TechnicalData;
    d.Accessories = texts.Accessories;
    d.Notes = texts.Notes;
    return d;
}
