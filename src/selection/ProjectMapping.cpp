#include "selection/ProjectMapping.h"

#include "platform/DelphiDateTime.h"
#include "platform/NumberFormat.h"
#include "project/TCustomerSettings.h"
#include "selection/FamilyTraitsOf.h"
#include "texts/InLanguage.h"
#include "texts/TextIds.h"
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
    // A field that still shows what opening the project wrote into it stands for the project's
    // unrounded value, which is kept: saving without an edit leaves the project as it was.
    SelectionInputs empty;
    for (QString* field :
         {&empty.RequiredCapacity, &empty.EvaporatingTemperature, &empty.CondensingTemperature,
          &empty.Frequency, &empty.Suction, &empty.Liquid, &empty.UsefulSuperheat})
        field->clear();
    const SelectionInputs held = RestoreSelection(project, empty, separator).Inputs;
    const auto kept = [](const QString& field, const QString& heldText) {
        return !heldText.isEmpty() && field.trimmed() == heldText;
    };
    const double oldEvap = r.EvapTemp;
    const double oldCond = r.CondTemp;
    const double oldSuction = r.SuctionGasTemp;
    const double oldLiquid = r.LiquidTemp;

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
    if (readNumber(s.Capacity, value) || (!kept(in.RequiredCapacity, held.RequiredCapacity) &&
                                          readNumber(in.RequiredCapacity, value)))
        project.SetDesignCapacity(value);
    // What the record has no field for: the capacity asked for (the record keeps the model's),
    // the selection mode and the family's switches.
    const FamilyTraits& traits = traitsOf(s.Family);
    ProjectTrailer& extra = project.Trailer();
    // (Kept only where this project holds one: a new project has nothing to keep.)
    if (!extra.RequiredCapacity || !kept(in.RequiredCapacity, held.RequiredCapacity))
        project.SetRequiredCapacity(readNumber(in.RequiredCapacity, value) ? std::optional(value)
                                                                           : std::nullopt);
    extra.SelectionMode = in.SelectionMode == 0 ? 0 : 1;
    extra.CoolingMedium = traits.IsUnit ? std::optional(s.Medium == 1 ? 1 : 0) : std::nullopt;
    extra.Economiser = traits.OffersEconomiser ? std::optional(s.Economiser) : std::nullopt;
    const bool t0Kept = kept(in.EvaporatingTemperature, held.EvaporatingTemperature);
    double t0 = -10;
    if (t0Kept) {
        t0 = project.EvapTemp();
    } else {
        readNumber(in.EvaporatingTemperature, t0);
        project.SetEvapTemp(t0);
    }
    const bool tcKept = kept(in.CondensingTemperature, held.CondensingTemperature);
    double tc = 35;
    if (tcKept) {
        tc = traits.IsUnit ? project.AmbientTemp() : project.CondTemp();
    } else {
        readNumber(in.CondensingTemperature, tc);
        if (traits.IsUnit)
            project.SetAmbientTemp(tc);
        else
            project.SetCondTemp(tc);
    }
    if (traits.IsUnit) {
        // A unit condenses where it balances: the temperature the window shows, else none.
        if (readNumber(s.BalanceTemperature, value))
            project.SetCondTemp(value);
        else
            r.CondTemp = TCustomerSettings::NoValue;
    }
    if (readNumber(s.Frequency, value) ||
        (!kept(in.Frequency, held.Frequency) && readNumber(in.Frequency, value)))
        project.SetOperatingFrequency(value);

    // A kept superheat or subcooling follows an edited temperature it is measured from.
    if (in.SuctionMode == held.SuctionMode && kept(in.Suction, held.Suction)) {
        if (in.SuctionMode == 1 && !t0Kept)
            r.SuctionGasTemp = r.EvapTemp + (oldSuction - oldEvap);
    } else {
        double suction = 20;
        if (readNumber(in.Suction, value))
            suction = in.SuctionMode == 1 ? value + t0 : value;
        project.SetSuctionGasTemp(suction);
    }

    // Condensing units have no liquid input: the liquid leaves at the inlet temperature.
    if (!traits.HasLiquidInput) {
        if (tcKept)
            r.LiquidTemp = r.AmbientTemp;
        else
            project.SetLiquidTemp(tc);
    } else if (in.LiquidMode == held.LiquidMode && kept(in.Liquid, held.Liquid)) {
        if (in.LiquidMode == 1 && !tcKept)
            r.LiquidTemp = r.CondTemp - (oldCond - oldLiquid);
    } else {
        double liquid = tc;
        if (readNumber(in.Liquid, value))
            liquid = in.LiquidMode == 1 ? tc - value : value;
        project.SetLiquidTemp(liquid);
    }

    // A useful superheat that is no number keeps the project's previous value.
    if (!kept(in.UsefulSuperheat, held.UsefulSuperheat) && readNumber(in.UsefulSuperheat, value))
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
    const ProjectTrailer& extra = project.Trailer();
    in.SelectionMode = extra.SelectionMode.value_or(0);
    s.Medium = extra.CoolingMedium.value_or(0);
    s.Economiser = extra.Economiser.value_or(false);
    s.SwitchesStored = extra.CoolingMedium.has_value() || extra.Economiser.has_value();
    if (r.SuctionInputMode == 0 || r.SuctionInputMode == 1)
        in.SuctionMode = r.SuctionInputMode;
    if (r.LiquidInputMode == 0 || r.LiquidInputMode == 1)
        in.LiquidMode = r.LiquidInputMode;

    const auto put = [&general](QString& field, double value, int precision) {
        if (std::isfinite(value))
            field = general(value, precision);
    };
    // The capacity as typed: the general format's 4 digits would make it drift on every save.
    if (const auto required = project.RequiredCapacity(); required && std::isfinite(*required))
        in.RequiredCapacity = general(*required, 15);
    else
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

