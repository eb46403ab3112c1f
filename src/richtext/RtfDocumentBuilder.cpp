#include "richtext/RtfDocumentBuilder.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document) : m_cursor(&document) {}

void RtfDocumentBuilder::appendText(const QString& text, const QTextCharFormat& format) {
    if (text.isEmpty())
        return;
    m_characters += text.size();
    if (!m_runs.empty() && m_runs.back().format == format) {
        m_runs.back().text.append(text);
        return;
    }
    m_runs.push_back({text, format});
}

void RtfDocumentBuilder::endParagraph(const QTextBlockFormat& format,
                                      const QTextCharFormat& markFormat,
                                      const std::optional<RtfListMembership>& list) {
    if (m_paragraphs == 0) {
        m_cursor.setBlockFormat(format);
        m_cursor.setBlockCharFormat(markFormat);
    } else {
        m_cursor.insertBlock(format, markFormat);
    }
    ++m_paragraphs;
    for (const Run& run : m_runs)
        m_cursor.insertText(run.text, run.format);
    m_runs.clear();

    if (!list)
        return;
    auto found = m_lists.find(list->key);
    if (found == m_lists.end()) {
        QTextList* created = m_cursor.createList(list->format);
        m_lists.emplace(list->key, created);
    } else {
        found->second->add(m_cursor.block());
    }
}
