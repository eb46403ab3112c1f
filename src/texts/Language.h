#pragma once

#include "texts/TextIds.h"

#include <QString>

// 1 gives 0 (German), 3 gives 2000 (French), every other value 1000 (English).
int LanguageOffset(int language);

// The interface language, passed as a value to whatever labels or formats texts.
//
// index(): 1 German, 2 English, 3 French (other values show the English texts).
// textOffset(): the first text identifier of the language's block (0, 1000 or 2000).
class Language {
public:
    constexpr Language() = default;
    constexpr explicit Language(int index) : m_index(index) {}

    static constexpr Language German() { return Language(1); }
    static constexpr Language English() { return Language(2); }
    static constexpr Language French() { return Language(3); }

    constexpr int index() const { return m_index; }
    int textOffset() const { return LanguageOffset(m_index); }
    // The numbered text in this language (see LoadText).
    QString text(int number) const;

    friend constexpr bool operator==(Language a, Language b) { return a.m_index == b.m_index; }

private:
    int m_index = 1;
};
