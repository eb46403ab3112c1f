#include "tender/TenderMessages.h"

#include "texts/InLanguage.h"

namespace TenderMessages {

QString tool(Language l, Tool tool) {
    switch (tool) {
    case Tool::FontName:
        return inLanguage(l, "Schriftart", "Font", "Police");
    case Tool::FontSize:
        return inLanguage(l, "Schriftgröße", "Font size", "Taille de police");
    case Tool::Bold:
        return inLanguage(l, "Fett", "Bold", "Gras");
    case Tool::Italic:
        return inLanguage(l, "Kursiv", "Italic", "Italique");
    case Tool::Underline:
        return inLanguage(l, "Unterstrichen", "Underline", "Souligné");
    case Tool::Colour:
        return inLanguage(l, "Schriftfarbe", "Font colour", "Couleur du texte");
    case Tool::AlignLeft:
        return inLanguage(l, "Linksbündig", "Align left", "Aligner à gauche");
    case Tool::AlignCenter:
        return inLanguage(l, "Zentriert", "Centre", "Centrer");
    case Tool::AlignRight:
        return inLanguage(l, "Rechtsbündig", "Align right", "Aligner à droite");
    case Tool::Bullets:
        return inLanguage(l, "Aufzählungszeichen", "Bullets", "Puces");
    case Tool::IndentLess:
        return inLanguage(l, "Einzug verkleinern", "Decrease indent", "Diminuer le retrait");
    case Tool::IndentMore:
        return inLanguage(l, "Einzug vergrößern", "Increase indent", "Augmenter le retrait");
    }
    return {};
}

QString replaceExisting(Language l, const QString& fileName) {
    return inLanguage(l, "Die Datei „%1“ besteht bereits.\nSoll sie ersetzt werden?",
                      "The file \"%1\" already exists.\nDo you want to replace it?",
                      "Le fichier « %1 » existe déjà.\nVoulez-vous le remplacer ?")
        .arg(fileName);
}

QString templateNotRead(Language l, const QString& reason) {
    return inLanguage(l, "Die Textvorlage konnte nicht gelesen werden:\n%1",
                      "The text template could not be read:\n%1",
                      "Le modèle de texte n'a pas pu être lu :\n%1")
        .arg(reason);
}

QString saveChanges(Language l, const QString& fileName) {
    return inLanguage(l, "Sollen die Änderungen an „%1“ gespeichert werden?",
                      "Do you want to save the changes to \"%1\"?",
                      "Voulez-vous enregistrer les modifications de « %1 » ?")
        .arg(fileName);
}

QString partlyRead(Language l, const QString& fileName) {
    return inLanguage(l, "Die Datei „%1“ ist beschädigt und wurde nur teilweise gelesen.",
                      "The file \"%1\" is damaged and was read only in part.",
                      "Le fichier « %1 » est endommagé et n'a été lu qu'en partie.")
        .arg(fileName);
}

} // namespace TenderMessages
