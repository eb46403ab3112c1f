#pragma once

#include <QString>
#include <QTextCharFormat>
#include <QTextListFormat>
#include <QTextOption>

#include <vector>

// The state an RTF group carries and restores when it closes: where its text goes, the
// character and the paragraph formatting. Measures are kept as the file states them (twips,
// half points, table indices) and turned into Qt formats only when text is added.

enum class RtfDestination {
    Body,              // document text (also a field's result)
    FontTable,         // \fonttbl
    ColorTable,        // \colortbl
    ListTable,         // \listtable with its lists and levels
    LevelText,         // \leveltext of one list level
    ListOverrideTable, // \listoverridetable
    Numbering,         // \pn: paragraph numbering of older writers
    NumberingBefore,   // \pntxtb
    NumberingAfter,    // \pntxta
    Ignored            // text that is read but not shown (field instructions, list names)
};

struct RtfCharState {
    int font = -1; // -1: the document's default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int foreground = 0; // colour table index, 0: automatic
    int background = 0;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;

    bool operator==(const RtfCharState&) const = default;
};

struct RtfTabStop {
    int twips = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
};

// Paragraph numbering written as \pn (Word 95 and the bullets of many small writers).
struct RtfNumbering {
    QTextListFormat::Style style = QTextListFormat::ListStyleUndefined;
    int level = 0;
    int font = -1;
    QString before;
    QString after;
};

struct RtfParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0; // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0; // \sl: >0 at least, <0 exactly, or 240ths of a line with \slmult1
    bool lineMultiple = false;
    std::vector<RtfTabStop> tabs;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    int listOverride = 0; // \ls, 0: none
    int listLevel = 0;    // \ilvl
    RtfNumbering numbering;
    bool pageBreakBefore = false;
    bool inTable = false;
};

struct RtfGroupState {
    RtfDestination destination = RtfDestination::Body;
    RtfCharState chars;
    RtfParagraphState paragraph;
    int unicodeSkip = 1; // \uc: fallback characters after each \u
};
