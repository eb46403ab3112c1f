#pragma once

#include "richtext/RtfOutput.h"

#include <QByteArray>
#include <QColor>
#include <QStringList>
#include <QTextCharFormat>

#include <vector>

class QTextBlock;
class QTextDocument;
class QTextList;

struct RtfWriteOptions {
    // Page margins in millimetres (left, top, right, bottom), so word processors print the
    // text on the page where the program prints it.
    double leftMm = 25.0;
    double topMm = 25.0;
    double rightMm = 15.0;
    double bottomMm = 15.0;
};

// Writes a QTextDocument as standard RTF 1.x that Word and LibreOffice open unchanged:
// font and colour tables of what the text uses, character formatting, paragraph alignment,
// indents, spacing, line spacing, tab stops, page breaks, bulleted and numbered lists (a list
// table for current word processors and the marker text for older readers), Windows-1252
// text with \'hh escapes and \uN for every other character, lines of at most about 200
// characters. The output depends on the document only: reading it back and writing again
// gives the same bytes.
class RtfWriter {
public:
    static QByteArray write(const QTextDocument& document, const RtfWriteOptions& options = {});

private:
    struct CharStyle {
        QString family;
        int halfPoints = 24;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
        QColor foreground;
        QColor background;

        bool operator==(const CharStyle&) const = default;
    };

    RtfWriter(const QTextDocument& document, const RtfWriteOptions& options);
    QByteArray run();

    CharStyle style(const QTextCharFormat& format) const;
    void collect();
    void collectStyle(const CharStyle& style);
    int fontIndex(const QString& family) const;
    int colorIndex(const QColor& color) const;
    int listIndex(const QTextList* list) const;

    void writeHeader();
    void writeFontTable();
    void writeColorTable();
    void writeListTables();
    void writeBlock(const QTextBlock& block);
    void writeParagraphFormat(const QTextBlock& block);
    void writeListText(const QTextBlock& block, const CharStyle& style);
    void writeCharStyle(const CharStyle& style);

    const QTextDocument& m_document;
    RtfWriteOptions m_options;
    RtfOutput m_out;
    QString m_defaultFamily;
    QStringList m_fonts;
    std::vector<QRgb> m_colors;
    std::vector<const QTextList*> m_lists;
};
