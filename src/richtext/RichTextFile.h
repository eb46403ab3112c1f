#pragma once

#include "richtext/TenderFileName.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextDocument;

struct RichTextLoadResult {
    bool ok = false;
    bool rich = false;    // the file was RTF (else plain text)
    QString error;        // why nothing was loaded; the document is then unchanged
    QStringList warnings; // parts of a damaged RTF file that could not be read
};

// Opening and saving tender documents. A file is read by its content, whatever its name:
// RTF is interpreted, plain text (UTF-8, else Windows-1252) taken line by line, and binary
// word-processor formats are refused with a message instead of showing garbage. Saving
// writes RTF (also for ".doc") or plain text into a temporary file beside the target and
// renames it over the old one, so a failure never leaves a half-written file.
class RichTextFile {
public:
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    static RichTextLoadResult load(const QString& fileName, QTextDocument& document);
    static RichTextLoadResult loadBytes(const QByteArray& bytes, QTextDocument& document);

    // The bytes a document is saved as: RTF for Rtf and Doc, UTF-8 text with one line per
    // paragraph, each ended by "\n", for Text.
    static QByteArray encode(const QTextDocument& document, TenderFileType type);

    static bool save(const QString& fileName, const QTextDocument& document, TenderFileType type,
                     QString* error);

    // Writes `bytes` to `fileName` through a temporary file in the same folder. A file the
    // user protected against writing stays as it is.
    static bool writeAtomically(const QString& fileName, const QByteArray& bytes, QString* error);
};
