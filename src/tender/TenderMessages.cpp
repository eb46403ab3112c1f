#include "tender/TenderMessages.h"

namespace TenderMessages {

namespace {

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

} // namespace

QString tool(Language l, Tool tool) {
    switch (tool) {
    case Tool::FontName:
        return pick(l, "Schriftart", "Font", "Police");
    case Tool::FontSize:
        return pick(l, "Schriftgröße", "Font size", "Taille de police");
    case Tool::Bold:
        return pick(l, "Fett", "Bold", "Gras");
    case Tool::Italic:
        return pick(l, "Kursiv", "Italic", "Italique");
    case Tool::Underline:
        return pick(l, "Unterstrichen", "Underline", "Souligné");
    case Tool::Colour:
        return pick(l, "Schriftfarbe", "Font colour", "Couleur du texte");
    case Tool::AlignLeft:
        return pick(l, "Linksbündig", "Align left", "Aligner à gauche");
    case Tool::AlignCenter:
        return pick(l, "Zentriert", "Centre", "Centrer");
    case Tool::AlignRight:
        return pick(l, "Rechtsbündig", "Align right", "Aligner à droite");
    case Tool::Bullets:
        return pick(l, "Aufzählungszeichen", "Bullets", "Puces");
    case Tool::IndentLess:
        return pick(l, "Einzug verkleinern", "Decrease indent", "Diminuer le retrait");
    case Tool::IndentMore:
        return pick(l, "Einzug vergrößern", "Increase indent", "Augmenter le retrait");
    }
    return {};
}

QString replaceExisting(Language l, const QString& fileName) {
    return pick(l, "Die Datei „%1“ besteht bereits.\nSoll sie ersetzt werden?",
                "The file \"%1\" already exists.\nDo you want to replace it?",
                "Le fichier « %1 » existe déjà.\nVoulez-vous le remplacer ?")
        .arg(fileName);
}

QString templateNotRead(Language l, const QString& reason) {
    return pick(l, "Die Textvorlage konnte nicht gelesen werden:\n%1",
                "The text template could not be read:\n%1",
                "Le modèle de texte n'a pas pu être lu :\n%1")
        .arg(reason);
}

QString partlyRead(Language l, const QString& fileName) {
    return pick(l, "Die Datei „%1“ ist beschädigt und wurde nur teilweise gelesen.",
                "The file \"%1\" is damaged and was read only in part.",
                "Le fichier « %1 » est endommagé et n'a été lu qu'en partie.")
        .arg(fileName);
}

} // namespace TenderMessages
