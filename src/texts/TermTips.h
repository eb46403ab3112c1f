#pragma once

#include "texts/Language.h"

#include <QString>

// The technical terms of the selection windows and the data sheet that carry a tool tip.
enum class Term {
    UsefulSuperheat,
    SuperheatShare,
    LiquidSubcooling,
    CompoundSet,
    Economiser,
    DewPointConvention,
    StandardRatingConditions,
};

// What the term means to a planner, in one or two sentences of the language.
QString TermTip(Term term, Language language);
