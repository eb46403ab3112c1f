// The accessories page: availability of each accessory with its remark and the components
// attached to it.
#include "datasheet/DataSheetTexts.h"
#include "productdata/RecordItemTexts.h"
#include "texts/Texts.h"

#include <tuple>

namespace {

using Form = RecordLines::BlockForm;

// One accessory row: standard, option, or not available.
void accessory(RecordLines& rows, const RecordItemTexts& texts, const IntegerItem& status,
               const TextItem& remark) {
    if (!status.Present)
        return;
    rows.addUnindented();
    QString value = QStringLiteral("-");
    if (status.Value == 1 || status.Value == 2) {
        value = status.Value == 1 ? QStringLiteral("Standard") : QStringLiteral("Option");
        const QString note = texts.commentText(remark);
        if (!note.isEmpty())
            value += QStringLiteral(" (") + note + QLatin1Char(')');
    }
    rows.add(texts.descriptionLabel(status.DescIndex, status.Name), value);
}

// The details of the component of the last accessory row (a sensor, for instance).
void lastComponent(RecordLines& rows, const ComponentBlock& block) {
    if (!block.Present)
        return;
    rows.setIndent(8);
    rows.text(block.Text256);
    rows.integer(block.Count1304);
    rows.commentParameter(block.Parameter2756, 4);
    rows.text(block.Text3084);
    rows.setIndent(4);
}

void compressorAccessories(const CompressorRecord& c, RecordLines& rows,
                           const RecordItemTexts& texts) {
    for (std::size_t k = 0; k < c.AccessoryStatus.size(); ++k) {
        const IntegerItem& status = c.AccessoryStatus[k];
        accessory(rows, texts, status, c.AccessoryRemark[k]);
        if (!status.Present)
            continue;
        if (k == 7)
            rows.block(c.Components[1], Form::Plain);
        else if (k == 9)
            rows.block(c.Components[0], Form::Plain);
        else if (k == 10)
            lastComponent(rows, c.Components[2]);
    }
    for (const ComponentBlock* block : {&c.Components[3], &c.Components[4]}) {
        if (!block->Present)
            continue;
        rows.addUnindented();
        rows.block(*block, Form::Heading);
    }
}

void unitAccessories(const TVC1& bundle, RecordLines& rows, const RecordItemTexts& texts) {
    const CondensingUnitRecord& u = bundle.Unit;
    const Language l = texts.language();
    for (std::size_t k = 0; k < u.UnitAccessoryStatus.size(); ++k) {
        const IntegerItem& status = u.UnitAccessoryStatus[k];
        accessory(rows, texts, status, u.UnitAccessoryRemark[k]);
        if (!status.Present)
            continue;
        if (k == 9)
            rows.block(u.UnitComponent1, Form::Plain);
        else if (k == 10)
            lastComponent(rows, bundle.Compressor.Components[2]);
    }
    const QString plainText = QStringLiteral("&:");
    const auto groupHeading = [&](int text) {
        rows.addUnindented();
        rows.addUnindented();
        rows.add(RemoveChars(l.text(text), plainText));
        rows.setIndent(8);
    };
    for (const auto& [present, type, flow] :
         {std::tuple{u.AirCondenserPresent, &u.AirCondenserType, &u.AirFlowItem},
          std::tuple{u.WaterCondenserPresent, &u.WaterCondenserType, &u.WaterFlowItem}}) {
        if (!present)
            continue;
        groupHeading(TextId::Condenser);
        rows.text(*type);
        rows.parameter(*flow, 4);
        rows.setIndent(4);
    }
    if (u.FanBlock.Present) {
        rows.addUnindented();
        rows.block(u.FanBlock, Form::Titled, RemoveChars(l.text(TextId::Fan), QStringLiteral(":")));
    }
    if (u.ReceiverVolumeItem.Present || u.ReceiverMassItem.Present) {
        groupHeading(TextId::Receiver);
        rows.text(u.ReceiverItem);
        rows.parameter(u.ReceiverVolumeItem, 4);
        rows.parameter(u.ReceiverMassItem, 4);
        rows.setIndent(4);
    }
    for (const ComponentBlock* block : {&u.UnitComponent2, &u.UnitComponent3}) {
        if (!block->Present)
            continue;
        rows.addUnindented();
        rows.block(*block, Form::Heading);
    }
}

} // namespace

QList<QStringList> AccessoryRows(const DataSheetRequest& r, const RecordItemTexts& texts) {
    const Language l = texts.language();
    RecordLines rows(texts);
    rows.add(RemoveChars(l.text(TextId::Refrigerant), QStringLiteral("&:")), r.RefrigerantName);
    rows.addUnindented(StripAmpersands(l.text(TextId::Accessories)) + QLatin1Char(':'));
    if (r.traits().IsUnit) {
        if (r.Unit)
            unitAccessories(*r.Unit, rows, texts);
    } else {
        compressorAccessories(r.Compressor, rows, texts);
    }
    return DataSheetRows(rows.lines());
}

QStringList NotesLines(const DataSheetRequest& r, const RecordItemTexts& texts) {
    // The note is shown whether or not the record marks it present.
    const TextItem& note = r.traits().IsUnit ? (r.Unit ? r.Unit->Unit.UnitNoteItem : TextItem())
                                             : r.Compressor.NoteItem;
    QString text = texts.comment(note.CommentIndex, note.Text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    lines << QString();
    return lines;
}

DataSheetTexts BuildDataSheetTexts(const DataSheetRequest& r, const TextList& descriptions,
                                   const TextList& comments, Language language, QChar separator) {
    const RecordItemTexts texts(descriptions, comments, language, separator);
    DataSheetTexts t;
    t.TechnicalData = TechnicalDataRows(r, texts);
    t.Accessories = AccessoryRows(r, texts);
    t.Notes = NotesLines(r, texts);
    t.Legend = DimensionLegend(r, texts);
    return t;
}
