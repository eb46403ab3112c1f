/*
 * Finds the wording of record items by index in two text lists, with the item's own string as the
 * substitute for an empty line. Both lists are read through listLine(), so a list that failed to
 * load leads to the same substitute.
 */
#include "productdata/RecordItemTexts.h"

#include "platform/NumberFormat.h"
#include "texts/TextList.h"

#include <cmath>

namespace {

// Only index 0 of a marked list is suppressed; other indexes go to the list as they are.
QString listLine(const TextList& list, int index) {
    return index == 0 && list.isErrorMarked() ? QString() : list.at(index);
}

} // namespace

// The lists are held by reference and must outlive this object.
RecordItemTexts::RecordItemTexts(const TextList& descriptions, const TextList& comments,
                                 Language language, QChar separator)
    : m_descriptions(descriptions), m_comments(comments), m_language(language),
      m_separator(separator) {}

QString RecordItemTexts::descriptionLine(int descIndex) const {
    return listLine(m_descriptions, descIndex);
}

QString RecordItemTexts::descriptionLabel(int descIndex, const QString& name) const {
    const QString line = descriptionLine(descIndex);
    return line.isEmpty() ? name : line;
}

QString RecordItemTexts::commentLine(int commentIndex) const {
    return listLine(m_comments, commentIndex);
}

QString RecordItemTexts::comment(int commentIndex, const QString& own) const {
    const QString line = commentLine(commentIndex);
    return line.isEmpty() ? own : line;
}

QString RecordItemTexts::commentText(const TextItem& item) const {
    return item.Present ? comment(item.CommentIndex, item.Text) : QString();
}

QString RecordItemTexts::number(double value, int digits) const {
    // RecordLines relies on the empty result: it then leaves out the unit as well.
    if (!std::isfinite(value))
        return {};
    return NumberFormat::formatGeneral(value, digits, m_separator);
}
