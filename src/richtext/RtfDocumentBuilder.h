#pragma once

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextListFormat>

#include <map>
#include <optional>
#include <utility>
#include <vector>

class QTextDocument;
class QTextList;

// Which list a paragraph belongs to. Paragraphs with the same key share one Qt list, so
// numbering runs on across paragraphs in between, as in the word processors.
struct RtfListMembership {
    std::pair<int, int> key;
    QTextListFormat format;
};

// Collects the text of one paragraph at a time and appends finished paragraphs to a
// QTextDocument. RTF gives a paragraph's formatting at its end (\par), so runs wait here
// until then.
class RtfDocumentBuilder {
public:
    explicit RtfDocumentBuilder(QTextDocument& document);

    void appendText(const QString& text, const QTextCharFormat& format);
    bool hasText() const { return !m_runs.empty(); }

    // Ends the current paragraph. `markFormat` is the character format of the paragraph mark,
    // which Qt keeps as the block's character format (it matters for empty paragraphs).
    void endParagraph(const QTextBlockFormat& format, const QTextCharFormat& markFormat,
                      const std::optional<RtfListMembership>& list);

    int paragraphCount() const { return m_paragraphs; }
    qsizetype characterCount() const { return m_characters; }

private:
    struct Run {
        QString text;
        QTextCharFormat format;
    };

    QTextCursor m_cursor;
    std::vector<Run> m_runs;
    std::map<std::pair<int, int>, QTextList*> m_lists;
    int m_paragraphs = 0;
    qsizetype m_characters = 0;
};
