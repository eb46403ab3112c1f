#include "texts/TextList.h"

QString TextList::at(qsizetype index) const {
    return contains(index) ? m_entries.at(index) : QString();
}

void TextList::resize(qsizetype count) {
    m_entries.resize(count < 0 ? 0 : count);
}

void TextList::set(qsizetype index, const QString& text) {
    if (contains(index))
        m_entries[index] = text.left(kEntryCapacity);
}
