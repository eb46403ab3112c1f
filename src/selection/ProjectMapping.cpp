#include "selection/ProjectMapping.h"

#include "platform/DelphiDateTime.h"
#include "platform/NumberFormat.h"
#include "project/TCustomerSettings.h"
#include "selection/FamilyTraitsOf.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"

#include <cmath>

namespace {

// The temperature difference between two stored temperatures (°C) in the user's unit of
// temperature differences.
double userDifference(const TCustomerSettings& project, double kelvin) {
    TUserParams* u = project.Units();
    if (!u)
        return kelvin;
    return u->Convert(u->ParamKind(TUserParams::TempDifferenceIndex), 0,
                      u->ParamUnit(TUserParams::TempDifferenceIndex), kelvin);
}

} // namespace

QString ProductCaption(ProductFamily family, Language language) {
    return RemoveChars(language.text(traitsOf(family).ProductText), QStringLiteral("&:")) +
           QLatin1Char(':');
}

void StoreSelection(TCustomerSettings& project, const ProjectSelection& s, Language language,
                    QChar separator) {
    const auto readNumber = [separator](const QString& text, double& value) {
        return NumberFormat::parse(text, value, false, separator);
    };
    const SelectionInputs& in = s.Inputs;
    ProjectRecord& r = project.Record();
    r.Created = DelphiDateTime::now();
    r.Product = ProductCaption(s.Family, language);
    r.ProductFamily = ProductFamilyNumber(s.Family);
    r.Refrigerant = in.Refrigerant.left(10);
    r.Model = s.Model.left(50);
    r.Supply = s.Supply.left(50);
    r.SelectionMode = in.SelectionMode;
    r.SuctionInputMode = in.SuctionMode;
    r.LiquidInputMode = in.LiquidMode;

    double value = 0;
    if (readNumber(s.Capacity, value) || readNumber(in.RequiredCapacity, value))
        project.SetDesignCapacity(value);
    double t0 = -10;
    readNumber(in.EvaporatingTemperature, t0);
    project.SetEvapTemp(t0);
    double tc = 35;
    readNumber(in.CondensingTemperature, tc);
    const FamilyTraits& traits = traitsOf(s.Family);
    if (traits.IsUnit)
        project.SetAmbientTemp(tc);
    else
        project.SetCondTemp(tc);
    if (readNumber(s.Frequency, value) || readNumber(in.Frequency, value))
        project.SetOperatingFrequency(value);

    double suction = 20;
    if (readNumber(in.Suction, value))
        suction = in.SuctionMode == 1 ? value + t0 : value;
    project.SetSuctionGasTemp(suction);

    // Condensing units have no liquid input: the liquid leaves at the inlet temperature.
    double liquid = project.CondTemp();
    if (!traits.HasLiquidInput)
        liquid = tc;
    else if (readNumber(in.Liquid, value))
        liquid = in.LiquidMode == 1 ? tc - value : value;
    project.SetLiquidTemp(liquid);

    // A useful superheat that is no number keeps the project's previous value.
    if (readNumber(in.UsefulSuperheat, value))
        project.SetEvapSuperheat(value);
}

ProjectSelection RestoreSelection(const TCustomerSettings& project, const SelectionInputs& current,
                                  QChar separator) {
    const auto general = [separator](double value, int precision) {
        return NumberFormat::formatGeneral(value, precision, separator);
    };
    ProjectSelection s;
    const ProjectRecord& r = project.Record();
    s.Family = static_cast<ProductFamily>(r.ProductFamily);
    s.Inputs = current;
    SelectionInputs& in = s.Inputs;
    in.SelectionMode = 0;
    if (r.SuctionInputMode == 0 || r.SuctionInputMode == 1)
        in.SuctionMode = r.SuctionInputMode;
    if (r.LiquidInputMode == 0 || r.LiquidInputMode == 1)
        in.LiquidMode = r.LiquidInputMode;

    const auto put = [&general](QString& field, double value, int precision) {
        if (std::isfinite(value))
            field = general(value, precision);
    };
    put(in.RequiredCapacity, project.DesignCapacity(), 4);
    put(in.EvaporatingTemperature, project.EvapTemp(), 4);
    put(in.CondensingTemperature,
        traitsOf(s.Family).IsUnit ? project.AmbientTemp() : project.CondTemp(), 4);
    // Two significant digits, but never so few that a whole frequency turns into an exponent.
    const double f = project.OperatingFrequency();
    if (std::isfinite(f)) {
        const int digits = std::fabs(f) >= 100 ? static_cast<int>(std::log10(std::fabs(f))) + 1 : 2;
        in.Frequency = general(f, digits);
    }
    if (in.SuctionMode == 0)
        put(in.Suction, project.SuctionGasTemp(), 4);
    else
        put(in.Suction, userDifference(project, r.SuctionGasTemp - r.EvapTemp), 3);
    if (in.LiquidMode == 0)
        put(in.Liquid, project.LiquidTemp(), 4);
    else
        put(in.Liquid, userDifference(project, r.CondTemp - r.LiquidTemp), 3);
    put(in.UsefulSuperheat, project.EvapSuperheat(), 3);
    in.Refrigerant = r.Refrigerant;
    s.Supply = r.Supply;
    s.Model = r.Model;
    return s;
}

ProjectSelection SelectionForProject(const SelectionEngine& engine, const SelectionInputs& in,
                                     const SelectionView& view) {
    ProjectSelection s;
    s.Family = engine.family();
    s.Inputs = in;
    s.Model = view.Column > 0 ? view.SelectedModelName : engine.modelName(in.ModelIndex);
    s.Supply = engine.supplyList().value(in.SupplyIndex);
    if (view.Column > 0) {
        s.Capacity = engine.table().text(view.Column, engine.row(ResultRow::Capacity));
        s.Frequency = engine.table().text(view.Column, engine.row(ResultRow::Frequency));
    }
    return s;
}
