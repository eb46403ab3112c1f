#pragma once

#include "productdata/ProductItems.h"
#include "texts/Language.h"

#include <QList>
#include <QString>
#include <QStringList>

class TextList;

// How the data sheet words the items of a product record: labels from the description list,
// texts from the comment list of the current language, each falling back to the item's own
// string where its line is missing or empty.
class ItemTexts {
public:
    ItemTexts(const TextList& descriptions, const TextList& comments, Language language,
              QChar separator);

    // The description list's line, or `name`.
    QString descriptionLabel(int descIndex, const QString& name) const;
    // The comment list's line, or `own`.
    QString comment(int commentIndex, const QString& own) const;
    // The comment list's line, empty when there is none.
    QString commentLine(int commentIndex) const;
    // The comment text of a text item: empty when the item is not present.
    QString commentText(const TextItem& item) const;
    // A number in the general format with `digits` significant digits.
    QString number(double value, int digits) const;
    Language language() const { return m_language; }
    const TextList& descriptions() const { return m_descriptions; }

private:
    const TextList& m_descriptions;
    const TextList& m_comments;
    Language m_language;
    QChar m_separator;
};

// Rows of two cells (label and value) as the technical data and accessories pages list the
// items: each rule adds one row, only for a present item unless said otherwise.
class ItemRows {
public:
    // How a component block is introduced (see block()).
    enum class BlockForm { Heading, Titled, Plain };

    explicit ItemRows(const ItemTexts& texts) : m_texts(texts) {}

    void setIndent(int blanks) { m_indent = QString(blanks, QLatin1Char(' ')); }
    const QString& indent() const { return m_indent; }

    void add(const QString& label, const QString& value = QString());
    void addEmpty() { add(QString()); }
    // Extends the value of the last row.
    void appendToLastValue(const QString& text);
    // The rules T, T1, V, I, K, P(d), C(d) and Q.
    void text(const TextItem& item);
    void textOnly(const TextItem& item);
    void textValue(const TextValueItem& item);
    void integer(const IntegerItem& item);
    void coolingType(const IntegerItem& item);
    void parameter(const ParameterItem& item, int digits);
    void commentParameter(const ParameterItem& item, int digits);
    void quad(const QuadTextEntry& entry);
    // A component block and its detail rows (eight blanks in); nothing when it is not present.
    void block(const ComponentBlock& block, BlockForm form, const QString& title = QString());

    const QList<QStringList>& rows() const { return m_rows; }

private:
    QString label(int descIndex, const QString& name) const;

    const ItemTexts& m_texts;
    QString m_indent = QStringLiteral("    ");
    QList<QStringList> m_rows;
};
