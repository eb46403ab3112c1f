#include "texts/InLanguage.h"

QString inLanguage(Language language, const char* german, const char* english, const char* french) {
    if (language == Language::German())
        return QString::fromUtf8(german);
    if (language == Language::French())
        return QString::fromUtf8(french);
    return QString::fromUtf8(english);
}
