#include "printing/PrintMessages.h"

namespace {

// German, English, French; every index other than 1 and 3 reads English.
QString pick(Language language, const char* german, const char* english, const char* french) {
    switch (language.index()) {
    case 1:
        return QString::fromUtf8(german);
    case 3:
        return QString::fromUtf8(french);
    default:
        return QString::fromUtf8(english);
    }
}

QString withDetail(QString text, const QString& detail) {
    if (!detail.isEmpty())
        text += QStringLiteral("\n") + detail;
    return text;
}

} // namespace

namespace PrintMessages {

QString noPrinter(Language language) {
    return pick(language, "Es ist kein Drucker eingerichtet. Bitte drucken Sie in eine PDF-Datei.",
                "No printer is installed. Please print to a PDF file.",
                "Aucune imprimante n’est installée. Veuillez imprimer dans un fichier PDF.");
}

QString printerNotOpened(Language language, const QString& printerName) {
    return pick(language, "Der Drucker „%1“ kann nicht geöffnet werden.",
                "The printer “%1” cannot be opened.", "Impossible d’ouvrir l’imprimante « %1 ».")
        .arg(printerName);
}

QString fileNotWritten(Language language, const QString& fileName, const QString& detail) {
    return withDetail(pick(language, "Die Datei „%1“ kann nicht geschrieben werden.",
                           "The file “%1” cannot be written.",
                           "Impossible d’écrire le fichier « %1 ».")
                          .arg(fileName),
                      detail);
}

QString outputNotOpened(Language language) {
    return pick(language, "Die Druckausgabe kann nicht geöffnet werden.",
                "The print output cannot be opened.",
                "Impossible d’ouvrir la sortie d’impression.");
}

QString pageNotStarted(Language language) {
    return pick(language, "Der Drucker hat keine neue Seite begonnen; der Druck wurde abgebrochen.",
                "The printer did not start a new page; printing was stopped.",
                "L’imprimante n’a pas commencé de nouvelle page ; l’impression a été interrompue.");
}

QString pdfFileTitle(Language language) {
    return pick(language, "In PDF-Datei drucken", "Print to PDF file",
                "Imprimer dans un fichier PDF");
}

QString pdfFileFilter(Language language) {
    return pick(language, "PDF-Dateien (*.pdf)", "PDF files (*.pdf)", "Fichiers PDF (*.pdf)");
}

} // namespace PrintMessages
