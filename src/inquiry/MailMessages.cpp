#include "inquiry/MailMessages.h"

#include "texts/InLanguage.h"

namespace MailMessages {

QString addressRefused(Language language, const QString& address) {
    return inLanguage(
               language,
               "Die Empfängeradresse „%1“ aus der Einstellungsdatei ist keine einfache "
               "E-Mail-Adresse (name@firma.de). Die Nachricht wurde nicht übergeben.",
               "The recipient address “%1” in the settings file is not a plain e-mail address "
               "(name@company.com). The message was not handed over.",
               "L’adresse du destinataire « %1 » du fichier de paramètres n’est pas une simple "
               "adresse e-mail (nom@societe.fr). Le message n’a pas été transmis.")
        .arg(address);
}

QString programMissing(Language language, const QString& program) {
    return inLanguage(
               language,
               "Das Programm „%1“ wurde nicht gefunden. Bitte installieren Sie das Paket "
               "xdg-utils.",
               "The program “%1” was not found. Please install the package xdg-utils.",
               "Le programme « %1 » est introuvable. Veuillez installer le paquet xdg-utils.")
        .arg(program);
}

QString programNotStarted(Language language, const QString& program, const QString& reason) {
    return inLanguage(language, "Das Programm „%1“ konnte nicht gestartet werden: %2",
                      "The program “%1” could not be started: %2",
                      "Impossible de lancer le programme « %1 » : %2")
        .arg(program, reason);
}

QString programCrashed(Language language, const QString& program) {
    return inLanguage(language, "Das Programm „%1“ wurde unerwartet beendet.",
                      "The program “%1” ended unexpectedly.",
                      "Le programme « %1 » s’est terminé de façon inattendue.")
        .arg(program);
}

QString programFailed(Language language, int exitCode) {
    return inLanguage(language, "Das E-Mail-Programm meldet einen Fehler (Code %1).",
                      "The mail program reports an error (code %1).",
                      "Le programme de messagerie signale une erreur (code %1).")
        .arg(exitCode);
}

QString noMailProgram(Language language) {
    return inLanguage(language, "Auf diesem Rechner ist kein E-Mail-Programm eingerichtet.",
                      "No mail program is set up on this computer.",
                      "Aucun programme de messagerie n’est configuré sur cet ordinateur.");
}

QString tooLong(Language language, qsizetype bytes, qsizetype limit) {
    return inLanguage(
               language,
               "Die Nachricht ist zu lang für die Übergabe an das E-Mail-Programm (%1 Bytes, "
               "höchstens %2). Bitte kürzen Sie den Text.",
               "The message is too long to be handed to the mail program (%1 bytes, at most "
               "%2). Please shorten the text.",
               "Le message est trop long pour être transmis au programme de messagerie "
               "(%1 octets, au plus %2). Veuillez raccourcir le texte.")
        .arg(bytes)
        .arg(limit);
}

QString noAnswer(Language language, int minutes) {
    return inLanguage(
               language,
               "Das E-Mail-Programm hat sich nach %1 Minuten nicht zurückgemeldet. Ist die "
               "Nachricht dort geöffnet, senden Sie sie bitte von dort.",
               "The mail program has not answered after %1 minutes. If the message is open "
               "there, please send it from there.",
               "Le programme de messagerie n’a pas répondu après %1 minutes. Si le message y "
               "est ouvert, veuillez l’envoyer depuis ce programme.")
        .arg(minutes);
}

QString waiting(Language language) {
    return inLanguage(language, "Die Nachricht wird an das E-Mail-Programm übergeben …",
                      "Handing the message to the mail program …",
                      "Transmission du message au programme de messagerie …");
}

} // namespace MailMessages
