#include "productdata/CompressorRecord.h"

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
CompressorRecord CompressorRecord::read(const QByteArray& bytes, qsizetype o) {
    BinaryReader r(bytes);
    CompressorRecord c;
    c.ModelName = r.shortString(o + 0, 255);
    c.FrequencyCharacteristic = r.i32(o + 1044);
    c.MassItem = ParameterItem::read(r, o + 1052);
    c.VolumeItem = ParameterItem::read(r, o + 1380);
    c.AmbientHeatLoss = r.f64(o + 1708);
    c.Hidden = r.boolean(o + 1716);
    c.MaxCompoundCount = r.i32(o + 1720);
    c.NoteItem = TextItem::read(r, o + 1724);
    c.MechanicalCountItem = IntegerItem::read(r, o + 2248);
    c.LengthItem1 = ParameterItem::read(r, o + 2520);
    c.LengthItem2 = ParameterItem::read(r, o + 2848);
    c.SweptVolumeItem = ParameterItem::read(r, o + 3176);
    c.MechanicalItem4 = ParameterItem::read(r, o + 3504);
    c.Displacement50Item = ParameterItem::read(r, o + 3832);
    c.Displacement60Item = ParameterItem::read(r, o + 4160);
    c.PressureItem1 = ParameterItem::read(r, o + 4488);
    c.PressureItem2 = ParameterItem::read(r, o + 4816);
    c.DimensionPicture = r.shortString(o + 5144, 255);
    readItems(c.LegendGroupA, r, o + 5400);
    readItems(c.LegendGroupB, r, o + 10840);
    c.LegendGroupBPresent = r.boolean(o + 27608);
    readItems(c.LegendGroupC, r, o + 27612);
    readItems(c.ConnectionEntries, r, o + 33052);
    readItems(c.AccessoryStatus, r, o + 45628);
    readItems(c.AccessoryRemark, r, o + 48620);
    c.MechanicalTextItem = TextItem::read(r, o + 54384);
    for (std::size_t i = 0; i < c.Components.size(); ++i)
        c.Components[i] = ComponentBlock::read(r, o + ComponentOffsets[i]);
    readItems(c.Supplies, r, o + 69356);
    c.ElectricalTextItem = TextItem::read(r, o + 83216);
    c.CoolingTypeItem = IntegerItem::read(r, o + 84012);
    c.ElectricalItem1 = ParameterItem::read(r, o + 84284);
    c.ElectricalItem2 = ParameterItem::read(r, o + 84612);
    c.ElectricalItem3 = ParameterItem::read(r, o + 84940);
    c.ElectricalItem4 = ParameterItem::read(r, o + 85268);
    c.PowerFactorC0 = r.f64(o + 85596);
    c.PowerFactorC1 = r.f64(o + 85604);
    c.PowerFactorC2 = r.f64(o + 85612);
    c.MinFrequencyItem = ParameterItem::read(r, o + 85620);
    c.MaxFrequencyItem = ParameterItem::read(r, o + 85948);
    c.ElectricalItem5 = ParameterItem::read(r, o + 86276);
    c.ElectricalItem6 = ParameterItem::read(r, o + 86604);
    c.ElectricalItem7 = ParameterItem::read(r, o + 86932);
    c.OilTypeItem = TextItem::read(r, o + 91128);
    c.OilDetail1 = TextItem::read(r, o + 91652);
    c.OilDetail2 = TextItem::read(r, o + 92176);
    c.OilDetail3 = TextItem::read(r, o + 92700);
    c.OilRemark = TextItem::read(r, o + 93224);
    c.EvapTempMinItem = ParameterItem::read(r, o + 93748);
    c.EvapTempMaxItem = ParameterItem::read(r, o + 94076);
    c.CondTempMinItem = ParameterItem::read(r, o + 94404);
    c.CondTempMaxItem = ParameterItem::read(r, o + 94732);
    c.LimitsPicture = r.shortString(o + 95060, 255);
    c.SuctionRefKind = r.i32(o + 95316);
    c.SuctionRefItem = ParameterItem::read(r, o + 95320);
    c.LiquidRefKind = r.i32(o + 95648);
    c.LiquidRefItem = ParameterItem::read(r, o + 95652);
    c.SpeedRefKind = r.i32(o + 95980);
    c.NominalSpeedItem = ParameterItem::read(r, o + 95984);
    c.CapacityPolynomial = PerformancePolynomial::read(r, o + 96312);
    c.PowerPolynomial = PerformancePolynomial::read(r, o + 96396);
    c.CurrentPolynomial = PerformancePolynomial::read(r, o + 96480);
    c.WithinLimits = r.boolean(o + 96565);
    return c;
}

