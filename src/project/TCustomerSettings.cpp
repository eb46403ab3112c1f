#include "project/TCustomerSettings.h"

#include "platform/DelphiDateTime.h"
#include "platform/NumberFormat.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"
#include "units/UnitSets.h"

#include <cmath>

namespace {

// Text numbers of the item captions; 0 = no caption text (see captionOf).
constexpr std::array<int, ProjectRecord::ItemCount> CaptionTexts = {
    274, 292, 241, 242, 0,   0,   243, 244, 245, 275, 276, 111, 112,
    277, 0,   0,   150, 113, 114, 152, 153, 115, 117, 154, 155, 121};

QString captionOf(int item, Language language) {
    // The second and third address lines sit under the first one without a caption of their own.
    if (item == 4 || item == 5)
        return QStringLiteral(" ");
    const int text = CaptionTexts[item];
    if (text == 0)
        return {};
    return RemoveChars(language.text(text), QStringLiteral("&:")) + QLatin1Char(':');
}

} // namespace

TCustomerSettings::TCustomerSettings(TUserParams* units, Language language) : m_units(units) {
    m_record.Created = DelphiDateTime::now();
    LoadItemCaptions(language);
}

void TCustomerSettings::LoadItemCaptions(Language language) {
    for (int i = 0; i < ProjectRecord::ItemCount; ++i)
        SetItemCaption(i, captionOf(i, language));
}

TCustomerSettings::FixedUnit TCustomerSettings::fixedUnit(Quantity quantity) {
    switch (quantity) {
    case Quantity::Capacity: // kW
        return {12, 1, TUserParams::CapacityIndex};
    case Quantity::Frequency: // Hz
        return {8, 0, TUserParams::FrequencyIndex};
    case Quantity::Temperature: // °C
        return {1, 1, TUserParams::TemperatureIndex};
    case Quantity::TempDifference: // K
        break;
    }
    return {2, 0, TUserParams::TempDifferenceIndex};
}

double TCustomerSettings::toUser(Quantity quantity, double stored) const {
    if (!m_units)
        return stored;
    const FixedUnit fixed = fixedUnit(quantity);
    const int userUnit = m_units->Param(fixed.parameter).unit;
    return m_units->Convert(fixed.kind, fixed.unit, userUnit, stored);
}

double TCustomerSettings::fromUser(Quantity quantity, double value) const {
    if (!m_units)
        return value;
    const FixedUnit fixed = fixedUnit(quantity);
    const int userUnit = m_units->Param(fixed.parameter).unit;
    return m_units->Convert(fixed.kind, userUnit, fixed.unit, value);
}

QString TCustomerSettings::unitName(Quantity quantity) const {
    if (!m_units)
        return {};
    return ParamUnitName(m_units, fixedUnit(quantity).parameter);
}

