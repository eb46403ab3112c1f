#pragma once

#include "inquiry/InquiryFields.h"
#include "inquiry/MailCommand.h"
#include "shell/PersonalData.h"
#include "texts/Language.h"

#include <QString>
#include <QStringList>

class TUserParams;

// The inquiry's captions, unit labels and mail, without widgets.
namespace InquiryText {

// The maker's sales address, when neither the settings file nor the options name one.
inline const QString DefaultSalesMail = QStringLiteral("sales@kryonvel.example");

// The window's label captions: 111 to 113 and 271 to 284 with one ":" at the end, 242 without
// "&" and with ":", 240, 241 and 243 to 247 as they stand (mnemonics kept).
QString caption(Language language, int number);
// The same without "&", as the mail repeats it.
QString plainCaption(Language language, int number);

// The unit label of a numeric field: the name of the user's unit of `parameter`; when that is
// not the base unit (unit 1 of capacities and temperatures, unit 0 of frequencies) and the
// field holds a number, followed by " (", the value in the base unit (4 significant digits, 2
// for frequencies), a blank, the base unit's name and ")".
QString unitLabel(TUserParams* units, int parameter, const QString& text, QChar separator);
// All six unit labels of the fields.
void updateUnitLabels(InquiryFields& fields, TUserParams* units, QChar separator);

// The mail body: sender, customer (when shown), the inquiry with its design conditions and the
// comment, each line ended by CR LF.
QString body(Language language, const InquiryFields& fields, const PersonalData& sender,
             const InquiryCustomer& customer);

struct Recipient {
    QString address; // "SMTP:" + the sales address
    QString name;
};
// The maker's sales address ([Internet] EMailsales, as start-up read it and the options may
// have changed it; DefaultSalesMail when empty) and name ([Internet] Name).
Recipient recipient(const QString& salesMail, const QString& makerName);

MailMessage message(const Recipient& recipient, const QString& subject, const QString& body);

} // namespace InquiryText
