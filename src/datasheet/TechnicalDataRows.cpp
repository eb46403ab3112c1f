// The technical data page: the operating point of the selection, then the mechanical,
// electrical and lubricant data of the record.
#include "datasheet/DataSheetTexts.h"
#include "datasheet/ItemTexts.h"
#include "selection/SelectionPrintout.h"
#include "texts/Texts.h"

namespace {

QString plain(Language l, int text) {
    return RemoveChars(l.text(text), QStringLiteral("&:"));
}

// Heading rows of a group: the text without "&" and ":", then ":".
QString heading(Language l, int text) {
    return plain(l, text) + QLatin1Char(':');
}

// The operating point: refrigerant, the design conditions and the result of the selection.
void operatingPoint(const DataSheetRequest& r, ItemRows& rows, Language l) {
    const SelectionSnapshot& s = r.Selection;
    rows.add(heading(l, 316));
    rows.add(rows.indent() + plain(l, 111), r.RefrigerantName);
    QList<int> shown{ShownInput::Evaporating, ShownInput::Suction, ShownInput::UsefulSuperheat,
                     ShownInput::Condensing};
    if (r.traits().HasLiquidInput)
        shown << ShownInput::Liquid;
    for (const int index : shown) {
        if (index >= s.Shown.size())
            continue;
        const SnapshotInput& input = s.Shown[index];
        const QString unit = input.Unit.isEmpty() ? QString() : " [" + input.Unit + "]";
        rows.add(rows.indent() + RemoveChars(input.Caption, QStringLiteral("&:")) + unit,
                 input.Text);
    }
    for (int row = 1; row < s.RowLabels.size(); ++row)
        rows.add(rows.indent() + s.RowLabels[row], s.Selected.text(row));
}

void compoundSet(const SelectionSnapshot& s, ItemRows& rows, Language l) {
    if (!s.CompoundShown)
        return;
    rows.addEmpty();
    rows.add(heading(l, 503));
    rows.add(rows.indent() + plain(l, 504) + " (" + s.CompoundModel + "):",
             QString::number(s.CompoundCount));
    for (int i = 0; i < s.CompoundCaptions.size(); ++i)
        rows.add(rows.indent() + RemoveChars(s.CompoundCaptions[i], QStringLiteral("&:")),
                 RemoveChars(s.CompoundValues.value(i), QStringLiteral("&:")));
}

void compressorData(const DataSheetRequest& r, ItemRows& rows, Language l) {
    const CompressorRecord& c = r.Compressor;
    rows.addEmpty();
    rows.add(heading(l, 317));
    for (int i = 0; i < 3; ++i)
        rows.textValue(c.LegendGroupA[static_cast<size_t>(i)].ValueItem);
    rows.parameter(c.MassItem, 4);
    rows.integer(c.MechanicalCountItem);
    rows.parameter(c.LengthItem1, 4);
    rows.parameter(c.LengthItem2, 4);
    rows.parameter(c.SweptVolumeItem, 4);
    rows.parameter(c.MechanicalItem4, 2);
    rows.parameter(c.Displacement50Item, 4);
    rows.parameter(c.Displacement60Item, 4);
    rows.text(c.MechanicalTextItem);
    rows.parameter(c.PressureItem1, 3);
    rows.parameter(c.PressureItem2, 3);
    rows.quad(c.ConnectionEntries[0]);
    rows.quad(c.ConnectionEntries[1]);
    rows.parameter(c.VolumeItem, 4);

    rows.addEmpty();
    rows.add(heading(l, 318));
    rows.add(rows.indent() + plain(l, 112), r.SupplyText);
    rows.text(c.ElectricalTextItem);
    rows.parameter(c.ElectricalItem1, 4);
    rows.parameter(c.ElectricalItem2, 4);
    rows.coolingType(c.CoolingTypeItem);
    rows.parameter(c.Components[1].Parameter2100, 4);
    rows.parameter(c.ElectricalItem3, 3);
    rows.parameter(c.ElectricalItem4, 3);
    rows.parameter(c.ElectricalItem5, 4);
    rows.parameter(c.ElectricalItem6, 4);
    rows.parameter(c.ElectricalItem7, 4);

    // The lubricant, with its details in brackets; nothing without a lubricant text.
    if (c.OilTypeItem.Text.isEmpty())
        return;
    rows.addEmpty();
    rows.add(heading(l, 319));
    const qsizetype before = rows.rows().size();
    rows.text(c.OilTypeItem);
    QString details = c.OilDetail1.Present ? c.OilDetail1.Text : QString();
    for (const TextItem* d : {&c.OilDetail2, &c.OilDetail3}) {
        if (d->Present)
            details += QLatin1Char(' ') + d->Text;
    }
    if (!details.trimmed().isEmpty() && rows.rows().size() > before)
        rows.appendToLastValue(QStringLiteral("  (") + details.trimmed() + QLatin1Char(')'));
    rows.textOnly(c.OilRemark);
}

void unitData(const DataSheetRequest& r, ItemRows& rows, Language l) {
    const CondensingUnitRecord& u = r.Unit->Unit;
    const CompressorRecord& c = r.Unit->Compressor;
    rows.addEmpty();
    rows.add(heading(l, 317));
    for (int i = 0; i < 3; ++i)
        rows.textValue(u.UnitLegendA[static_cast<size_t>(i)].ValueItem);
    rows.parameter(u.UnitMassItem, 4);
    rows.text(u.UnitMechanicalText);
    rows.parameter(u.UnitPressureItem1, 4);
    rows.parameter(u.UnitPressureItem2, 4);
    rows.quad(u.UnitConnections[0]);
    rows.quad(u.UnitConnections[1]);

    const QString type = rows.indent() + heading(l, 285);
    rows.addEmpty();
    rows.add(heading(l, 286));
    rows.integer(u.CompressorCountItem);
    rows.add(type, u.CompressorType);
    rows.add(rows.indent() + plain(l, 112), r.SupplyText);
    rows.parameter(c.ElectricalItem1, 4);
    rows.parameter(c.ElectricalItem4, 3);

    rows.addEmpty();
    rows.add(heading(l, 287));
    if (u.CoolingMedium != 0) {
        rows.add(type, u.WaterCondenserType.Text);
        rows.parameter(u.WaterFlowItem, 3);
    } else {
        rows.add(type, u.AirCondenserType.Text);
        rows.parameter(u.AirFlowItem, 4);
        rows.add(rows.indent() + heading(l, 289));
        rows.setIndent(6);
        rows.integer(u.FanBlock.Count1304);
        rows.parameter(u.FanBlock.Parameter2100, 4);
        rows.parameter(u.FanBlock.Parameter2428, 3);
        rows.commentParameter(u.FanBlock.Parameter2756, 4);
        rows.setIndent(4);
    }

    rows.addEmpty();
    rows.add(heading(l, 288));
    rows.text(u.ReceiverItem);
    rows.parameter(u.ReceiverVolumeItem, 3);
    rows.parameter(u.ReceiverMassItem, 3);
}

} // namespace

QList<QStringList> TechnicalDataRows(const DataSheetRequest& r, const ItemTexts& texts) {
    const Language l = texts.language();
    ItemRows rows(texts);
    operatingPoint(r, rows, l);
    if (r.traits().IsUnit) {
        if (r.Unit)
            unitData(r, rows, l);
        return rows.rows();
    }
    if (r.Kind == ProductFamily::SeparatingHood) {
        compoundSet(r.Selection, rows, l);
        for (const QString& line : r.Selection.MessageLines) {
            if (!line.trimmed().isEmpty())
                rows.add(rows.indent() + line);
        }
    }
    compressorData(r, rows, l);
    return rows.rows();
}