std::optional<ModelListSwitches> OtherModelList(const ProjectSelection& s) {
    const FamilyTraits& traits = traitsOf(s.Family);
    if (s.SwitchesStored || s.Model.isEmpty())
        return std::nullopt;
    if (traits.IsUnit)
        return ModelListSwitches{s.Medium == 1 ? 0 : 1, false};
    if (traits.OffersEconomiser)
        return ModelListSwitches{0, !s.Economiser};
    return std::nullopt;
}

ProjectSelection SelectionForProject(const SelectionEngine& engine, const SelectionInputs& in,
                                     const SelectionView& view) {
    ProjectSelection s;
    s.Family = engine.family();
    s.Inputs = in;
    s.Model = view.Column > 0 ? view.SelectedModelName : engine.modelName(in.ModelIndex);
    s.Supply = engine.supplyList().value(in.SupplyIndex);
    s.Medium = engine.coolingMedium();
    s.Economiser = engine.economiser();
    if (view.Column > 0) {
        const ResultTable& t = engine.table();
        s.Capacity = t.text(view.Column, engine.row(ResultRow::Capacity));
        s.Frequency = t.text(view.Column, engine.row(ResultRow::Frequency));
        if (engine.familyRules().traits().IsUnit)
            s.BalanceTemperature =
                t.text(view.Column, engine.row(ResultRow::CondensingTemperature));
    }
    return s;
}

QString ProjectEntryMissing(Language language, ProjectList list, const QString& stored,
                            const QString& used) {
    const int caption = list == ProjectList::Refrigerant ? TextId::Refrigerant
                        : list == ProjectList::Supply    ? TextId::ElectricalSupply
                                                         : TextId::Model;
    const QString what = RemoveChars(language.text(caption), QStringLiteral("&:")).trimmed();
    if (used.isEmpty())
        return inLanguage(language,
                          "%1 „%2“ des Projekts ist nicht in der Liste; es wird nichts "
                          "gewählt.",
                          "%1 \"%2\" of the project is not in the list; none is chosen.",
                          "%1 « %2 » du projet n'est pas dans la liste ; rien n'est "
                          "choisi.")
            .arg(what, stored);
    return inLanguage(language,
                      "%1 „%2“ des Projekts ist nicht in der Liste; verwendet wird "
                      "„%3“.",
                      "%1 \"%2\" of the project is not in the list; \"%3\" is used instead.",
                      "%1 « %2 » du projet n'est pas dans la liste ; « %3 » "
                      "est utilisé à la place.")
        .arg(what, stored, used);
}

QString ProjectModelMissing(Language language, const QString& stored) {
    const QString what = RemoveChars(language.text(TextId::Model), QStringLiteral("&:")).trimmed();
    return inLanguage(language,
                      "%1 „%2“ des Projekts ist nicht in der Liste; gewählt wird nach der "
                      "geforderten Kälteleistung.",
                      "%1 \"%2\" of the project is not in the list; the choice follows the "
                      "required capacity.",
                      "%1 « %2 » du projet n'est pas dans la liste ; le choix suit la puissance "
                      "frigorifique demandée.")
        .arg(what, stored);
}
