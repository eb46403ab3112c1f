#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated values as RFC 4180 writes them: fields separated by ",", records ended by
// CR LF (a lone LF or CR is taken as well), a field in double quotes may hold commas, line breaks
// and doubled quotes. The text is UTF-8 (a byte order mark at the start is dropped).
struct CsvContent {
    bool ok = false;
    QList<QStringList> records; // blank lines left out
    QList<int> lines;           // the line each record starts on, counted from 1
    QString error;              // why the text was refused, with its line; empty when ok
};

// Reads `text` into records. Refused: a quote that is never closed, text after a closing quote
// before the next separator, or more than `maxRecords` records.
CsvContent ReadCsv(const QByteArray& text, qsizetype maxRecords);
