#include "richtext/RichTextFile.h"

#include "platform/AtomicWrite.h"
#include "platform/BoundedRead.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTextDocument>

namespace {

bool fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

QString decodeText(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Cp1252::decode(bytes.data(), bytes.size());
}

} // namespace

RichTextLoadResult RichTextFile::loadBytes(const QByteArray& bytes, QTextDocument& document) {
    RichTextLoadResult result;
    if (RtfReader::isRtf(bytes)) {
        const RtfReadResult read = RtfReader::read(bytes, document);
        result.ok = read.ok;
        result.rich = true;
        result.error = read.error;
        result.warnings = read.warnings;
        return result;
    }
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        result.error = QStringLiteral("The file is a Word document in binary format. Only RTF "
                                      "and plain text documents can be opened; save it as "
                                      "RTF in the word processor first.");
        return result;
    }
    if (bytes.startsWith("PK\x03\x04")) {
        result.error = QStringLiteral("The file is a packed word processor document (DOCX or "
                                      "ODT). Only RTF and plain text documents can be opened; "
                                      "save it as RTF in the word processor first.");
        return result;
    }
    if (bytes.contains('\0')) {
        result.error = QStringLiteral("The file is neither an RTF nor a plain text document.");
        return result;
    }
    QString text = decodeText(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1); // the line end of the last line opens no new paragraph
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.setPlainText(text);
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    result.ok = true;
    return result;
}

RichTextLoadResult RichTextFile::load(const QString& fileName, QTextDocument& document) {
    const QString shown = QDir::toNativeSeparators(fileName);
    RichTextLoadResult result;
    const BoundedRead::Content content = BoundedRead::readAll(fileName, kMaxFileSize);
    if (!content.ok) {
        result.error = content.reason == BoundedRead::tooLargeReason(kMaxFileSize)
                           ? QStringLiteral("%1: the file is larger than %2 MB and is not a "
                                            "tender text.")
                                 .arg(shown)
                                 .arg(kMaxFileSize / (1024 * 1024))
                           : QStringLiteral("%1: %2").arg(shown, content.reason);
        return result;
    }
    result = loadBytes(content.bytes, document);
    if (!result.ok)
        result.error = QStringLiteral("%1: %2").arg(shown, result.error);
    return result;
}

QByteArray RichTextFile::encode(const QTextDocument& document, TenderFileType type) {
    if (type == TenderFileType::Text)
        return (DocumentPlainText(document) + u'\n').toUtf8();
    return RtfWriter::write(document);
}

bool RichTextFile::save(const QString& fileName, const QTextDocument& document, TenderFileType type,
                        QString* error) {
    return writeAtomically(fileName, encode(document, type), error);
}

bool RichTextFile::writeAtomically(const QString& fileName, const QByteArray& bytes,
                                   QString* error) {
    if (fileName.isEmpty())
        return fail(error, QStringLiteral("No file name given."));
    const AtomicWriteResult written = writeFileAtomically(fileName, bytes);
    return written.ok() || fail(error, written.message(fileName));
}
