#include "selection/SelectionSnapshot.h"

#include "selection/CondensingUnitFamily.h"
#include "selection/SelectionEngine.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"
#include "units/UnitSets.h"

namespace {

SnapshotColumn columnOf(const ResultTable& table, int column) {
    SnapshotColumn c;
    if (column < 1 || column > table.lastColumn())
        return c;
    c.Column = column;
    c.Model = table.text(column, 0);
    for (int row = 0; row < table.rowCount(); ++row) {
        c.Texts << table.text(column, row);
        c.Values << (row == 0 ? NAN : table.value(column, row));
    }
    return c;
}

} // namespace

SelectionSnapshot MakeSnapshot(const SelectionEngine& engine, const SelectionInputs& in,
                               const SelectionView& view, const CompoundView& compound,
                               const QStringList& messageLines, bool notesShown) {
    const Language l = engine.language();
    const auto plain = [l](int number) {
        return RemoveChars(l.text(number), QStringLiteral("&:"));
    };
    TUserParams& u = engine.units();
    const auto unit = [&u](int parameter) { return ParamUnitName(&u, parameter); };
    const SelectionFamily& family = engine.familyRules();

    SelectionSnapshot s;
    s.Family = engine.family();
    s.Traits = family.traits();
    s.ProductText = plain(s.Traits.ProductText);
    s.Lang = l;
    s.Separator = engine.separator();
    s.Inputs = in;
    s.Refrigerant = in.Refrigerant;
    // Condensing units are chosen by unit, not by compressor type.
    const int byModelText = family.modelRowText();
    s.SelectionModeText =
        plain(in.SelectionMode == 0 ? TextId::RefrigeratingCapacity : byModelText);
    s.SupplyText = engine.supplyList().value(in.SupplyIndex);
    s.ModelSupplyText = view.SupplyText;
    s.CoolingMedium = engine.coolingMedium();
    s.Economiser = engine.economiser();

    const int temperature = TUserParams::TemperatureIndex;
    const int difference = TUserParams::TempDifferenceIndex;
    s.Shown << SnapshotInput{plain(TextId::Refrigerant), in.Refrigerant, {}};
    if (in.SelectionMode == 0)
        s.Shown << SnapshotInput{plain(TextId::RefrigeratingCapacity), in.RequiredCapacity,
                                 unit(TUserParams::CapacityIndex)};
    else
        s.Shown << SnapshotInput{plain(byModelText),
                                 view.Column > 0 ? view.SelectedModelName
                                                 : engine.modelName(in.ModelIndex),
                                 {}};
    s.Shown << SnapshotInput{plain(TextId::ElectricalSupply), s.SupplyText, {}};
    s.Shown << SnapshotInput{plain(TextId::OperatingFrequency),
                             view.CopyFrequency ? view.Frequency : in.Frequency,
                             unit(TUserParams::FrequencyIndex)};
    s.Shown << SnapshotInput{plain(TextId::EvaporatingTemperature), in.EvaporatingTemperature,
                             unit(temperature)};
    s.Shown << SnapshotInput{
        plain(in.SuctionMode == 0 ? TextId::SuctionGasTemperature : TextId::SuctionGasSuperheat),
        in.Suction, unit(in.SuctionMode == 0 ? temperature : difference)};
    s.Shown << SnapshotInput{plain(TextId::EvaporatorSuperheat), in.UsefulSuperheat,
                             unit(difference)};
    s.Shown << SnapshotInput{plain(TextId::ShareOfEvaporatorSuperheat),
                             engine.validate(in).SuperheatShare, QStringLiteral("%")};
    s.Shown << SnapshotInput{plain(family.condensingCaption()), in.CondensingTemperature,
                             unit(temperature)};
    if (family.hasLiquidInput())
        s.Shown << SnapshotInput{
            plain(in.LiquidMode == 0 ? TextId::LiquidTemperature : TextId::LiquidSubcooling),
            in.Liquid, unit(in.LiquidMode == 0 ? temperature : difference)};

    const ResultTable& table = engine.table();
    s.Rows = engine.rows();
    s.RowLabels = table.labels();
    s.FirstRowCaption = table.label(0);
    s.Selected = columnOf(table, view.Column);
    s.FirstShown = columnOf(table, view.FirstColumn);
    s.Marked = columnOf(table, view.MarkedColumn);
    s.ModelIndex = view.Column > 0 ? view.Column - 1 : in.ModelIndex;
    s.SupplyEntryIndex = engine.supplyEntryIndex(s.ModelIndex);

    s.ShowDeviation = view.ShowDeviation;
    s.DeviationCaption = plain(TextId::CapacityDeviation);
    s.Deviation = view.Column > 0 ? view.Deviation : QStringLiteral("-");
    s.DeviationValue = view.DeviationValue;
    s.ShowLimits = view.ShowLimits;
    s.LimitsCaption = RemoveChars(l.text(TextId::OperationLimitsExceeded), QStringLiteral("&:!"));
    s.EvaporatingLimits = view.EvaporatingLimits;
    s.CondensingLimits = view.CondensingLimits;

    s.MessageLines = messageLines;
    s.NotesShown = notesShown;
    if (const auto* units = dynamic_cast<const CondensingUnitFamily*>(&family)) {
        if (view.Column > 0 && view.Column <= engine.modelCount())
            s.BalanceWarning = units->unit(view.Column - 1).Warning;
    }

    s.CompoundShown = compound.Visible;
    s.CompoundCount = compound.Count;
    s.CompoundModel = compound.ModelName;
    s.CompoundCaptions = compound.Captions;
    s.CompoundValues = compound.Values;
    return s;
}
