#include "inquiry/InquiryLetter.h"

#include "inquiry/InquiryText.h"
#include "platform/NumberFormat.h"
#include "printing/PrintFontStyle.h"
#include "printing/PrintJob.h"
#include "printing/TSimplePrint.h"
#include "printing/TextWrap.h"
#include "project/CustomerLines.h"
#include "project/TCustomerSettings.h"
#include "selection/FamilyTraitsOf.h"
#include "texts/Texts.h"

#include <algorithm>

namespace {

QString cleaned(const QString& caption) {
    return RemoveChars(caption, QStringLiteral("&:"));
}

} // namespace

bool InquiryLetter::faxSenderComplete() const {
    return !sender.name.isEmpty() && !sender.fax.isEmpty();
}

QString InquiryLetter::documentName() const {
    const QString title = language.text(TextId::InquiryTitle);
    return fields.model.isEmpty() ? title : title + QLatin1Char(' ') + fields.model;
}

void InquiryLetter::printBody(TSimplePrint& print) const {
    const Language l = language;
    const InquiryFields& f = fields;
    const auto caption = [l](int number) { return cleaned(InquiryText::caption(l, number)); };
    const QString colon = QStringLiteral(":");
    const auto field = [&](const QString& label, const QString& value) {
        print.PrintLine({QString(), cleaned(label), colon, value});
    };
    // Lines of a memo: the first beside its caption, the others below it.
    const auto memo = [&](int number, const QStringList& lines) {
        QStringList filled;
        for (const QString& line : lines) {
            if (!line.isEmpty())
                filled << line;
        }
        if (lines.isEmpty())
            return;
        print.PrintLine({QString(), caption(number), colon, filled.value(0)});
        for (qsizetype i = 1; i < filled.size(); ++i)
            print.PrintLine({QString(), QString(), QString(), filled[i]});
    };

    // The colon stands on its tab at 60 mm. Only where a caption of the language would reach it
    // (French) does it move right, to a blank's width after the widest caption.
    const auto colonAfter = [&](double start, const QStringList& captions) {
        double widest = 0;
        for (const QString& text : captions)
            widest = std::max(widest, print.TextWidth(text));
        return std::max(60.0, start + widest + print.TextWidth(QStringLiteral(" ")));
    };
    print.SetFontColor(Qt::black);
    print.SetFontStyle(PrintFontStyle::Normal);
    QStringList fieldCaptions;
    for (int number : {TextId::Name, TextId::Company, TextId::Phone, TextId::Fax, TextId::EMail,
                       TextId::PostalAddress, TextId::DeliveryAddress, TextId::Product,
                       TextId::Model, TextId::Pieces, TextId::DesignConditions})
        fieldCaptions << caption(number);
    const double fieldColon = colonAfter(10, fieldCaptions);
    QStringList conditionCaptions{cleaned(f.liquidCaption)};
    for (int number : {TextId::Refrigerant, TextId::ElectricalSupply, TextId::OperatingFrequency,
                       TextId::InquiryEvaporatingTemperature, TextId::InquiryCondensingTemperature,
                       TextId::InquiryRefrigeratingCapacity, TextId::InquirySuctionGasTemperature,
                       TextId::InquiryLiquidTemperature})
        conditionCaptions << caption(number);
    // One colon column for the sender, the inquiry and the design conditions.
    const double colonX = std::max(fieldColon, colonAfter(15, conditionCaptions));

    print.SetFontStyle(PrintFontStyle::Bold);
    print.PrintLine({});
    print.SetTabs({5, 10, colonX, colonX + 5});
    print.PrintLine({caption(TextId::Subject), QString(), colon, f.subject});
    print.PrintLine({});
    print.PrintLine({caption(TextId::Sender)});
    print.SetFontStyle(PrintFontStyle::Normal);
    field(InquiryText::caption(l, TextId::Name), sender.name);
    field(InquiryText::caption(l, TextId::Company), sender.company);
    memo(TextId::PostalAddress, sender.postLines);
    memo(TextId::DeliveryAddress, sender.deliveryLines);
    field(InquiryText::caption(l, TextId::Phone), sender.phone);
    field(InquiryText::caption(l, TextId::Fax), sender.fax);
    field(InquiryText::caption(l, TextId::EMail), sender.email);

    print.PrintLine({});
    print.SetFontStyle(PrintFontStyle::Bold);
    print.PrintLine({caption(TextId::InquiryHeading)});
    print.SetFontStyle(PrintFontStyle::Normal);
    field(caption(TextId::Product), f.product);
    field(caption(TextId::Model), f.model);
    field(caption(TextId::Pieces), f.pieces);
    print.PrintLine({QString(), caption(TextId::DesignConditions), colon});

    print.SetTabs({15, colonX, colonX + 5});
    const auto condition = [&](const QString& label, const QString& value) {
        print.PrintLine({cleaned(label), colon, value});
    };
    condition(caption(TextId::Refrigerant), f.refrigerant);
    condition(caption(TextId::InquiryRefrigeratingCapacity), f.capacity + f.capacityUnit);
    condition(caption(TextId::InquiryEvaporatingTemperature), f.evaporating + f.evaporatingUnit);
    condition(caption(TextId::InquiryCondensingTemperature), f.condensing + f.condensingUnit);
    condition(caption(TextId::InquirySuctionGasTemperature), f.suction + f.suctionUnit);
    condition(f.liquidCaption.isEmpty() ? caption(TextId::InquiryLiquidTemperature)
                                        : f.liquidCaption,
              f.liquid + f.liquidUnit);
    condition(caption(TextId::ElectricalSupply), f.supply);
    condition(caption(TextId::OperatingFrequency), f.frequency + f.frequencyUnit);

    print.SetTabs({5, 10, 15, colonX});
    print.PrintLine({});
    if (!f.comment.isEmpty()) {
        print.PrintLine({QString(), caption(TextId::Comment), QString(), colon});
        // Long comment lines wrap inside the page instead of running off its edge.
        const double width = print.PrintableWidth() - 15 - 2;
        for (const QString& line : f.comment) {
            if (line.isEmpty())
                continue;
            for (const QString& piece : wrapText(print, line, width))
                print.PrintLine({QString(), QString(), piece});
        }
    }
}

