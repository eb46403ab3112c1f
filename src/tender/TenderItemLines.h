#pragma once

#include "productdata/ProductItems.h"
#include "texts/Language.h"

#include <QString>

class TenderText;
class TextList;

// The lines a tender text gives the items of a product record: tab, label, tab, value. Labels
// come from the description texts, texts from the comment texts of the language, each falling
// back to the item's own string where the list has no line for it. An item that is not present
// writes nothing.
class TenderItemLines {
public:
    TenderItemLines(TenderText& text, const TextList& descriptions, const TextList& comments,
                    Language language, QChar separator);

    // Put in front of every label the item lines write (the condenser fan's lines are set in).
    void setLabelPrefix(const QString& prefix) { m_labelPrefix = prefix; }

    void line(const QString& label, const QString& value);
    void text(const TextItem& item);
    void textOnly(const TextItem& item);
    void textValue(const TextValueItem& item);
    void integer(const IntegerItem& item);
    void coolingType(const IntegerItem& item);
    void parameter(const ParameterItem& item, int digits);
    void commentParameter(const ParameterItem& item, int digits);
    void quad(const QuadTextEntry& entry);

    // The description text of `descIndex`, or `name`.
    QString label(int descIndex, const QString& name) const;
    // The comment text of `commentIndex`, or `fallback`.
    QString comment(int commentIndex, const QString& fallback) const;
    // A number in the general format with `digits` significant digits; empty when it is none.
    QString number(double value, int digits) const;

private:
    TenderText& m_text;
    const TextList& m_descriptions;
    const TextList& m_comments;
    Language m_language;
    QChar m_separator;
    QString m_labelPrefix;
};