QString TCustomerSettings::withUnit(const QString& number, Quantity quantity) const {
    const QString unit = unitName(quantity);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

double TCustomerSettings::DesignCapacity() const {
    return toUser(Quantity::Capacity, m_record.DesignCapacity);
}
double TCustomerSettings::OperatingFrequency() const {
    return toUser(Quantity::Frequency, m_record.OperatingFrequency);
}
double TCustomerSettings::EvapTemp() const {
    return toUser(Quantity::Temperature, m_record.EvapTemp);
}
double TCustomerSettings::CondTemp() const {
    return toUser(Quantity::Temperature, m_record.CondTemp);
}
double TCustomerSettings::SuctionGasTemp() const {
    return toUser(Quantity::Temperature, m_record.SuctionGasTemp);
}
double TCustomerSettings::LiquidTemp() const {
    return toUser(Quantity::Temperature, m_record.LiquidTemp);
}
double TCustomerSettings::EvapSuperheat() const {
    return toUser(Quantity::TempDifference, m_record.EvapSuperheat);
}
double TCustomerSettings::AmbientTemp() const {
    return toUser(Quantity::Temperature, m_record.AmbientTemp);
}

void TCustomerSettings::SetDesignCapacity(double value) {
    m_record.DesignCapacity = fromUser(Quantity::Capacity, value);
}
void TCustomerSettings::SetOperatingFrequency(double value) {
    m_record.OperatingFrequency = fromUser(Quantity::Frequency, value);
}
void TCustomerSettings::SetEvapTemp(double value) {
    m_record.EvapTemp = fromUser(Quantity::Temperature, value);
}
void TCustomerSettings::SetCondTemp(double value) {
    m_record.CondTemp = fromUser(Quantity::Temperature, value);
}
void TCustomerSettings::SetSuctionGasTemp(double value) {
    m_record.SuctionGasTemp = fromUser(Quantity::Temperature, value);
}
void TCustomerSettings::SetLiquidTemp(double value) {
    m_record.LiquidTemp = fromUser(Quantity::Temperature, value);
}
void TCustomerSettings::SetEvapSuperheat(double value) {
    m_record.EvapSuperheat = fromUser(Quantity::TempDifference, value);
}
void TCustomerSettings::SetAmbientTemp(double value) {
    m_record.AmbientTemp = fromUser(Quantity::Temperature, value);
}

std::optional<double> TCustomerSettings::RequiredCapacity() const {
    if (!m_trailer.RequiredCapacity)
        return std::nullopt;
    return toUser(Quantity::Capacity, *m_trailer.RequiredCapacity);
}
void TCustomerSettings::SetRequiredCapacity(std::optional<double> value) {
    m_trailer.RequiredCapacity =
        value ? std::optional<double>(fromUser(Quantity::Capacity, *value)) : std::nullopt;
}

void TCustomerSettings::SetItemCaption(int item, const QString& caption) {
    if (item < 0 || item >= ProjectRecord::ItemCount)
        return;
    m_record.ItemCaptions[item] = caption.left(ProjectRecord::CaptionCapacity);
}

QString TCustomerSettings::ItemCaption(int item) const {
    if (item < 0 || item >= ProjectRecord::ItemCount)
        return {};
    return m_record.ItemCaptions[item];
}

QString TCustomerSettings::ItemText(int item, QChar separator) const {
    const auto fixed2 = [separator](double value) {
        return NumberFormat::formatFixed(value, 2, separator);
    };
    // A value the project has none for (the condensing temperature of a unit that was not
    // selected) shows as "-", without a unit.
    const auto measured = [this, &fixed2](double value, Quantity quantity) {
        return std::isfinite(value) ? withUnit(fixed2(value), quantity) : QStringLiteral("-");
    };
    const ProjectRecord& r = m_record;
    switch (item) {
    case 0:
        return r.Subject;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        return r.Customer.field(item - 1);
    case 9:
        return r.Product;
    case 10:
        return r.Model;
    case 11:
        return r.Refrigerant;
    case 12:
        return r.Supply;
    case 13:
        return QString::number(r.Pieces);
    case 16:
        return withUnit(NumberFormat::formatGeneral(DesignCapacity(), 4, separator),
                        Quantity::Capacity);
    case 17:
        return fixed2(OperatingFrequency());
    case 18:
        return measured(EvapTemp(), Quantity::Temperature);
    case 19:
        return measured(SuctionGasTemp(), Quantity::Temperature);
    case 20:
        return measured(SuctionSuperheat(), Quantity::TempDifference);
    case 21:
        return measured(EvapSuperheat(), Quantity::TempDifference);
    case 22:
        return measured(CondTemp(), Quantity::Temperature);
    case 23:
        return measured(LiquidTemp(), Quantity::Temperature);
    case 24:
        return measured(LiquidSubcooling(), Quantity::TempDifference);
    case 25:
        return measured(AmbientTemp(), Quantity::Temperature);
    default:
        return {};
    }
}