bool InquiryLetter::print(PrintJob& job, const LetterheadData& letterhead) const {
    {
        TSimplePrint print(job, letterhead);
        if (customer.shown())
            print.SetCustomerBlock(CustomerCaptionList(language),
                                   CustomerValueList(customer.record));
        print.SetFaxForm(faxForm);
        printBody(print);
    }
    return !job.hasFailed();
}

bool InquiryLetter::printToPdf(const LetterheadData& letterhead, const QString& fileName,
                               QString* error) const {
    PrintJob job(language);
    job.setDocumentName(documentName());
    if (job.beginPdfFile(fileName))
        print(job, letterhead);
    const bool written = job.end();
    if (!written && error)
        *error = job.errorText();
    return written;
}

void InquiryLetter::storeInto(TCustomerSettings& settings, QChar separator) const {
    const InquiryFields& f = fields;
    ProjectRecord& r = settings.Record();
    if (!customer.include)
        r.Customer.clear();
    else if (customer.selected)
        r.Customer = customer.record;
    r.Subject = f.subject.left(255);
    r.Refrigerant = f.refrigerant.left(10);
    r.Product = f.product.left(255);
    r.Model = f.model.left(50);
    r.Supply = f.supply.left(50);

    int pieces = 0;
    if (NumberFormat::parseInt(f.pieces.trimmed(), pieces))
        r.Pieces = pieces;
    const auto store = [separator](const QString& text, auto setter) {
        double value = 0;
        if (NumberFormat::parse(text, value, false, separator))
            setter(value);
    };
    store(f.capacity, [&](double v) { settings.SetDesignCapacity(v); });
    store(f.evaporating, [&](double v) { settings.SetEvapTemp(v); });
    // A condensing unit's condensing temperature is its result; its design condition is the
    // cooling medium's inlet, kept as the ambient temperature.
    const FamilyTraits* traits = traitsOfNumber(f.family);
    if (traits && !traits->IsUnit)
        store(f.condensing, [&](double v) { settings.SetCondTemp(v); });
    store(f.suction, [&](double v) { settings.SetSuctionGasTemp(v); });
    if (traits && traits->IsUnit)
        store(f.liquid, [&](double v) { settings.SetAmbientTemp(v); });
    else
        store(f.liquid, [&](double v) { settings.SetLiquidTemp(v); });
    store(f.frequency, [&](double v) { settings.SetOperatingFrequency(v); });
    r.Comment = f.comment.join(QLatin1Char(' ')).left(255);
}
