#pragma once

#include "texts/Language.h"

#include <QString>
#include <QStringList>

// One message for the user's mail program, as the inquiry, the tender editor and the message
// window compose it.
struct MailMessage {
    // "SMTP:" followed by the recipient's address from the settings file.
    QString address;
    // The recipient's display name. Shown by the windows; a mailto: address has no place for
    // it, so it is not handed over.
    QString name;
    QString subject;
    // Lines separated by CR LF.
    QString body;
    // False: no recipient; the user fills it in in the mail program.
    bool withRecipient = true;
};

// The program call that hands a message over, computed without running anything.
struct MailCommand {
    QString program;
    QStringList arguments;
    // Why the message must not be handed over (an address that is not plain, a text too long
    // for a command line); empty when the command may run.
    QString refusal;

    bool isRunnable() const { return refusal.isEmpty(); }
};

// The message goes to xdg-email as one mailto: address that we encode ourselves: xdg-email
// treats such an argument as it is, whereas its --subject and --body options refuse empty
// texts, pass the text through the shell's echo (which reads backslashes as escapes) and turn
// CR LF into two line breaks. The address is checked before anything else (MailAddress::isPlain)
// and the subject and body are percent-encoded, so no part of the message can add a header,
// an attachment or an option.
MailCommand BuildMailCommand(const MailMessage& message, Language language);

namespace MailCommandParts {

inline const QString Program = QStringLiteral("xdg-email");

// The subject on one line: every line break (CR LF, CR or LF) becomes one blank.
QString subjectLine(const QString& subject);

// mailto:address?subject=...&body=... (no address when `address` is empty). Everything but
// ASCII letters, digits and "-._~" (and the "@" of the address) is percent-encoded as UTF-8;
// line breaks become CR LF (%0D%0A); NUL characters are dropped.
QString mailtoUri(const QString& address, const QString& subject, const QString& body);

// The longest single argument the system passes to a program (MAX_ARG_STRLEN on Linux, 32
// pages: 128 KiB), less what the mail program adds when it passes the address on; and
// the room left for arguments by sysconf(_SC_ARG_MAX) after the environment.
qsizetype argumentLimit();

} // namespace MailCommandParts
