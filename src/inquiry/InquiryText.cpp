#include "inquiry/InquiryText.h"

#include "platform/NumberFormat.h"
#include "project/CustomerLines.h"
#include "texts/Texts.h"
#include "units/TUserParams.h"
#include "units/UnitSets.h"

namespace {

const QString Indent = QStringLiteral("     ");

void addLines(QStringList& lines, const QString& heading, const QStringList& entries) {
    if (entries.isEmpty())
        return;
    lines << heading;
    for (const QString& entry : entries) {
        if (!entry.isEmpty())
            lines << Indent + Indent + entry;
    }
}

} // namespace

namespace InquiryText {

QString caption(Language language, int number) {
    const QString text = language.text(number);
    if (number == 242)
        return RemoveChars(text, QStringLiteral("&:")) + QLatin1Char(':');
    if ((number >= 111 && number <= 113) || (number >= 271 && number <= 284))
        return RemoveChars(text, QStringLiteral(":")) + QLatin1Char(':');
    return text;
}

QString plainCaption(Language language, int number) {
    return StripAmpersands(caption(language, number));
}

QString unitLabel(TUserParams* units, int parameter, const QString& text, QChar separator) {
    if (!units)
        return {};
    const QString name = ParamUnitName(units, parameter);
    const int base = parameter == TUserParams::FrequencyIndex ? 0 : 1;
    const int kind = units->ParamKind(parameter);
    const int unit = units->ParamUnit(parameter);
    double value = 0;
    if (unit == base || !NumberFormat::parse(text, value, false, separator))
        return name;
    const double inBase = units->Convert(kind, unit, base, value);
    units->SetKind(kind);
    units->SetUnit(base);
    const QString baseName = units->UnitName();
    const int precision = parameter == TUserParams::FrequencyIndex ? 2 : 4;
    return name + QStringLiteral(" (") + NumberFormat::formatGeneral(inBase, precision, separator) +
           QLatin1Char(' ') + baseName + QLatin1Char(')');
}

void updateUnitLabels(InquiryFields& f, TUserParams* units, QChar separator) {
    const int temperature = TUserParams::TemperatureIndex;
    f.capacityUnit = unitLabel(units, TUserParams::CapacityIndex, f.capacity, separator);
    f.evaporatingUnit = unitLabel(units, temperature, f.evaporating, separator);
    f.condensingUnit = unitLabel(units, temperature, f.condensing, separator);
    f.suctionUnit = unitLabel(units, temperature, f.suction, separator);
    f.liquidUnit = unitLabel(units, temperature, f.liquid, separator);
    f.frequencyUnit = unitLabel(units, TUserParams::FrequencyIndex, f.frequency, separator);
}

QString body(Language l, const InquiryFields& f, const PersonalData& sender,
             const InquiryCustomer& customer) {
    const auto line = [l](int number, const QString& value) {
        return plainCaption(l, number) + QLatin1Char(' ') + value;
    };
    QStringList lines;
    lines << plainCaption(l, 271);
    lines << Indent + line(240, sender.name);
    lines << Indent + line(241, sender.company);
    addLines(lines, Indent + plainCaption(l, 246) + QLatin1Char(':'), sender.postLines);
    addLines(lines, Indent + plainCaption(l, 247) + QLatin1Char(':'), sender.deliveryLines);
    lines << Indent + line(243, sender.phone);
    lines << Indent + line(244, sender.fax);
    lines << Indent + line(245, sender.email);
    lines << QString();
    if (customer.shown()) {
        const QStringList captions = CustomerCaptionList(l);
        lines << captions.value(0);
        for (int i = 0; i < CustomerRecord::FieldCount; ++i) {
            const QString& value = customer.record.field(i);
            if (!value.isEmpty())
                lines << Indent + captions.value(i + 1) + QLatin1Char(' ') + value;
        }
    }
    lines << QString();
    lines << plainCaption(l, 272);
    lines << Indent + line(275, f.product);
    lines << Indent + line(276, f.model);
    lines << Indent + line(277, f.pieces);
    lines << Indent + plainCaption(l, 278);
    lines << Indent + Indent + line(111, f.refrigerant);
    lines << Indent + Indent + line(281, f.capacity + f.capacityUnit);
    lines << Indent + Indent + line(279, f.evaporating + f.evaporatingUnit);
    lines << Indent + Indent + line(280, f.condensing + f.condensingUnit);
    lines << Indent + Indent + line(282, f.suction + f.suctionUnit);
    const QString liquidCaption =
        f.liquidCaption.isEmpty() ? plainCaption(l, 283) : StripAmpersands(f.liquidCaption);
    lines << Indent + Indent + liquidCaption + QLatin1Char(' ') + f.liquid + f.liquidUnit;
    lines << Indent + Indent + line(112, f.supply);
    lines << Indent + Indent + line(113, f.frequency + f.frequencyUnit);
    lines << QString();
    addLines(lines, Indent + plainCaption(l, 284), f.comment);
    QString text;
    for (const QString& entry : lines)
        text += entry + QLatin1String("\r\n");
    return text;
}

Recipient recipient(const QString& salesMail, const QString& makerName) {
    Recipient r;
    r.address = QStringLiteral("SMTP:") + (salesMail.isEmpty() ? DefaultSalesMail : salesMail);
    r.name = makerName;
    return r;
}

MailMessage message(const Recipient& recipient, const QString& subject, const QString& body) {
    MailMessage m;
    m.address = recipient.address;
    m.name = recipient.name;
    m.subject = subject;
    m.body = body;
    return m;
}

} // namespace InquiryText
