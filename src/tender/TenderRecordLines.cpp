#include "tender/TenderRecordLines.h"

#include "productdata/CondensingUnitFile.h"
#include "tender/TenderItemLines.h"
#include "tender/TenderText.h"
#include "texts/Texts.h"

namespace TenderRecordLines {

QString heading(Language language, int number) {
    return RemoveChars(language.text(number), QStringLiteral("&:")) + QLatin1Char(':');
}

namespace {

void section(TenderText& text, Language language, int number) {
    text.AddLine();
    text.AddHeading(heading(language, number), TenderText::Style::BoldItalic);
}

void lubricant(TenderText& text, TenderItemLines& items, const CompressorRecord& r,
               Language language) {
    const TextItem& oil = r.OilTypeItem;
    if (oil.Text.isEmpty())
        return;
    section(text, language, 319);
    items.text(oil);
    QStringList details;
    for (const TextItem* detail : {&r.OilDetail1, &r.OilDetail2, &r.OilDetail3})
        if (detail->Present)
            details << detail->Text;
    if (!details.isEmpty())
        text.AddLine({QString(), QString(),
                      items.comment(oil.CommentIndex, oil.Text) + QStringLiteral("  (") +
                          details.join(QLatin1Char(' ')) + QLatin1Char(')')});
    items.textOnly(r.OilRemark);
}

} // namespace

void compressor(TenderText& text, TenderItemLines& items, const CompressorRecord& r,
                const QString& supply, Language language) {
    section(text, language, 317);
    for (int i = 0; i < 3; ++i)
        items.textValue(r.LegendGroupA[i].ValueItem);
    items.parameter(r.MassItem, 4);
    items.integer(r.MechanicalCountItem);
    items.parameter(r.LengthItem1, 4);
    items.parameter(r.LengthItem2, 4);
    items.parameter(r.SweptVolumeItem, 4);
    items.parameter(r.MechanicalItem4, 2);
    items.parameter(r.Displacement50Item, 4);
    items.parameter(r.Displacement60Item, 4);
    items.text(r.MechanicalTextItem);
    items.parameter(r.PressureItem1, 3);
    items.parameter(r.PressureItem2, 3);
    items.quad(r.ConnectionEntries[0]);
    items.quad(r.ConnectionEntries[1]);
    items.parameter(r.VolumeItem, 4);

    section(text, language, 318);
    items.line(heading(language, 112), supply);
    items.text(r.ElectricalTextItem);
    items.parameter(r.ElectricalItem1, 4);
    items.parameter(r.ElectricalItem2, 4);
    items.coolingType(r.CoolingTypeItem);
    items.parameter(r.Components[1].Parameter2100, 4);
    items.parameter(r.ElectricalItem3, 3);
    items.parameter(r.ElectricalItem4, 3);
    items.parameter(r.ElectricalItem5, 4);
    items.parameter(r.ElectricalItem6, 4);
    items.parameter(r.ElectricalItem7, 4);

    lubricant(text, items, r, language);
}

void condensingUnit(TenderText& text, TenderItemLines& items, const TVC1& bundle,
                    const QString& supply, Language language) {
    const CondensingUnitRecord& u = bundle.Unit;
    section(text, language, 317);
    for (int i = 0; i < 3; ++i)
        items.textValue(u.UnitLegendA[i].ValueItem);
    items.parameter(u.UnitMassItem, 4);
    items.text(u.UnitMechanicalText);
    items.parameter(u.UnitPressureItem1, 4);
    items.parameter(u.UnitPressureItem2, 4);
    items.quad(u.UnitConnections[0]);
    items.quad(u.UnitConnections[1]);

    section(text, language, 286);
    items.integer(u.CompressorCountItem);
    const QString type = heading(language, 285);
    items.line(type, u.CompressorType);
    items.line(heading(language, 112), supply);
    if (!bundle.Compressor.ModelName.isEmpty()) {
        items.parameter(bundle.Compressor.ElectricalItem1, 4);
        items.parameter(bundle.Compressor.ElectricalItem4, 3);
    }

    section(text, language, 287);
    if (u.CoolingMedium != 0) {
        items.line(type, u.WaterCondenserType.Text);
        items.parameter(u.WaterFlowItem, 3);
    } else {
        items.line(type, u.AirCondenserType.Text);
        items.parameter(u.AirFlowItem, 4);
        text.AddLine({QString(), heading(language, 289)});
        items.setLabelPrefix(QStringLiteral("  "));
        items.integer(u.FanBlock.Count1304);
        items.parameter(u.FanBlock.Parameter2100, 4);
        items.parameter(u.FanBlock.Parameter2428, 3);
        items.commentParameter(u.FanBlock.Parameter2756, 4);
        items.setLabelPrefix(QString());
    }

    section(text, language, 288);
    items.text(u.ReceiverItem);
    items.parameter(u.ReceiverVolumeItem, 3);
    items.parameter(u.ReceiverMassItem, 3);
}

} // namespace TenderRecordLines
