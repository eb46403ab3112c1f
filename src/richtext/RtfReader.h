#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>

class QTextDocument;

struct RtfReadOptions {
    // Groups nested deeper than this are read as if they were not there (their text is
    // dropped); real documents stay far below it.
    int maxDepth = 256;
    // Paragraphs beyond this end the reading; no tender comes near it, a hostile file would
    // otherwise exhaust memory.
    int maxParagraphs = 500000;
    // The character decimal tab stops (\tqdec) align on.
    QChar decimalSeparator = u'.';
};

struct RtfReadResult {
    bool ok = false;
    QString error;        // why nothing was read (not an RTF document)
    QStringList warnings; // what was read only in part
};

// Reads RTF as Word, LibreOffice and other editors write it into a QTextDocument: text,
// character formatting (font, size, bold, italic, underline, strike, colours, raised and
// lowered text), paragraph formatting (alignment, indents, spacing, line spacing, tab stops,
// page breaks) and bulleted or numbered lists. Pictures, objects, headers, footers, notes,
// style sheets and document information are skipped; of a field only the result shown is
// read, its instruction is never carried out (no file named in it is opened). Damaged input
// gives what can be read and never fails otherwise.
class RtfReader {
public:
    // True when the bytes start like an RTF document ("{\rtf", after blanks).
    static bool isRtf(QByteArrayView bytes);

    // Replaces the content of `document` with the RTF text. Input that is not RTF leaves the
    // document untouched and gives an error.
    static RtfReadResult read(QByteArrayView rtf, QTextDocument& document,
                              const RtfReadOptions& options = {});
};
