#include "datasheet/ItemTexts.h"

#include "platform/NumberFormat.h"
#include "texts/TextList.h"

#include <cmath>

ItemTexts::ItemTexts(const TextList& descriptions, const TextList& comments, Language language,
                     QChar separator)
    : m_descriptions(descriptions), m_comments(comments), m_language(language),
      m_separator(separator) {}

QString ItemTexts::descriptionLabel(int descIndex, const QString& name) const {
    const QString line = m_descriptions.at(descIndex);
    return line.isEmpty() ? name : line;
}

QString ItemTexts::comment(int commentIndex, const QString& own) const {
    const QString line = m_comments.at(commentIndex);
    return line.isEmpty() ? own : line;
}

QString ItemTexts::commentLine(int commentIndex) const {
    return m_comments.at(commentIndex);
}

QString ItemTexts::commentText(const TextItem& item) const {
    return item.Present ? comment(item.CommentIndex, item.Text) : QString();
}

QString ItemTexts::number(double value, int digits) const {
    return NumberFormat::FormatGeneral(value, digits, 1, m_separator);
}

namespace {

// A value and its unit with one blank between them; a value without unit stands alone.
QString withUnit(const QString& value, const QString& unit) {
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

} // namespace

void ItemRows::add(const QString& label, const QString& value) {
    m_rows << QStringList{label, value};
}

void ItemRows::appendToLastValue(const QString& text) {
    if (!m_rows.isEmpty())
        m_rows.last()[1] += text;
}

QString ItemRows::label(int descIndex, const QString& name) const {
    return m_indent + m_texts.descriptionLabel(descIndex, name);
}

void ItemRows::text(const TextItem& item) {
    if (item.Present)
        add(label(item.DescIndex, item.Name), m_texts.comment(item.CommentIndex, item.Text));
}

void ItemRows::textOnly(const TextItem& item) {
    if (item.Present)
        add(QString(), m_texts.comment(item.CommentIndex, item.Text));
}

void ItemRows::textValue(const TextValueItem& item) {
    if (item.Present)
        add(label(item.DescIndex, item.Name),
            withUnit(m_texts.comment(item.CommentIndex, item.ValueText), item.UnitText));
}

void ItemRows::integer(const IntegerItem& item) {
    if (item.Present)
        add(label(item.DescIndex, item.Name), QString::number(item.Value));
}

void ItemRows::coolingType(const IntegerItem& item) {
    if (!item.Present)
        return;
    const bool known = item.Value >= 0 && item.Value <= 2;
    add(label(item.DescIndex, item.Name),
        known ? m_texts.language().text(330 + item.Value) : QString());
}

void ItemRows::parameter(const ParameterItem& item, int digits) {
    if (item.Present)
        add(label(item.DescIndex, item.Name),
            withUnit(m_texts.number(item.Value, digits), item.UnitText));
}

void ItemRows::commentParameter(const ParameterItem& item, int digits) {
    if (!item.Present)
        return;
    // Labelled from the comment list; a missing line falls back to the usual label.
    QString name = m_texts.commentLine(item.CommentIndex);
    if (name.isEmpty())
        name = m_texts.descriptionLabel(item.DescIndex, item.Name);
    const bool nothing = std::fabs(item.Value) < 1e-10 && item.UnitText.isEmpty();
    add(m_indent + name,
        nothing ? QString() : withUnit(m_texts.number(item.Value, digits), item.UnitText));
}

void ItemRows::quad(const QuadTextEntry& entry) {
    const TextItem& first = entry.Items[0];
    const TextItem& second = entry.Items[1];
    const TextItem& third = entry.Items[2];
    const TextItem& fourth = entry.Items[3];
    if (!first.Present || !(third.Present || fourth.Present))
        return;
    QString name = m_texts.commentText(first);
    const QString qualifier = second.Present ? m_texts.commentLine(second.CommentIndex) : QString();
    if (!qualifier.isEmpty())
        name = qualifier + QStringLiteral(" (") + name + QLatin1Char(')');
    add(m_indent + name, withUnit(third.Text, fourth.Text).trimmed());
}

void ItemRows::block(const ComponentBlock& b, BlockForm form, const QString& title) {
    if (!b.Present)
        return;
    const QString outer = m_indent;
    switch (form) {
    case BlockForm::Heading:
        if (b.Text256.Present)
            add(m_indent + m_texts.commentText(b.Text256), m_texts.commentText(b.Text780));
        break;
    case BlockForm::Titled:
        add(m_indent + title, m_texts.commentText(b.Text780));
        setIndent(8);
        text(b.Text256);
        break;
    case BlockForm::Plain:
        text(b.Text256);
        break;
    }
    setIndent(8);
    integer(b.Count1304);
    text(b.Text1576);
    parameter(b.Parameter2100, 4);
    parameter(b.Parameter2428, 3);
    commentParameter(b.Parameter2756, 4);
    text(b.Text3084);
    m_indent = outer;
}
