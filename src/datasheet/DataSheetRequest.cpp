#include "datasheet/DataSheetRequest.h"

#include "platform/NumberFormat.h"
#include "productdata/EnvelopeFile.h"
#include "selection/CondensingUnitFamily.h"
#include "selection/SelectionEngine.h"
#include "selection/SelectionPrintout.h"
#include "units/TUserParams.h"
#include "units/UnitKinds.h"

#include <cmath>

namespace {

TextValueItem designLine(const SnapshotInput& input) {
    TextValueItem line;
    line.Name = input.Caption;
    line.ValueText = input.Text;
    line.UnitText = input.Unit;
    line.Present = true;
    return line;
}

TextValueItem emptyLine() {
    TextValueItem line;
    line.ValueText.clear();
    return line;
}

} // namespace

DataSheetRequest MakeDataSheetRequest(const SelectionSnapshot& s, const SelectionEngine& engine) {
    DataSheetRequest r;
    r.Kind = s.Family;
    r.Selection = s;
    const int model = s.ModelIndex >= 0 && s.ModelIndex < engine.modelCount() ? s.ModelIndex : -1;
    if (r.traits().IsUnit) {
        const auto* units = dynamic_cast<const CondensingUnitFamily*>(&engine.familyRules());
        if (units && model >= 0)
            r.Unit = units->unit(model);
        r.SupplyIndex = r.Unit ? r.Unit->SupplyEntryIndex : -1;
    } else if (engine.modelCount() > 0) {
        r.Compressor = engine.compressor(std::max(model, 0));
        r.SupplyIndex = s.SupplyEntryIndex;
    }
    r.ProductName = s.Selected.valid() ? s.Selected.Model : engine.modelName(model);
    r.RefrigerantName = s.Refrigerant;
    // Screw compressors show the supply of the list; the others the chosen model's own.
    r.SupplyText = !r.traits().ModelHasOwnSupply || s.ModelSupplyText.isEmpty() ? s.SupplyText
                                                                                : s.ModelSupplyText;
    const double frequency = s.Selected.value(s.row(ResultRow::Frequency));
    if (std::isfinite(frequency))
        r.OperatingFrequency = frequency;

    for (TextValueItem& line : r.DesignLines)
        line = emptyLine();
    const int shown[] = {ShownInput::Evaporating, ShownInput::Suction, ShownInput::UsefulSuperheat,
                         ShownInput::Condensing, ShownInput::Liquid};
    for (int i = 0; i < 5; ++i) {
        if (shown[i] < s.Shown.size())
            r.DesignLines[static_cast<size_t>(i)] = designLine(s.Shown[shown[i]]);
    }
    return r;
}

bool TakeOverConditions(const DataSheetConditions& c, bool hasLiquidInput, TUserParams& u,
                        QChar separator, SelectionInputs& in) {
    if (!c.Changed || c.Error)
        return false;
    const auto number = [separator](const QString& text, double& value) {
        return NumberFormat::parse(text, value, false, separator);
    };
    in.SuctionMode = c.SuctionSuperheat ? 1 : 0;
    in.Suction = c.Suction;
    if (hasLiquidInput) {
        in.LiquidMode = c.LiquidSubcooling ? 1 : 0;
        in.Liquid = c.Liquid;
    }

    double value = 0;
    if (!number(c.EvapSuperheat, value))
        return true;
    double useful = value;
    if (c.EvapPercent) {
        double suction = 0;
        if (!number(c.Suction, suction))
            return true;
        double superheat = suction;
        if (!c.SuctionSuperheat) {
            double t0 = 0;
            if (!number(in.EvaporatingTemperature, t0))
                return true;
            // A difference of two temperatures in the user's unit of temperature differences.
            const int t = u.ParamUnit(TUserParams::TemperatureIndex);
            const double kelvin = u.Convert(UnitKind::Temperature, t, KindUnit::Kelvin, suction) -
                                  u.Convert(UnitKind::Temperature, t, KindUnit::Kelvin, t0);
            superheat = u.Convert(u.ParamKind(TUserParams::TempDifferenceIndex), KindUnit::Kelvin,
                                  u.ParamUnit(TUserParams::TempDifferenceIndex), kelvin);
        }
        useful = value * superheat / 100;
    }
    if (useful >= 0 && std::isfinite(useful))
        in.UsefulSuperheat = NumberFormat::formatFixed(useful, 1, separator);
    return true;
}

LimitsRectangle DataSheetRequest::limits() const {
    if (Unit) {
        const CondensingUnitRecord& u = Unit->Unit;
        return {u.UnitEvapTempMinItem.Value, u.UnitEvapTempMaxItem.Value,
                u.UnitCondTempMinItem.Value, u.UnitCondTempMaxItem.Value};
    }
    const CompressorRecord& c = Compressor;
    return {c.EvapTempMinItem.Value, c.EvapTempMaxItem.Value, c.CondTempMinItem.Value,
            c.CondTempMaxItem.Value};
}

void DataSheetRequest::loadEnvelope(const QString& imageFolder) {
    EnvelopeFile::Result file = EnvelopeFile::read(imageFolder, limitsPicture());
    Envelope = std::move(file.Envelope);
    EnvelopeError = file.Error;
}
