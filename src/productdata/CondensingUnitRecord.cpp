#include "productdata/CondensingUnitRecord.h"

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

CondensingUnitRecord CondensingUnitRecord::read(const QByteArray& bytes, qsizetype o) {
    BinaryReader r(bytes);
    CondensingUnitRecord u;
    u.UnitName = r.shortString(o + 0, 255);
    u.CoolingMedium = r.i32(o + 1044);
    u.UnitMassItem = ParameterItem::read(r, o + 1052);
    u.UnitNoteItem = TextItem::read(r, o + 1380);
    u.CompressorType = r.shortString(o + 2168, 255);
    u.CompressorCountItem = IntegerItem::read(r, o + 2700);
    u.CompressorCount = r.i32(o + 2964);
    u.UnitPressureItem1 = ParameterItem::read(r, o + 2972);
    u.UnitPressureItem2 = ParameterItem::read(r, o + 3300);
    u.UnitDimensionPicture = r.shortString(o + 3628, 255);
    readItems(u.UnitLegendA, r, o + 3884);
    readItems(u.UnitLegendC, r, o + 9324);
    readItems(u.UnitConnections, r, o + 14764);
    readItems(u.UnitAccessoryStatus, r, o + 23148);
    readItems(u.UnitAccessoryRemark, r, o + 26140);
    u.UnitMechanicalText = TextItem::read(r, o + 31904);
    u.AirCondenserType = TextItem::read(r, o + 32428);
    u.AirFlowItem = ParameterItem::read(r, o + 32952);
    u.AirCondenserUAItem = ParameterItem::read(r, o + 33280);
    u.AirCondenserPresent = r.boolean(o + 33608);
    u.WaterCondenserType = TextItem::read(r, o + 33612);
    u.WaterFlowItem = ParameterItem::read(r, o + 34136);
    u.WaterCondenserUAItem = ParameterItem::read(r, o + 34464);
    u.WaterCondenserPresent = r.boolean(o + 34792);
    u.FanBlock = ComponentBlock::read(r, o + 34796);
    u.UnitComponent1 = ComponentBlock::read(r, o + 38408);
    u.UnitComponent2 = ComponentBlock::read(r, o + 42020);
    u.ReceiverItem = TextItem::read(r, o + 45888);
    u.ReceiverVolumeItem = ParameterItem::read(r, o + 46412);
    u.ReceiverMassItem = ParameterItem::read(r, o + 46740);
    u.UnitComponent3 = ComponentBlock::read(r, o + 47068);
    u.UnitEvapTempMinItem = ParameterItem::read(r, o + 50680);
    u.UnitEvapTempMaxItem = ParameterItem::read(r, o + 51008);
    u.UnitCondTempMinItem = ParameterItem::read(r, o + 51336);
    u.UnitCondTempMaxItem = ParameterItem::read(r, o + 51664);
    u.UnitLimitsPicture = r.shortString(o + 51992, 255);
    u.UnitSpeedRefKind = r.i32(o + 52912);
    u.UnitNominalSpeedItem = ParameterItem::read(r, o + 52916);
    u.UnitWithinLimits = r.boolean(o + 53508);
    return u;
}

void CondensingUnitRecord::write(BinaryWriter& w, qsizetype o) const {
    w.shortString(o + 0, 255, UnitName);
    w.i32(o + 1044, CoolingMedium);
    UnitMassItem.write(w, o + 1052);
    UnitNoteItem.write(w, o + 1380);
    w.shortString(o + 2168, 255, CompressorType);
    CompressorCountItem.write(w, o + 2700);
    w.i32(o + 2964, CompressorCount);
    UnitPressureItem1.write(w, o + 2972);
    UnitPressureItem2.write(w, o + 3300);
    w.shortString(o + 3628, 255, UnitDimensionPicture);
    writeItems(UnitLegendA, w, o + 3884);
    writeItems(UnitLegendC, w, o + 9324);
    writeItems(UnitConnections, w, o + 14764);
    writeItems(UnitAccessoryStatus, w, o + 23148);
    writeItems(UnitAccessoryRemark, w, o + 26140);
    UnitMechanicalText.write(w, o + 31904);
    AirCondenserType.write(w, o + 32428);
    AirFlowItem.write(w, o + 32952);
    AirCondenserUAItem.write(w, o + 33280);
    w.boolean(o + 33608, AirCondenserPresent);
    WaterCondenserType.write(w, o + 33612);
    WaterFlowItem.write(w, o + 34136);
    WaterCondenserUAItem.write(w, o + 34464);
    w.boolean(o + 34792, WaterCondenserPresent);
    FanBlock.write(w, o + 34796);
    UnitComponent1.write(w, o + 38408);
    UnitComponent2.write(w, o + 42020);
    ReceiverItem.write(w, o + 45888);
    ReceiverVolumeItem.write(w, o + 46412);
    ReceiverMassItem.write(w, o + 46740);
    UnitComponent3.write(w, o + 47068);
    UnitEvapTempMinItem.write(w, o + 50680);
    UnitEvapTempMaxItem.write(w, o + 51008);
    UnitCondTempMinItem.write(w, o + 51336);
    UnitCondTempMaxItem.write(w, o + 51664);
    w.shortString(o + 51992, 255, UnitLimitsPicture);
    w.i32(o + 52912, UnitSpeedRefKind);
    UnitNominalSpeedItem.write(w, o + 52916);
    w.boolean(o + 53508, UnitWithinLimits);
}

QByteArray CondensingUnitRecord::toBytes() const {
    BinaryWriter w(Size);
    write(w);
    return w.data();
}
