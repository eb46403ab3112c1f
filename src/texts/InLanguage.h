#pragma once

#include "texts/Language.h"

#include <QString>

// The variant of a text for `language`, given in UTF-8 as German, English and French. Every
// language index other than German and French reads English, as the numbered texts do.
QString inLanguage(Language language, const char* german, const char* english, const char* french);
