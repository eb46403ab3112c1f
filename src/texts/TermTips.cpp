#include "texts/TermTips.h"

namespace {

struct TermTipTexts {
    const char* german;
    const char* english;
    const char* french;
};

// In the order of Term.
constexpr TermTipTexts kTips[] = {
    {"Der Teil der Sauggasüberhitzung, der noch im Verdampfer entsteht und damit zur "
     "Kälteleistung zählt. Überhitzung, die erst in der Saugleitung hinzukommt, ist nicht "
     "nutzbar.",
     "The part of the suction gas superheat that is produced inside the evaporator and so "
     "counts towards the refrigerating capacity. Superheat picked up later in the suction line "
     "is not useful.",
     "Part de la surchauffe des gaz aspirés produite dans l'évaporateur, qui compte donc dans la "
     "puissance frigorifique. La surchauffe prise ensuite dans la conduite d'aspiration n'est "
     "pas utile."},
    {"Die nutzbare Verdampferüberhitzung in Prozent der gesamten Sauggasüberhitzung; sie muss "
     "zwischen 0 und 100 % liegen.",
     "The useful evaporator superheat as a percentage of the total suction gas superheat; it "
     "must lie between 0 and 100 %.",
     "La surchauffe utile de l'évaporateur en pourcentage de la surchauffe totale des gaz "
     "aspirés ; elle doit être comprise entre 0 et 100 %."},
    {"Um wie viel das flüssige Kältemittel vor dem Expansionsventil unter die "
     "Verflüssigungstemperatur abgekühlt ist. Mehr Unterkühlung ergibt mehr Kälteleistung.",
     "How far the liquid refrigerant is cooled below the condensing temperature before the "
     "expansion valve. More subcooling gives more refrigerating capacity.",
     "De combien le fluide frigorigène liquide est refroidi sous la température de condensation "
     "avant le détendeur. Plus de sous-refroidissement donne plus de puissance frigorifique."},
    {"Mehrere gleiche Verdichter, die parallel an gemeinsamer Saug- und Druckleitung arbeiten; "
     "angegeben sind die Werte des ganzen Verbundsatzes.",
     "Several identical compressors working in parallel on a common suction and discharge "
     "line; the values given are those of the whole set.",
     "Plusieurs compresseurs identiques travaillant en parallèle sur des conduites d'aspiration "
     "et de refoulement communes ; les valeurs indiquées sont celles de l'ensemble."},
    {"Betrieb mit Economiser: ein Teilstrom des Kältemittels unterkühlt die Flüssigkeit und "
     "wird auf Zwischendruck in den Schraubenverdichter zurückgeführt. Das erhöht Kälteleistung "
     "und Leistungszahl.",
     "Operation with an economiser: part of the refrigerant flow subcools the liquid and returns "
     "to the screw compressor at intermediate pressure. This raises the refrigerating capacity "
     "and the COP.",
     "Fonctionnement avec économiseur : une partie du débit de fluide sous-refroidit le liquide "
     "et retourne au compresseur à vis à pression intermédiaire. La puissance frigorifique et le "
     "COP augmentent."},
    {"Verdampfungs- und Verflüssigungstemperatur sind Taupunkttemperaturen: bei zeotropen "
     "Gemischen (etwa R407C) die Temperatur, bei der das Kältemittel gerade ganz dampfförmig "
     "ist.",
     "Evaporating and condensing temperatures are dew point temperatures: for zeotropic blends "
     "(such as R407C) the temperature at which the refrigerant is just entirely vapour.",
     "Les températures d'évaporation et de condensation sont des températures de rosée : pour "
     "les mélanges zéotropes (comme le R407C), la température à laquelle le fluide est juste "
     "entièrement à l'état de vapeur."},
    {"Die Bedingungen der EN 12900, unter denen Hersteller Verdichterleistungen vergleichbar "
     "angeben: Sauggas und Flüssigkeit der Norm treten an die Stelle Ihrer Eingaben.",
     "The conditions of EN 12900 under which makers state compressor performance comparably: "
     "the standard's suction gas and liquid conditions take the place of your entries.",
     "Les conditions de la norme EN 12900, sous lesquelles les fabricants indiquent des "
     "performances comparables : les conditions d'aspiration et de liquide de la norme "
     "remplacent vos saisies."},
};

} // namespace

QString TermTip(Term term, Language language) {
    const auto index = static_cast<size_t>(term);
    if (index >= std::size(kTips))
        return {};
    const TermTipTexts& tip = kTips[index];
    const char* text = language.index() == 1   ? tip.german
                       : language.index() == 3 ? tip.french
                                               : tip.english;
    return QString::fromUtf8(text);
}
