#include "project/ProjectRecord.h"

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

namespace {

// Byte offsets of the fields; the gaps at 2634, 2703 and 4351 are padding.
enum Offset : qsizetype {
    CreatedAt = 0,
    CustomerAt = 8,
    SubjectAt = 2056,
    ProductFamilyAt = 2312,
    RefrigerantAt = 2316,
    ProductAt = 2327,
    ModelAt = 2583,
    PiecesAt = 2636,
    DesignCapacityAt = 2640,
    SelectionModeAt = 2648,
    SupplyAt = 2652,
    OperatingFrequencyAt = 2704,
    EvapTempAt = 2712,
    CondTempAt = 2720,
    SuctionGasTempAt = 2728,
    SuctionInputModeAt = 2736,
    LiquidTempAt = 2740,
    LiquidInputModeAt = 2748,
    EvapSuperheatAt = 2752,
    AmbientTempAt = 2760,
    ItemCaptionsAt = 2768,
    CommentAt = 4094,
    ProjectFlagAt = 4350,
};

constexpr int LongString = 255;
constexpr int RefrigerantCapacity = 10;
constexpr int ShortString = 50;
constexpr qsizetype CaptionStride = ProjectRecord::CaptionCapacity + 1;

} // namespace

bool ProjectRecord::fromBytes(const QByteArray& bytes, ProjectRecord& record) {
    if (bytes.size() < Size)
        return false;
    const QByteArray data = bytes.left(Size);
    BinaryReader in(data);
    ProjectRecord r;
    r.Created = in.f64(CreatedAt);
    r.Customer = CustomerRecord::read(in, CustomerAt);
    r.Subject = in.shortString(SubjectAt, LongString);
    r.ProductFamily = in.i32(ProductFamilyAt);
    r.Refrigerant = in.shortString(RefrigerantAt, RefrigerantCapacity);
    r.Product = in.shortString(ProductAt, LongString);
    r.Model = in.shortString(ModelAt, ShortString);
    r.Pieces = in.i32(PiecesAt);
    r.DesignCapacity = in.f64(DesignCapacityAt);
    r.SelectionMode = in.i32(SelectionModeAt);
    r.Supply = in.shortString(SupplyAt, ShortString);
    r.OperatingFrequency = in.f64(OperatingFrequencyAt);
    r.EvapTemp = in.f64(EvapTempAt);
    r.CondTemp = in.f64(CondTempAt);
    r.SuctionGasTemp = in.f64(SuctionGasTempAt);
    r.SuctionInputMode = in.i32(SuctionInputModeAt);
    r.LiquidTemp = in.f64(LiquidTempAt);
    r.LiquidInputMode = in.i32(LiquidInputModeAt);
    r.EvapSuperheat = in.f64(EvapSuperheatAt);
    r.AmbientTemp = in.f64(AmbientTempAt);
    for (int i = 0; i < ItemCount; ++i)
        r.ItemCaptions[i] = in.shortString(ItemCaptionsAt + i * CaptionStride, CaptionCapacity);
    r.Comment = in.shortString(CommentAt, LongString);
    r.ProjectFlag = in.u8(ProjectFlagAt);
    if (!in.ok())
        return false;
    record = std::move(r);
    return true;
}

QByteArray ProjectRecord::toBytes() const {
    BinaryWriter out(Size);
    out.f64(CreatedAt, Created);
    Customer.write(out, CustomerAt);
    out.shortString(SubjectAt, LongString, Subject);
    out.i32(ProductFamilyAt, ProductFamily);
    out.shortString(RefrigerantAt, RefrigerantCapacity, Refrigerant);
    out.shortString(ProductAt, LongString, Product);
    out.shortString(ModelAt, ShortString, Model);
    out.i32(PiecesAt, Pieces);
    out.f64(DesignCapacityAt, DesignCapacity);
    out.i32(SelectionModeAt, SelectionMode);
    out.shortString(SupplyAt, ShortString, Supply);
    out.f64(OperatingFrequencyAt, OperatingFrequency);
    out.f64(EvapTempAt, EvapTemp);
    out.f64(CondTempAt, CondTemp);
    out.f64(SuctionGasTempAt, SuctionGasTemp);
    out.i32(SuctionInputModeAt, SuctionInputMode);
    out.f64(LiquidTempAt, LiquidTemp);
    out.i32(LiquidInputModeAt, LiquidInputMode);
    out.f64(EvapSuperheatAt, EvapSuperheat);
    out.f64(AmbientTempAt, AmbientTemp);
    for (int i = 0; i < ItemCount; ++i)
        out.shortString(ItemCaptionsAt + i * CaptionStride, CaptionCapacity, ItemCaptions[i]);
    out.shortString(CommentAt, LongString, Comment);
    out.u8(ProjectFlagAt, ProjectFlag);
    return out.data();
}
