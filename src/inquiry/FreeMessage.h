#pragma once

#include "inquiry/MailCommand.h"
#include "shell/PersonalData.h"
#include "texts/Language.h"

#include <QString>
#include <QStringList>

class IniFile;

// The free message to the maker that the message window sends: its captions, recipient and
// body, without widgets.
namespace FreeMessage {

// The maker's office address that receives free messages, when the settings file names none.
inline const QString DefaultOfficeMail = QStringLiteral("office@kryonvel.example");

struct Recipient {
    QString address; // "SMTP:" + [Internet] EMailoffice
    QString name;    // [Internet] Name
};
// `defaultName` stands in when the settings file has no name (the maker's company name).
Recipient recipient(const IniFile& settings, const QString& defaultName);

// The captions the body repeats, as the window shows them without "&": sender heading "271:",
// name 240, company 241, phone 243, fax 244, e-mail 245 (with their own ":"), postal address
// 246 (without one) and the message caption 293.
QString senderHeading(Language language);
QString postalCaption(Language language);
QString messageCaption(Language language);
QString fieldCaption(Language language, int number);

// The body: the sender heading, the sender's name and company, the postal address lines (each
// non-empty one, under their caption, when the address has any lines), phone, fax and e-mail,
// an empty line, the message caption and every line of the message; each line ends in CR LF.
QString body(Language language, const PersonalData& sender, const QStringList& messageLines);

MailMessage message(const Recipient& recipient, const QString& subject, const QString& body);

} // namespace FreeMessage
