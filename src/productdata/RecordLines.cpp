/*
 * Turns record items into label and value lines, gathered in sections. The item rules take their
 * wording from RecordItemTexts and pass the finished line through add() or addUnindented() to
 * push(), which appends it to the last section. The order of calls is therefore the order of the
 * lines, and section() and setIndent() affect only what is added after them.
 */
#include "productdata/RecordLines.h"

#include "productdata/RecordItemTexts.h"

#include <cmath>

namespace {

// A value and its unit with one blank between them; a value without unit stands alone, and
// where there is no value the unit alone says nothing.
QString withUnit(const QString& value, const QString& unit) {
    // "12" and "kg" give "12 kg"; an empty value gives an empty string even with a unit.
    if (value.isEmpty())
        return {};
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

} // namespace

// One section without a heading exists from the start, because push() and appendToLastValue() call
// last(), which needs a non-empty list. The texts are held by reference and must outlive the
// builder.
RecordLines::RecordLines(const RecordItemTexts& texts) : m_texts(texts), m_sections(1) {}

void RecordLines::section(const QString& heading) {
    m_sections << RecordSection{heading, {}};
}

void RecordLines::push(RecordLine line) {
    m_sections.last().Lines << std::move(line);
}

void RecordLines::add(const QString& label, const QString& value) {
    push({m_indent, label, value, false});
}

void RecordLines::addUnindented(const QString& label, const QString& value) {
    push({0, label, value, false});
}

void RecordLines::caption(const QString& label) {
    push({m_indent, label, QString(), true});
}

void RecordLines::appendToLastValue(const QString& text) {
    QList<RecordLine>& lines = m_sections.last().Lines;
    // Directly after section() there is no line yet; the text is then dropped and does not reach
    // back into the previous section.
    if (!lines.isEmpty())
        lines.last().Value += text;
}

QList<RecordLine> RecordLines::lines() const {
    QList<RecordLine> all;
    for (const RecordSection& s : m_sections)
        all << s.Lines;
    return all;
}

QString RecordLines::label(int descIndex, const QString& name) const {
    return m_texts.descriptionLabel(descIndex, name);
}

void RecordLines::text(const TextItem& item) {
    if (item.Present)
        add(label(item.DescIndex, item.Name), m_texts.comment(item.CommentIndex, item.Text));
}

void RecordLines::textOnly(const TextItem& item) {
    if (item.Present)
        addUnindented(QString(),
                      m_texts.comment(item.CommentIndex, m_valueOnlyName ? item.Name : item.Text));
}

void RecordLines::textValue(const TextValueItem& item) {
    if (item.Present)
        add(label(item.DescIndex, item.Name),
            withUnit(m_texts.comment(item.CommentIndex, item.ValueText), item.UnitText));
}

void RecordLines::integer(const IntegerItem& item) {
    if (item.Present)
        add(label(item.DescIndex, item.Name), QString::number(item.Value));
}

void RecordLines::coolingType(const IntegerItem& item) {
    if (!item.Present)
        return;
    // The values 0 to 2 select consecutive texts starting at AirCooled, so 1 gives the text right
    // after it. For another value the label stays with an empty value, as the sum would point to
    // an unrelated text.
    const bool known = item.Value >= 0 && item.Value <= 2;
    add(label(item.DescIndex, item.Name),
        known ? m_texts.language().text(TextId::AirCooled + item.Value) : QString());
}

void RecordLines::parameter(const ParameterItem& item, int digits) {
    if (item.Present)
        add(label(item.DescIndex, item.Name),
            withUnit(m_texts.number(item.Value, digits), item.UnitText));
}

void RecordLines::commentParameter(const ParameterItem& item, int digits) {
    if (!item.Present)
        return;
    // Labelled from the comment list; without a line there the item is labelled as any other.
    QString name = m_texts.commentLine(item.CommentIndex);
    if (name.isEmpty())
        name = label(item.DescIndex, item.Name);
    // Zero without a unit counts as not filled in and leaves the value empty, while zero with a
    // unit is printed.
    const bool nothing = std::fabs(item.Value) < 1e-10 && item.UnitText.isEmpty();
    add(name, nothing ? QString() : withUnit(m_texts.number(item.Value, digits), item.UnitText));
}

void RecordLines::quad(const QuadTextEntry& entry) {
    const TextItem& first = entry.Items[0];
    const TextItem& second = entry.Items[1];
    const TextItem& third = entry.Items[2];
    const TextItem& fourth = entry.Items[3];
    // A connection needs its name and at least one of the two value texts; the qualifier may be
    // missing.
    if (!first.Present || !(third.Present || fourth.Present))
        return;
    QString name = m_texts.commentText(first);
    // The qualifier ("suction line") comes from the comment list only, as in the legend.
    const QString qualifier = second.Present ? m_texts.commentLine(second.CommentIndex) : QString();
    // The qualifier goes in front: "suction line" and the name "connection" give "suction line
    // (connection)".
    if (!qualifier.isEmpty())
        name = qualifier + QStringLiteral(" (") + name + QLatin1Char(')');
    // trimmed() removes the joining blank when one of the two texts is empty.
    add(name, (third.Text + QLatin1Char(' ') + fourth.Text).trimmed());
}

void RecordLines::block(const ComponentBlock& b, BlockForm form, const QString& title) {
    if (!b.Present)
        return;
    // The details change the indent, so the caller's value is kept here and put back at the end.
    const int outer = m_indent;
    switch (form) {
    case BlockForm::Heading:
        // Without Text256 this form has no introducing line, yet the details below still follow.
        if (b.Text256.Present)
            add(m_texts.commentText(b.Text256), m_texts.commentText(b.Text780));
        break;
    case BlockForm::Titled:
        // The title line is added even if Text780 is absent; Text256 then becomes the first detail
        // line instead of the introduction.
        add(title, m_texts.commentText(b.Text780));
        setIndent(8);
        text(b.Text256);
        break;
    case BlockForm::Plain:
        text(b.Text256);
        break;
    }
    // Heading and Plain arrive here still at the caller's indent; from this point the three forms
    // share the same detail lines.
    setIndent(8);
    integer(b.Count1304);
    text(b.Text1576);
    parameter(b.Parameter2100, 4);
    parameter(b.Parameter2428, 3);
    commentParameter(b.Parameter2756, 4);
    text(b.Text3084);
    m_indent = outer;
}
