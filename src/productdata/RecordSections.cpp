/*
 * Lays out a compressor or a condensing unit as headed sections for a document. RecordSections()
 * creates the line builder, chooses the layout by what the source holds, and returns the finished
 * sections. The layouts fix the order, the headings and the number of digits, while the
 * RecordLines rules mostly decide whether an item yields a line. Moving a call moves its line in
 * the document.
 */
#include "productdata/RecordSections.h"

#include "productdata/CondensingUnitFile.h"
#include "productdata/RecordItemTexts.h"
#include "texts/Texts.h"

#include <span>

// Existing colons are removed before one is added, so a text that already ends in a colon does not
// get two: "T&ype:" becomes "Type:".
QString RecordHeading(Language language, int number) {
    return RemoveChars(language.text(number), QStringLiteral("&:")) + QLatin1Char(':');
}

namespace {

void lubricant(RecordLines& lines, const CompressorRecord& c, const RecordSource& source,
               Language l) {
    // Nothing without a lubricant text, whatever else the record holds about it.
    if (c.OilTypeItem.Text.isEmpty())
        return;
    lines.section(RecordHeading(l, 319));
    // text() adds no line for an item that is not present. Comparing with this count later shows
    // whether there is a lubricant line to extend.
    const qsizetype before = lines.sections().last().Lines.size();
    lines.text(c.OilTypeItem);
    if (source.TenderForm) {
        // The lubricant once more, with every present detail in brackets behind it.
        QStringList details;
        // Pointers avoid copying the items. With the first and third detail present as "A" and
        // "C", the brackets hold "(A C)".
        for (const TextItem* d : {&c.OilDetail1, &c.OilDetail2, &c.OilDetail3})
            if (d->Present)
                details << d->Text;
        // Without details this line would merely repeat the one above, so it is left out.
        if (!details.isEmpty())
            lines.add(QString(),
                      lines.texts().comment(c.OilTypeItem.CommentIndex, c.OilTypeItem.Text) +
                          QStringLiteral("  (") + details.join(QLatin1Char(' ')) +
                          QLatin1Char(')'));
    } else {
        // The details in brackets behind the lubricant.
        QString details = c.OilDetail1.Present ? c.OilDetail1.Text : QString();
        // Each of these brings a leading blank, even when the first detail is absent; trimmed()
        // below removes it.
        for (const TextItem* d : {&c.OilDetail2, &c.OilDetail3}) {
            if (d->Present)
                details += QLatin1Char(' ') + d->Text;
        }
        if (!details.trimmed().isEmpty() && lines.sections().last().Lines.size() > before)
            lines.appendToLastValue(QStringLiteral("  (") + details.trimmed() + QLatin1Char(')'));
    }
    // Added in both forms, but only after the lubricant text check at the top has passed.
    lines.textOnly(c.OilRemark);
}

void compressor(RecordLines& lines, const CompressorRecord& c, const RecordSource& source,
                Language l) {
    lines.section(RecordHeading(l, 317));
    // The value items carry their own labels, so the entries' name items are not needed. first(3)
    // requires the group to hold at least three entries.
    for (const PairEntry& e : std::span(c.LegendGroupA).first(3))
        lines.textValue(e.ValueItem);
    lines.parameter(c.MassItem, 4);
    lines.integer(c.MechanicalCountItem);
    lines.parameter(c.LengthItem1, 4);
    lines.parameter(c.LengthItem2, 4);
    lines.parameter(c.SweptVolumeItem, 4);
    lines.parameter(c.MechanicalItem4, 2);
    lines.parameter(c.Displacement50Item, 4);
    lines.parameter(c.Displacement60Item, 4);
    lines.text(c.MechanicalTextItem);
    lines.parameter(c.PressureItem1, 3);
    lines.parameter(c.PressureItem2, 3);
    lines.quad(c.ConnectionEntries[0]);
    lines.quad(c.ConnectionEntries[1]);
    lines.parameter(c.VolumeItem, 4);

    lines.section(RecordHeading(l, 318));
    // The supply comes from the source, not the record, and add() checks no Present flag, so this
    // line appears even with an empty value.
    lines.add(source.SupplyCaption, source.Supply);
    lines.text(c.ElectricalTextItem);
    lines.parameter(c.ElectricalItem1, 4);
    lines.parameter(c.ElectricalItem2, 4);
    lines.coolingType(c.CoolingTypeItem);
    // Only this one value of the component is wanted here, so it is taken directly; block() would
    // add the introduction and the other details.
    lines.parameter(c.Components[1].Parameter2100, 4);
    lines.parameter(c.ElectricalItem3, 3);
    lines.parameter(c.ElectricalItem4, 3);
    lines.parameter(c.ElectricalItem5, 4);
    lines.parameter(c.ElectricalItem6, 4);
    lines.parameter(c.ElectricalItem7, 4);

    // Comes last because it opens a section of its own, or none at all; lines added after it would
    // land under whichever heading is then the last.
    lubricant(lines, c, source, l);
}

void condensingUnit(RecordLines& lines, const TVC1& bundle, const RecordSource& source,
                    Language l) {
    const CondensingUnitRecord& u = bundle.Unit;
    const CompressorRecord& c = bundle.Compressor;
    lines.section(RecordHeading(l, 317));
    for (const PairEntry& e : std::span(u.UnitLegendA).first(3))
        lines.textValue(e.ValueItem);
    lines.parameter(u.UnitMassItem, 4);
    lines.text(u.UnitMechanicalText);
    lines.parameter(u.UnitPressureItem1, 4);
    lines.parameter(u.UnitPressureItem2, 4);
    lines.quad(u.UnitConnections[0]);
    lines.quad(u.UnitConnections[1]);

    // Built once, as the compressor and both kinds of condenser use the same label for their type.
    const QString type = RecordHeading(l, 285);
    lines.section(RecordHeading(l, 286));
    lines.integer(u.CompressorCountItem);
    lines.add(type, u.CompressorType);
    lines.add(source.SupplyCaption, source.Supply);
    // The compressor's data only where the unit has its compressor record.
    if (!c.ModelName.isEmpty()) {
        lines.parameter(c.ElectricalItem1, 4);
        lines.parameter(c.ElectricalItem4, 3);
    }

    lines.section(RecordHeading(l, 287));
    // Zero selects the air-cooled layout with its fans; any other value selects the water-cooled
    // one, which has no fan lines.
    if (u.CoolingMedium != 0) {
        lines.add(type, u.WaterCondenserType.Text);
        lines.parameter(u.WaterFlowItem, 3);
    } else {
        lines.add(type, u.AirCondenserType.Text);
        lines.parameter(u.AirFlowItem, 4);
        // The caption stands at four blanks and the fan lines at six, which marks them as
        // belonging to it.
        lines.caption(RecordHeading(l, 289));
        lines.setIndent(6);
        // The fan values are added singly because block() would set them in by eight blanks and
        // include the block's texts.
        lines.integer(u.FanBlock.Count1304);
        lines.parameter(u.FanBlock.Parameter2100, 4);
        lines.parameter(u.FanBlock.Parameter2428, 3);
        lines.commentParameter(u.FanBlock.Parameter2756, 4);
        // Back to the builder's initial indent; otherwise the receiver lines would be set in like
        // fan lines.
        lines.setIndent(4);
    }

    lines.section(RecordHeading(l, 288));
    lines.text(u.ReceiverItem);
    lines.parameter(u.ReceiverVolumeItem, 3);
    lines.parameter(u.ReceiverMassItem, 3);
}

} // namespace

QList<RecordSection> RecordSections(const RecordSource& source, const RecordItemTexts& texts) {
    RecordLines lines(texts);
    // Must come before the layouts, since textOnly() reads this setting at the moment it adds a
    // line.
    lines.setValueOnlyFallsBackToName(source.TenderForm);
    // A unit takes precedence if the source holds both; with neither, the result is an empty list.
    if (source.Unit)
        condensingUnit(lines, *source.Unit, source, texts.language());
    else if (source.Compressor)
        compressor(lines, *source.Compressor, source, texts.language());
    // The first section is the one without a heading the builder starts with.
    return lines.sections().mid(1);
}
