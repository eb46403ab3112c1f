// The technical data page: the operating point of the selection, then the mechanical,
// electrical and lubricant data of the record.
#include "datasheet/DataSheetTexts.h"
#include "productdata/RecordItemTexts.h"
#include "productdata/RecordSections.h"
#include "selection/SelectionPrintout.h"
#include "texts/Texts.h"

namespace {

QString plain(Language l, int text) {
    return RemoveChars(l.text(text), QStringLiteral("&:"));
}

// The operating point: refrigerant, the design conditions and the result of the selection.
void operatingPoint(const DataSheetRequest& r, RecordLines& rows, Language l) {
    const SelectionSnapshot& s = r.Selection;
    rows.addUnindented(RecordHeading(l, 316));
    rows.add(plain(l, TextId::Refrigerant), r.RefrigerantName);
    QList<int> shown{ShownInput::Evaporating, ShownInput::Suction, ShownInput::UsefulSuperheat,
                     ShownInput::Condensing};
    if (r.traits().HasLiquidInput)
        shown << ShownInput::Liquid;
    for (const int index : shown) {
        if (index >= s.Shown.size())
            continue;
        const SnapshotInput& input = s.Shown[index];
        // An input without a unit shows no empty brackets.
        const QString caption = RemoveChars(input.Caption, QStringLiteral("&:"));
        rows.add(input.Unit.isEmpty() ? caption : WithUnit(caption, input.Unit), input.Text);
    }
    for (int row = 1; row < s.RowLabels.size(); ++row)
        rows.add(s.RowLabels[row], s.Selected.text(row));
}

void compoundSet(const SelectionSnapshot& s, RecordLines& rows, Language l) {
    if (!s.CompoundShown)
        return;
    rows.addUnindented();
    rows.addUnindented(RecordHeading(l, 503));
    rows.add(plain(l, TextId::Number) + " (" + s.CompoundModel + "):",
             QString::number(s.CompoundCount));
    for (int i = 0; i < s.CompoundCaptions.size(); ++i)
        rows.add(RemoveChars(s.CompoundCaptions[i], QStringLiteral("&:")),
                 RemoveChars(s.CompoundValues.value(i), QStringLiteral("&:")));
}

} // namespace

QList<QStringList> DataSheetRows(const QList<RecordLine>& lines) {
    QList<QStringList> rows;
    for (const RecordLine& line : lines)
        rows << QStringList{QString(line.Indent, QLatin1Char(' ')) + line.Label, line.Value};
    return rows;
}

QList<QStringList> TechnicalDataRows(const DataSheetRequest& r, const RecordItemTexts& texts) {
    const Language l = texts.language();
    RecordLines rows(texts);
    operatingPoint(r, rows, l);
    // The semi-hermetic compressors' compound set and message lines.
    if (r.traits().OffersCompound) {
        compoundSet(r.Selection, rows, l);
        for (const QString& line : r.Selection.MessageLines) {
            if (!line.trimmed().isEmpty())
                rows.add(line);
        }
    }
    RecordSource record;
    record.Unit = r.Unit ? &*r.Unit : nullptr;
    if (!r.traits().IsUnit)
        record.Compressor = &r.Compressor;
    record.SupplyCaption = plain(l, TextId::ElectricalSupply);
    record.Supply = r.SupplyText;
    QList<QStringList> result = DataSheetRows(rows.lines());
    // Each section after an empty row, under its heading.
    for (const RecordSection& section : RecordSections(record, texts))
        result << QStringList{QString(), QString()} << QStringList{section.Heading, QString()}
               << DataSheetRows(section.Lines);
    return result;
}
