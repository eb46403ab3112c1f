#include "texts/Language.h"

#include "texts/Texts.h"

int LanguageOffset(int language) {
    switch (language) {
    case 1:
        return 0;
    case 3:
        return 2000;
    default:
        return 1000;
    }
}

QString Language::text(int number) const {
    return LoadText(number, textOffset());
}
