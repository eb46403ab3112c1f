#include "inquiry/InquiryFields.h"

#include "inquiry/InquiryText.h"
#include "platform/NumberFormat.h"
#include "project/TCustomerSettings.h"
#include "selection/SelectionSnapshot.h"
#include "selection/SupplyList.h"
#include "texts/Texts.h"

#include <cmath>

namespace {

// The supply lists of the separating hood and condensing unit windows start with the general
// entries; the inquiry offers the supply letters only.
constexpr int kFirstLetterEntry = 4;

// The supply entries the inquiry offers: the screw compressors' whole list, the others' letters.
QStringList inquirySupplies(ProductFamily family, Language language) {
    const QStringList supplies = SupplyList(family, language);
    return family == ProductFamily::Screw ? supplies : supplies.mid(kFirstLetterEntry);
}

double numberOr(const QString& text, double fallback, QChar separator) {
    double value = fallback;
    NumberFormat::parse(text, value, false, separator);
    return value;
}

} // namespace

InquirySource InquirySourceOf(const SelectionSnapshot& s, bool noModels) {
    InquirySource source;
    source.family = static_cast<int>(s.Family);
    source.productText = StripAmpersands(s.Lang.text(9 + source.family));
    source.model = s.Selected.valid() ? s.Selected.Model : QString();
    source.refrigerant = s.Refrigerant;
    source.supplies = inquirySupplies(s.Family, s.Lang);
    if (s.Family == ProductFamily::Screw) {
        source.supplyIndex = s.Inputs.SupplyIndex;
    } else {
        source.supplyText = s.ModelSupplyText.isEmpty() ? s.SupplyText : s.ModelSupplyText;
    }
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
    if (s.Family == ProductFamily::CondensingUnit) {
        source.hasUnitResult = s.Selected.valid();
        source.unitCondensing = s.Selected.text(s.row(ResultRow::CondensingTemperature));
        source.ambientCaption = InquiryText::caption(s.Lang, 121);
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
    s.productText = StripAmpersands(language.text(9 + s.family));
    s.model = r.Model;
    s.refrigerant = r.Refrigerant;
    s.supplies = inquirySupplies(static_cast<ProductFamily>(s.family), language);
    s.supplyText = r.Supply;
    if (!s.supplies.isEmpty() && !r.Supply.isEmpty() && !s.supplies.contains(r.Supply))
        s.supplies.prepend(r.Supply); // saved in another language: shown as it was saved
    s.capacity = NumberFormat::FormatGeneral(project.DesignCapacity(), 4, 1, separator);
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
        return std::isfinite(value) ? NumberFormat::FormatGeneral(value, 4, 1, separator)
                                    : QString();
    };
    InquiryFields f;
    f.family = source.family;
    f.subject = language.text(272);
    f.product = source.productText;
    f.model = source.model;
    f.refrigerant = source.refrigerant;
    f.supply = source.supplies.value(InquirySupplyIndex(source));
    f.frequency = source.frequency;
    f.capacity = source.capacity;
    f.liquidCaption = InquiryText::caption(language, 283);
    const bool unit = source.family == 3;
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
            f.liquidCaption = caption.isEmpty() ? InquiryText::caption(language, 121) : caption;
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
        f.comment = QStringList{language.text(815)};
        f.commentIsNotice = true;
    }
    InquiryText::updateUnitLabels(f, units, separator);
    return f;
}
