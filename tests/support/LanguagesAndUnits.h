#pragma once

#include "texts/Language.h"
#include "units/UnitSets.h"

#include <QString>

#include <array>
#include <memory>
#include <string>

namespace kvtest {

// One of the program's languages with one of its two unit sets.
struct LanguageAndUnits {
    Language language;
    bool imperial = false;

    // "German SI", "French imperial", ...: for traces.
    std::string name() const {
        const char* shown = language == Language::German()   ? "German"
                            : language == Language::French() ? "French"
                                                             : "English";
        return std::string(shown) + (imperial ? " imperial" : " SI");
    }
    // Puts this unit set, read from `unitsFile`, into `units`.
    void applyUnits(std::unique_ptr<TUserParams>& units, const QString& unitsFile) const {
        if (imperial)
            SetImperialUnits(units, unitsFile);
        else
            SetSIUnits(units, unitsFile);
    }
};

// Every language with both unit sets, German SI first.
inline constexpr std::array<LanguageAndUnits, 6> kLanguagesAndUnits{{
    {Language::German(), false},
    {Language::German(), true},
    {Language::English(), false},
    {Language::English(), true},
    {Language::French(), false},
    {Language::French(), true},
}};

} // namespace kvtest
