#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>

class QTextDocument;

// Writes a tender text into a document line by line, as the generator composes it: every line
// is one paragraph appended at the end, carrying the tab stops set last; data lines are cells
// joined by tabs, headings are lines in a character style of their own.
class TenderText {
public:
    // The styles of headings.
    enum class Style { Bold = 1, BoldItalic = 3, BoldUnderlined = 5 };

    static constexpr int kFontPoints = 10;
    // The font of a tender text: one that every word processor has or substitutes with the same
    // metrics.
    static QString fontFamily();
    static QTextCharFormat plainFormat();

    // Empties `document` and gives it the tender font.
    explicit TenderText(QTextDocument& document);

    // Tab stops in points from the left edge, for the lines added from now on.
    void setTabStops(const QList<double>& points);
    const QList<double>& tabStops() const { return m_tabStops; }

    // One line: the cells joined by one tab each; no cells give an empty line.
    void AddLine(const QStringList& cells = {});
    // One line in the heading style.
    void AddHeading(const QString& text, Style style);

    QTextDocument& document() { return m_document; }

private:
    void append(const QString& text, const QTextCharFormat& format);

    QTextDocument& m_document;
    QList<double> m_tabStops;
    bool m_empty = true;
};
