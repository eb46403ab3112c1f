#include "platform/CsvReader.h"

#include <QStringDecoder>

namespace {

// A field's text as written: a byte-order mark at a field's start is text there (only the
// file's own is dropped), so decoding keeps it.
QString fieldText(const QByteArray& bytes) {
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decode(bytes);
}

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

} // namespace

CsvContent ReadCsv(const QByteArray& text, qsizetype maxRecords) {
    CsvContent result;
    const qsizetype size = text.size();
    qsizetype i = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int line = 1;
    QStringList record;
    QByteArray field;
    bool recordHasText = false;
    int recordLine = 1;
    const auto endRecord = [&] {
        record << fieldText(field);
        field.clear();
        // A blank line is no record: a file may end with one or more.
        if (recordHasText || record.size() > 1) {
            result.records << record;
            result.lines << recordLine;
        }
        record.clear();
        recordHasText = false;
    };
    while (i < size) {
        if (field.isEmpty() && record.isEmpty() && !recordHasText)
            recordLine = line;
        const char c = text[i];
        if (c == '"' && field.isEmpty()) {
            const int openedOn = line;
            ++i;
            bool closed = false;
            while (i < size) {
                const char q = text[i];
                if (q == '"') {
                    if (i + 1 < size && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (q == '\n' || (q == '\r' && (i + 1 >= size || text[i + 1] != '\n')))
                    ++line;
                field += q;
                ++i;
            }
            if (!closed) {
                result.error =
                    QStringLiteral("line %1: a quoted field is never closed").arg(openedOn);
                return result;
            }
            recordHasText = true;
            if (i < size && text[i] != ',' && !isLineEnd(text[i])) {
                result.error =
                    QStringLiteral("line %1: text after the closing quote of a field").arg(line);
                return result;
            }
            continue;
        }
        if (c == ',') {
            record << fieldText(field);
            field.clear();
            recordHasText = true;
            ++i;
            continue;
        }
        if (isLineEnd(c)) {
            endRecord();
            i += c == '\r' && i + 1 < size && text[i + 1] == '\n' ? 2 : 1;
            ++line;
            if (result.records.size() > maxRecords) {
                result.error = QStringLiteral("more than %1 lines").arg(maxRecords);
                return result;
            }
            continue;
        }
        field += c;
        recordHasText = true;
        ++i;
    }
    if (recordHasText || !field.isEmpty() || !record.isEmpty())
        endRecord();
    if (result.records.size() > maxRecords) {
        result.error = QStringLiteral("more than %1 lines").arg(maxRecords);
        return result;
    }
    result.ok = true;
    return result;
}
