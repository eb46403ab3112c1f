#include "richtext/RtfReader.h"

#include "richtext/RtfParser.h"

#include <QTextDocument>

bool RtfReader::isRtf(QByteArrayView bytes) {
    qsizetype i = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.sliced(i).startsWith("{\\rtf");
}

RtfReadResult RtfReader::read(QByteArrayView rtf, QTextDocument& document,
                              const RtfReadOptions& options) {
    RtfReadResult result;
    if (!isRtf(rtf)) {
        result.error = QStringLiteral("The file is not a rich text (RTF) document.");
        return result;
    }
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    RtfParser parser(document, options);
    result.warnings = parser.parse(rtf);
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    result.ok = true;
    return result;
}
