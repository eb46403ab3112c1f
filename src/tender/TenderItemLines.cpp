#include "tender/TenderItemLines.h"

#include "platform/NumberFormat.h"
#include "tender/TenderText.h"
#include "texts/TextList.h"

#include <cmath>

namespace {

// The line of a text list; entry 0 of a list that failed to load only marks the failure.
QString listLine(const TextList& list, int index) {
    return index == 0 && list.isErrorMarked() ? QString() : list.at(index);
}

// A value and its unit; a value without a unit gets no blank after it.
QString withUnit(const QString& value, const QString& unit) {
    if (value.isEmpty())
        return {};
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

} // namespace

TenderItemLines::TenderItemLines(TenderText& text, const TextList& descriptions,
                                 const TextList& comments, Language language, QChar separator)
    : m_text(text), m_descriptions(descriptions), m_comments(comments), m_language(language),
      m_separator(separator) {}

QString TenderItemLines::label(int descIndex, const QString& name) const {
    const QString line = listLine(m_descriptions, descIndex);
    return line.isEmpty() ? name : line;
}

QString TenderItemLines::comment(int commentIndex, const QString& fallback) const {
    // An empty line of the list is no text: the item's own string says more.
    const QString line = listLine(m_comments, commentIndex);
    return line.isEmpty() ? fallback : line;
}

QString TenderItemLines::number(double value, int digits) const {
    if (!std::isfinite(value))
        return {};
    return NumberFormat::FormatGeneral(value, digits, 1, m_separator);
}

void TenderItemLines::line(const QString& label, const QString& value) {
    m_text.AddLine({QString(), m_labelPrefix + label, value});
}

void TenderItemLines::text(const TextItem& item) {
    if (item.Present)
        line(label(item.DescIndex, item.Name), comment(item.CommentIndex, item.Text));
}

void TenderItemLines::textOnly(const TextItem& item) {
    if (item.Present)
        m_text.AddLine({QString(), QString(), comment(item.CommentIndex, item.Name)});
}

void TenderItemLines::textValue(const TextValueItem& item) {
    if (item.Present)
        line(label(item.DescIndex, item.Name),
             withUnit(comment(item.CommentIndex, item.ValueText), item.UnitText));
}

void TenderItemLines::integer(const IntegerItem& item) {
    if (item.Present)
        line(label(item.DescIndex, item.Name), QString::number(item.Value));
}

void TenderItemLines::coolingType(const IntegerItem& item) {
    if (!item.Present)
        return;
    const bool known = item.Value >= 0 && item.Value <= 2;
    line(label(item.DescIndex, item.Name), known ? m_language.text(330 + item.Value) : QString());
}

void TenderItemLines::parameter(const ParameterItem& item, int digits) {
    if (!item.Present)
        return;
    line(label(item.DescIndex, item.Name), withUnit(number(item.Value, digits), item.UnitText));
}

void TenderItemLines::commentParameter(const ParameterItem& item, int digits) {
    if (!item.Present)
        return;
    const bool nothing = std::fabs(item.Value) < 1e-10 && item.UnitText.isEmpty();
    line(comment(item.CommentIndex, item.Name),
         nothing ? QString() : withUnit(number(item.Value, digits), item.UnitText));
}

void TenderItemLines::quad(const QuadTextEntry& entry) {
    const TextItem& first = entry.Items[0];
    const TextItem& second = entry.Items[1];
    const TextItem& third = entry.Items[2];
    const TextItem& fourth = entry.Items[3];
    if (!first.Present || !(third.Present || fourth.Present))
        return;
    QString name = comment(first.CommentIndex, first.Text);
    if (second.Present)
        name = comment(second.CommentIndex, second.Text) + QStringLiteral(" (") + name +
               QLatin1Char(')');
    line(name, (third.Text + QLatin1Char(' ') + fourth.Text).trimmed());
}
