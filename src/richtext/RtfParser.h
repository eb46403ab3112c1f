#pragma once

#include "richtext/RtfControlWord.h"
#include "richtext/RtfDocumentBuilder.h"
#include "richtext/RtfGroupState.h"
#include "richtext/RtfListTable.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfTextDecoder.h"

#include <QByteArray>
#include <QColor>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

class QTextDocument;

// The interpreter behind RtfReader: walks the tokens with an explicit stack of group states
// (no recursion, bounded depth), keeps the font, colour and list tables, and hands text with
// its formats to the document builder.
class RtfParser {
public:
    RtfParser(QTextDocument& document, const RtfReadOptions& options);

    // Reads the whole input; returns the warnings about what could not be read.
    QStringList parse(QByteArrayView input);

private:
    struct Font {
        QString name;
        int codePage = 0;
        bool symbol = false;
    };

    void groupStart();
    void groupEnd();
    void finishGroup(const RtfGroupState& closed);
    void skipGroup();
    void controlWord(QByteArrayView name, bool hasParam, int param);
    void controlSymbol(char symbol);

    // RtfParserWords.cpp: the control words by the part of the document they belong to.
    bool destinationWord(RtfWord word);
    bool tableWord(RtfWord word, bool hasParam, int param);
    bool numberingWord(RtfWord word, bool hasParam, int param);
    bool characterWord(RtfWord word, bool hasParam, int param);
    bool paragraphWord(RtfWord word, bool hasParam, int param);
    bool textWord(RtfWord word, bool hasParam, int param);

    void addBytes(QByteArrayView bytes);
    void flushBytes();
    void addText(const QString& text);
    void addBodyText(const QString& text);
    void addUnicode(int value);
    void endParagraph();
    void pageBreak();
    void finish();

    void beginFont(int number);
    void commitFont();
    void addFontName(const QString& text);
    void addColorText(const QString& text);
    void finishNumbering(RtfParagraphState& paragraph);

    const Font* font(int number) const;
    int codePageForText() const;
    QTextCharFormat charFormat(const RtfCharState& chars);
    QTextBlockFormat blockFormat(const RtfParagraphState& paragraph,
                                 const std::optional<RtfListMembership>& list) const;
    std::optional<RtfListMembership> listMembership(const RtfParagraphState& paragraph) const;
    void warn(const QString& text);

    QTextDocument& m_document;
    RtfReadOptions m_options;
    RtfDocumentBuilder m_builder;
    RtfTextDecoder m_decoder;

    RtfGroupState m_state;
    std::vector<RtfGroupState> m_stack;
    int m_skipDepth = 0;          // open groups inside a group that is being skipped
    bool m_skipOwnsFrame = false; // the skipped group has a frame on the stack
    bool m_ignorable = false;     // "\*" seen: skip the group unless its word is known
    int m_fallbackToSkip = 0;     // characters after \u still to pass over
    char16_t m_highSurrogate = 0;
    QByteArray m_bytes; // 8-bit text waiting for its code page
    bool m_stopped = false;
    bool m_truncated = false;

    int m_ansiCodePage = 1252;
    int m_defaultFont = 0;
    std::map<int, Font> m_fonts;
    int m_fontNumber = -1; // font table entry being read
    Font m_fontEntry;
    std::vector<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorGiven = false;
    RtfListTable m_lists;
    RtfNumbering m_numbering; // \pn group being read
    int m_numberingRun = 0;   // counts the runs of equally numbered paragraphs
    RtfNumbering m_lastNumbering;

    bool m_pendingCell = false;
    bool m_pageBreakPending = false;

    RtfCharState m_cachedChars;
    QTextCharFormat m_cachedFormat;
    bool m_cacheValid = false;

    QStringList m_warnings;
};
