#include "printing/PrintMessages.h"

#include "texts/InLanguage.h"

namespace {

QString withDetail(QString text, const QString& detail) {
    if (!detail.isEmpty())
        text += QStringLiteral("\n") + detail;
    return text;
}

} // namespace

namespace PrintMessages {

QString noPrinter(Language language) {
    return inLanguage(language,
                      "Es ist kein Drucker eingerichtet. Bitte drucken Sie in eine PDF-Datei.",
                      "No printer is installed. Please print to a PDF file.",
                      "Aucune imprimante n’est installée. Veuillez imprimer dans un fichier PDF.");
}

QString printerNotOpened(Language language, const QString& printerName) {
    return inLanguage(language, "Der Drucker „%1“ kann nicht geöffnet werden.",
                      "The printer “%1” cannot be opened.",
                      "Impossible d’ouvrir l’imprimante « %1 ».")
        .arg(printerName);
}

QString fileNotWritten(Language language, const QString& fileName, const QString& detail) {
    return withDetail(inLanguage(language, "Die Datei „%1“ kann nicht geschrieben werden.",
                                 "The file “%1” cannot be written.",
                                 "Impossible d’écrire le fichier « %1 ».")
                          .arg(fileName),
                      detail);
}

QString outputNotOpened(Language language) {
    return inLanguage(language, "Die Druckausgabe kann nicht geöffnet werden.",
                      "The print output cannot be opened.",
                      "Impossible d’ouvrir la sortie d’impression.");
}

QString pageNotStarted(Language language) {
    return inLanguage(
        language, "Der Drucker hat keine neue Seite begonnen; der Druck wurde abgebrochen.",
        "The printer did not start a new page; printing was stopped.",
        "L’imprimante n’a pas commencé de nouvelle page ; l’impression a été interrompue.");
}

QString pdfFileTitle(Language language) {
    return inLanguage(language, "In PDF-Datei drucken", "Print to PDF file",
                      "Imprimer dans un fichier PDF");
}

QString pdfFileFilter(Language language) {
    return inLanguage(language, "PDF-Dateien (*.pdf)", "PDF files (*.pdf)", "Fichiers PDF (*.pdf)");
}

} // namespace PrintMessages
