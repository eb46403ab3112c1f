#pragma once

#include "productdata/ProductItems.h"
#include "texts/Language.h"

#include <QString>

class TextList;

// How documents word the items of a product record: labels from the description list, texts
// from the comment list of the language, each falling back to the item's own string where its
// line is missing or empty. Entry 0 of a list that failed to load only marks the failure and is
// never a text.
class RecordItemTexts {
public:
    RecordItemTexts(const TextList& descriptions, const TextList& comments, Language language,
                    QChar separator);

    // The description list's line, empty when there is none.
    QString descriptionLine(int descIndex) const;
    // The description list's line, or `name`.
    QString descriptionLabel(int descIndex, const QString& name) const;
    // The comment list's line, empty when there is none.
    QString commentLine(int commentIndex) const;
    // The comment list's line, or `own`.
    QString comment(int commentIndex, const QString& own) const;
    // The comment text of a text item: empty when the item is not present.
    QString commentText(const TextItem& item) const;
    // A number in the general format with `digits` significant digits; empty when the value is
    // not a finite number.
    QString number(double value, int digits) const;
    Language language() const { return m_language; }

private:
    const TextList& m_descriptions;
    const TextList& m_comments;
    Language m_language;
    QChar m_separator;
};