void CompressorRecord::write(BinaryWriter& w, qsizetype o) const {
    w.shortString(o + 0, 255, ModelName);
    w.i32(o + 1044, FrequencyCharacteristic);
    MassItem.write(w, o + 1052);
    VolumeItem.write(w, o + 1380);
    w.f64(o + 1708, AmbientHeatLoss);
    w.boolean(o + 1716, Hidden);
    w.i32(o + 1720, MaxCompoundCount);
    NoteItem.write(w, o + 1724);
    MechanicalCountItem.write(w, o + 2248);
    LengthItem1.write(w, o + 2520);
    LengthItem2.write(w, o + 2848);
    SweptVolumeItem.write(w, o + 3176);
    MechanicalItem4.write(w, o + 3504);
    Displacement50Item.write(w, o + 3832);
    Displacement60Item.write(w, o + 4160);
    PressureItem1.write(w, o + 4488);
    PressureItem2.write(w, o + 4816);
    w.shortString(o + 5144, 255, DimensionPicture);
    writeItems(LegendGroupA, w, o + 5400);
    writeItems(LegendGroupB, w, o + 10840);
    w.boolean(o + 27608, LegendGroupBPresent);
    writeItems(LegendGroupC, w, o + 27612);
    writeItems(ConnectionEntries, w, o + 33052);
    writeItems(AccessoryStatus, w, o + 45628);
    writeItems(AccessoryRemark, w, o + 48620);
    MechanicalTextItem.write(w, o + 54384);
    for (std::size_t i = 0; i < Components.size(); ++i)
        Components[i].write(w, o + ComponentOffsets[i]);
    writeItems(Supplies, w, o + 69356);
    ElectricalTextItem.write(w, o + 83216);
    CoolingTypeItem.write(w, o + 84012);
    ElectricalItem1.write(w, o + 84284);
    ElectricalItem2.write(w, o + 84612);
    ElectricalItem3.write(w, o + 84940);
    ElectricalItem4.write(w, o + 85268);
    w.f64(o + 85596, PowerFactorC0);
    w.f64(o + 85604, PowerFactorC1);
    w.f64(o + 85612, PowerFactorC2);
    MinFrequencyItem.write(w, o + 85620);
    MaxFrequencyItem.write(w, o + 85948);
    ElectricalItem5.write(w, o + 86276);
    ElectricalItem6.write(w, o + 86604);
    ElectricalItem7.write(w, o + 86932);
    OilTypeItem.write(w, o + 91128);
    OilDetail1.write(w, o + 91652);
    OilDetail2.write(w, o + 92176);
    OilDetail3.write(w, o + 92700);
    OilRemark.write(w, o + 93224);
    EvapTempMinItem.write(w, o + 93748);
    EvapTempMaxItem.write(w, o + 94076);
    CondTempMinItem.write(w, o + 94404);
    CondTempMaxItem.write(w, o + 94732);
    w.shortString(o + 95060, 255, LimitsPicture);
    w.i32(o + 95316, SuctionRefKind);
    SuctionRefItem.write(w, o + 95320);
    w.i32(o + 95648, LiquidRefKind);
    LiquidRefItem.write(w, o + 95652);
    w.i32(o + 95980, SpeedRefKind);
    NominalSpeedItem.write(w, o + 95984);
    CapacityPolynomial.write(w, o + 96312);
    PowerPolynomial.write(w, o + 96396);
    CurrentPolynomial.write(w, o + 96480);
    w.boolean(o + 96565, WithinLimits);
}

QByteArray CompressorRecord::toBytes() const {
    BinaryWriter w(Size);
    write(w);
    return w.data();
}
