#include "productdata/ProductItems.h"

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

ParameterItem ParameterItem::read(BinaryReader& r, qsizetype o) {
    ParameterItem p;
    p.DescIndex = r.i32(o);
    p.CommentIndex = r.i32(o + 4);
    p.Name = r.shortString(o + 8, 255);
    p.Value = r.f64(o + 264);
    p.UnitText = r.shortString(o + 293, 20);
    p.UnitIndex = r.i32(o + 316);
    p.QuantityIndex = r.i32(o + 320);
    p.Present = r.boolean(o + 324);
    return p;
}

void ParameterItem::write(BinaryWriter& w, qsizetype o) const {
    w.i32(o, DescIndex);
    w.i32(o + 4, CommentIndex);
    w.shortString(o + 8, 255, Name);
    w.f64(o + 264, Value);
    w.shortString(o + 293, 20, UnitText);
    w.i32(o + 316, UnitIndex);
    w.i32(o + 320, QuantityIndex);
    w.boolean(o + 324, Present);
}

TextItem TextItem::read(BinaryReader& r, qsizetype o) {
    TextItem t;
    t.DescIndex = r.i32(o);
    t.CommentIndex = r.i32(o + 4);
    t.Name = r.shortString(o + 8, 255);
    t.Text = r.shortString(o + 264, 255);
    t.Present = r.boolean(o + 520);
    return t;
}

void TextItem::write(BinaryWriter& w, qsizetype o) const {
    w.i32(o, DescIndex);
    w.i32(o + 4, CommentIndex);
    w.shortString(o + 8, 255, Name);
    w.shortString(o + 264, 255, Text);
    w.boolean(o + 520, Present);
}

TextValueItem TextValueItem::read(BinaryReader& r, qsizetype o) {
    TextValueItem t;
    t.DescIndex = r.i32(o);
    t.CommentIndex = r.i32(o + 4);
    t.Name = r.shortString(o + 8, 255);
    t.ValueText = r.shortString(o + 264, 255);
    t.UnitText = r.shortString(o + 541, 20);
    t.Present = r.boolean(o + 562);
    return t;
}

void TextValueItem::write(BinaryWriter& w, qsizetype o) const {
    w.i32(o, DescIndex);
    w.i32(o + 4, CommentIndex);
    w.shortString(o + 8, 255, Name);
    w.shortString(o + 264, 255, ValueText);
    w.shortString(o + 541, 20, UnitText);
    w.boolean(o + 562, Present);
}

IntegerItem IntegerItem::read(BinaryReader& r, qsizetype o) {
    IntegerItem t;
    t.DescIndex = r.i32(o);
    t.CommentIndex = r.i32(o + 4);
    t.Name = r.shortString(o + 8, 255);
    t.Value = r.i32(o + 264);
    t.Present = r.boolean(o + 268);
    return t;
}

void IntegerItem::write(BinaryWriter& w, qsizetype o) const {
    w.i32(o, DescIndex);
    w.i32(o + 4, CommentIndex);
    w.shortString(o + 8, 255, Name);
    w.i32(o + 264, Value);
    w.boolean(o + 268, Present);
}

PairEntry PairEntry::read(BinaryReader& r, qsizetype o) {
    return {TextItem::read(r, o), TextValueItem::read(r, o + TextItem::Size)};
}

void PairEntry::write(BinaryWriter& w, qsizetype o) const {
    NameItem.write(w, o);
    ValueItem.write(w, o + TextItem::Size);
}

TextPairEntry TextPairEntry::read(BinaryReader& r, qsizetype o) {
    return {TextItem::read(r, o), TextItem::read(r, o + TextItem::Size)};
}

void TextPairEntry::write(BinaryWriter& w, qsizetype o) const {
    First.write(w, o);
    Second.write(w, o + TextItem::Size);
}

QuadTextEntry QuadTextEntry::read(BinaryReader& r, qsizetype o) {
    QuadTextEntry q;
    for (int i = 0; i < 4; ++i)
        q.Items[i] = TextItem::read(r, o + i * TextItem::Size);
    return q;
}

void QuadTextEntry::write(BinaryWriter& w, qsizetype o) const {
    for (int i = 0; i < 4; ++i)
        Items[i].write(w, o + i * TextItem::Size);
}

ComponentBlock ComponentBlock::read(BinaryReader& r, qsizetype o) {
    ComponentBlock c;
    c.Text256 = TextItem::read(r, o + 256);
    c.Text780 = TextItem::read(r, o + 780);
    c.Count1304 = IntegerItem::read(r, o + 1304);
    c.Text1576 = TextItem::read(r, o + 1576);
    c.Parameter2100 = ParameterItem::read(r, o + 2100);
    c.Parameter2428 = ParameterItem::read(r, o + 2428);
    c.Parameter2756 = ParameterItem::read(r, o + 2756);
    c.Text3084 = TextItem::read(r, o + 3084);
    c.Present = r.boolean(o + PresentOffset);
    return c;
}

void ComponentBlock::write(BinaryWriter& w, qsizetype o) const {
    Text256.write(w, o + 256);
    Text780.write(w, o + 780);
    Count1304.write(w, o + 1304);
    Text1576.write(w, o + 1576);
    Parameter2100.write(w, o + 2100);
    Parameter2428.write(w, o + 2428);
    Parameter2756.write(w, o + 2756);
    Text3084.write(w, o + 3084);
    w.boolean(o + PresentOffset, Present);
}

SupplyEntry SupplyEntry::read(BinaryReader& r, qsizetype o) {
    SupplyEntry s;
    s.SupplyText = TextItem::read(r, o + SupplyTextOffset);
    s.SupplyCode = TextItem::read(r, o + SupplyCodeOffset);
    s.Voltage = ParameterItem::read(r, o + VoltageOffset);
    s.Phases = IntegerItem::read(r, o + PhasesOffset);
    s.SupplyFrequency = ParameterItem::read(r, o + SupplyFrequencyOffset);
    return s;
}

void SupplyEntry::write(BinaryWriter& w, qsizetype o) const {
    SupplyText.write(w, o + SupplyTextOffset);
    SupplyCode.write(w, o + SupplyCodeOffset);
    Voltage.write(w, o + VoltageOffset);
    Phases.write(w, o + PhasesOffset);
    SupplyFrequency.write(w, o + SupplyFrequencyOffset);
}
