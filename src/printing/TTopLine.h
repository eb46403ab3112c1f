#pragma once

#include <QColor>
#include <QString>

#include <vector>

// One cell of a header or footer line.
struct TopLineCell {
    // A text that reads "PAGENO" in any letter case prints the page number.
    QString text = {};
    // Empty: the engine's current font.
    QString fontName = {};
    double fontHeight = 4.2; // mm
    QColor color = Qt::black;
    int style = 0; // 0 normal, 1 bold, 2 italic, 3 underline, 4 strike-out, 5 bold and italic
    // False: the text starts at its tab stop; true: it ends at the next one.
    bool rightAligned = false;
};

// A header or footer line, repeated on every page.
struct TTopLine {
    // In logical units (0.1 mm): the largest cell font height times the line spacing.
    int Height = 0;
    std::vector<TopLineCell> cells;
};
