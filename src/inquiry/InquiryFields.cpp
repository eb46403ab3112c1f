#include "inquiry/InquiryFields.h"

#include "inquiry/InquiryText.h"
#include "platform/NumberFormat.h"
#include "project/TCustomerSettings.h"
#include "selection/FamilyTraitsOf.h"
#include "selection/SelectionSnapshot.h"
#include "selection/SupplyList.h"
#include "texts/Texts.h"

#include <cmath>

namespace {

// The supply entries the inquiry offers: those that name one supply (the separating hood and
// condensing unit lists start with general entries).
QStringList inquirySupplies(ProductFamily family, Language language) {
    return SupplyList(family, language).mid(traitsOf(family).FirstSupplyEntry);
}

double numberOr(const QString& text, double fallback, QChar separator) {
    double value = fallback;
    NumberFormat::parse(text, value, false, separator);
    return value;
}

} // namespace

InquirySource InquirySourceOf(const SelectionSnapshot& s, bool noModels) {
    InquirySource source;
    source.family = ProductFamilyNumber(s.Family);
    source.productText = StripAmpersands(s.Lang.text(s.Traits.ProductText));
    source.model = s.Selected.valid() ? s.Selected.Model : QString();
    source.refrigerant = s.Refrigerant;
    // The inquiry offers the entries that name one supply, and the chosen model's own supply
    // where it has one.
    const int first = s.Traits.FirstSupplyEntry;
    source.supplies = inquirySupplies(s.Family, s.Lang);
    if (s.Traits.ModelHasOwnSupply)
        source.supplyText = s.ModelSupplyText.isEmpty() ? s.SupplyText : s.ModelSupplyText;
    else
        source.supplyIndex = s.Inputs.SupplyIndex - first;
    source.frequency = s.Inputs.Frequency;
    source.noModels = noModels;
    if (!noModels) {
        const int capacityRow = s.row(ResultRow::Capacity);
        source.capacity =
            s.Inputs.SelectionMode == 0 ? s.Inputs.RequiredCapacity : s.Marked.text(capacityRow);
    }
    const QChar sep = s.Separator;
    const SelectionInputs& in = s.Inputs;
    source.evaporating = numberOr(in.EvaporatingTemperature, -10, sep);
    source.condensing = numberOr(in.CondensingTemperature, 35, sep);
    const double suction = numberOr(in.Suction, in.SuctionMode == 1 ? 10 : 20, sep);
    source.suction = in.SuctionMode == 1 ? source.evaporating + suction : suction;
    const double liquid = numberOr(in.Liquid, in.LiquidMode == 1 ? 0 : 35, sep);
    source.liquid = in.LiquidMode == 1 ? source.condensing - liquid : liquid;
    if (s.Traits.IsUnit) {
        source.hasUnitResult = s.Selected.valid();
        source.unitCondensing = s.Selected.text(s.row(ResultRow::CondensingTemperature));
        source.ambientCaption = InquiryText::caption(s.Lang, TextId::AmbientTemperature);
        source.ambientText = in.CondensingTemperature;
        source.liquid = source.condensing;
    }
    return source;
}

InquirySource InquirySourceOfProject(const TCustomerSettings& project, Language language,
                                     QChar separator) {
    const ProjectRecord& r = project.Record();
    InquirySource s;
    s.family = r.ProductFamily;
    const ProductFamily family =
        ProductFamilyFromNumber(s.family).value_or(ProductFamily::SeparatingHood);
    s.productText = StripAmpersands(language.text(traitsOf(family).ProductText));
    s.model = r.Model;
    s.refrigerant = r.Refrigerant;
    s.supplies = inquirySupplies(family, language);
    s.supplyText = r.Supply;
    if (!s.supplies.isEmpty() && !r.Supply.isEmpty() && !s.supplies.contains(r.Supply))
        s.supplies.prepend(r.Supply); // saved in another language: shown as it was saved
    s.capacity = NumberFormat::formatGeneral(project.DesignCapacity(), 4, separator);
    return s;
}

int InquirySupplyIndex(const InquirySource& source) {
    if (source.supplies.isEmpty())
        return -1;
    if (source.supplyIndex >= 0 && source.supplyIndex < source.supplies.size())
        return source.supplyIndex;
    if (!source.supplyText.isEmpty()) {
        const QString wanted = source.supplyText.toUpper();
        for (int i = 0; i < source.supplies.size(); ++i) {
            if (source.supplies[i].toUpper() == wanted)
                return i;
        }
    }
    return 0;
}

InquiryFields InitialInquiryFields(const InquirySource& source, const TCustomerSettings* settings,
                                   TUserParams* units, Language language, QChar separator) {
    const auto general = [separator](double value) {
        return std::isfinite(value) ? NumberFormat::formatGeneral(value, 4, separator) : QString();
    };
    InquiryFields f;
    f.family = source.family;
    f.subject = language.text(TextId::InquiryHeading);
    f.product = source.productText;
    f.model = source.model;
    f.refrigerant = source.refrigerant;
    f.supply = source.supplies.value(InquirySupplyIndex(source));
    f.frequency = source.frequency;
    f.capacity = source.capacity;
    f.liquidCaption = InquiryText::caption(language, TextId::InquiryLiquidTemperature);
    const FamilyTraits* traits = traitsOfNumber(source.family);
    const bool unit = traits && traits->IsUnit;
    if (settings) {
        f.evaporating = general(settings->EvapTemp());
        f.condensing = general(settings->CondTemp());
        f.suction = general(settings->SuctionGasTemp());
        f.liquid = general(unit ? settings->AmbientTemp() : settings->LiquidTemp());
        if (f.capacity.isEmpty())
            f.capacity = general(settings->DesignCapacity());
        const double frequency = settings->OperatingFrequency();
        if (std::isfinite(frequency))
            f.frequency = NumberFormat::formatFixed(frequency, 1, separator);
        if (unit) {
            const QString caption = settings->ItemCaption(25);
            f.liquidCaption = caption.isEmpty()
                                  ? InquiryText::caption(language, TextId::AmbientTemperature)
                                  : caption;
        }
        // What an earlier inquiry stored in the project.
        const ProjectRecord& stored = settings->Record();
        if (!stored.Subject.isEmpty())
            f.subject = stored.Subject;
        if (stored.Pieces > 0)
            f.pieces = QString::number(stored.Pieces);
        if (!stored.Comment.isEmpty())
            f.comment = QStringList{stored.Comment};
    } else {
        f.evaporating = general(source.evaporating);
        f.condensing = general(source.condensing);
        f.suction = general(source.suction);
        f.liquid = general(source.liquid);
        if (unit) {
            f.liquid = source.ambientText;
            if (!source.ambientCaption.isEmpty())
                f.liquidCaption = source.ambientCaption;
        }
    }
    // A condensing unit's condensing temperature is its balance result, not an input.
    if (unit && source.hasUnitResult)
        f.condensing = source.unitCondensing;
    else if (unit && !settings)
        f.condensing.clear();
    if (source.noModels) {
        f.comment = QStringList{language.text(TextId::ContactForProductInformation)};
        f.commentIsNotice = true;
    }
    InquiryText::updateUnitLabels(f, units, separator);
    return f;
}
