#include "app/BatchTexts.h"

#include "texts/InLanguage.h"

#include <QDir>

namespace BatchTexts {

QString menuItem(Language language) {
    return inLanguage(language, "Stapelauswahl…", "Batch selection…", "Sélection par lots…");
}

QString title(Language language) {
    return inLanguage(language, "Stapelauswahl", "Batch selection", "Sélection par lots");
}

QString fileFilter(Language language) {
    return inLanguage(language, "Auslegungspunkte (*.csv);;Alle Dateien (*)",
                      "Design points (*.csv);;All files (*)",
                      "Points de dimensionnement (*.csv);;Tous les fichiers (*)");
}

QString running(Language language) {
    return inLanguage(language, "Die Auslegungspunkte werden ausgelegt …",
                      "Selecting for the design points …",
                      "Sélection pour les points de dimensionnement …");
}

QString cancel(Language language) {
    return inLanguage(language, "Abbrechen", "Cancel", "Annuler");
}

QString cancelled(Language language, int done, int total) {
    return inLanguage(language,
                      "Die Stapelauswahl wurde nach %1 von %2 Punkten abgebrochen; es wurde "
                      "nichts geschrieben.",
                      "The batch selection was cancelled after %1 of %2 points; nothing was "
                      "written.",
                      "La sélection par lots a été annulée après %1 points sur %2 ; rien n'a "
                      "été écrit.")
        .arg(done)
        .arg(total);
}

QString fileRefused(Language language, const QString& file, const QString& reason) {
    return inLanguage(language, "Die Datei %1 kann nicht ausgelegt werden: %2",
                      "The file %1 cannot be used for a batch selection: %2",
                      "Le fichier %1 ne peut pas servir à une sélection par lots : %2")
        .arg(QDir::toNativeSeparators(file), reason);
}

QString writtenTo(Language language, const QString& file) {
    return inLanguage(language, "Ergebnisse: %1", "Results: %1", "Résultats : %1")
        .arg(QDir::toNativeSeparators(file));
}

QStringList columns(Language language) {
    return {inLanguage(language, "Zeile", "Line", "Ligne"),
            inLanguage(language, "Produktfamilie", "Product family", "Famille de produits"),
            inLanguage(language, "Kältemittel", "Refrigerant", "Réfrigérant"),
            inLanguage(language, "Ausgewähltes Modell", "Selected model", "Modèle sélectionné"),
            inLanguage(language, "Abweichung", "Deviation", "Écart"),
            inLanguage(language, "Status", "Status", "État"),
            inLanguage(language, "Meldungen", "Messages", "Messages")};
}

QString statusWord(Language language, int status) {
    return status == 0   ? inLanguage(language, "ausgewählt", "selected", "sélectionné")
           : status == 2 ? inLanguage(language, "abgelehnt", "refused", "refusé")
                         : inLanguage(language, "fehlgeschlagen", "failed", "échoué");
}

QString openFolder(Language language) {
    return inLanguage(language, "&Ordner öffnen", "&Open folder", "&Ouvrir le dossier");
}

QString close(Language language) {
    return inLanguage(language, "&Schließen", "&Close", "&Fermer");
}

} // namespace BatchTexts
