#pragma once

// The interface language of the program. These two values are program-wide by nature: every
// window labels itself in the current language.
//
// LanguageIndex: 1 German, 2 English, 3 French (other values show the English texts).
// TextOffset: the first text identifier of the current language's block (0, 1000 or 2000).
extern int LanguageIndex;
extern int TextOffset;

// 1 gives 0 (German), 3 gives 2000 (French), every other value 1000 (English).
int LanguageOffset(int language);

// Sets LanguageIndex and recomputes TextOffset from it, so that the two never disagree.
void setLanguage(int language);
