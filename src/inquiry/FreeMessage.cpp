#include "inquiry/FreeMessage.h"

#include "platform/IniFile.h"
#include "texts/Texts.h"

namespace {

const QString MessageIndent = QStringLiteral("    ");

QString plain(Language language, int number) {
    return StripAmpersands(language.text(number));
}

} // namespace

namespace FreeMessage {

Recipient recipient(const IniFile& settings, const QString& defaultName) {
    const QString internet = QStringLiteral("Internet");
    Recipient r;
    r.address = QStringLiteral("SMTP:") +
                settings.readString(internet, QStringLiteral("EMailoffice"), DefaultOfficeMail);
    r.name = settings.readString(internet, QStringLiteral("Name"), defaultName);
    return r;
}

QString senderHeading(Language language) {
    return RemoveChars(language.text(TextId::Sender), QStringLiteral(":&")) + QLatin1Char(':');
}

QString postalCaption(Language language) {
    return plain(language, TextId::PostalAddress);
}

QString messageCaption(Language language) {
    return plain(language, TextId::Message);
}

QString fieldCaption(Language language, int number) {
    return plain(language, number);
}

QString body(Language language, const PersonalData& sender, const QStringList& messageLines) {
    QStringList lines;
    lines << senderHeading(language);
    lines << MessageIndent + fieldCaption(language, 240) + QLatin1Char(' ') + sender.name;
    lines << MessageIndent + fieldCaption(language, 241) + QLatin1Char(' ') + sender.company;
    if (!sender.postLines.isEmpty()) {
        lines << MessageIndent + postalCaption(language) + QLatin1Char(':');
        for (const QString& line : sender.postLines) {
            if (!line.isEmpty())
                lines << MessageIndent + MessageIndent + line;
        }
    }
    lines << MessageIndent + fieldCaption(language, 243) + QLatin1Char(' ') + sender.phone;
    lines << MessageIndent + fieldCaption(language, 244) + QLatin1Char(' ') + sender.fax;
    lines << MessageIndent + fieldCaption(language, 245) + QLatin1Char(' ') + sender.email;
    lines << QString();
    lines << messageCaption(language);
    lines << messageLines;
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}

MailMessage message(const Recipient& recipient, const QString& subject, const QString& body) {
    MailMessage m;
    m.address = recipient.address;
    m.name = recipient.name;
    m.subject = subject;
    m.body = body;
    return m;
}

} // namespace FreeMessage
