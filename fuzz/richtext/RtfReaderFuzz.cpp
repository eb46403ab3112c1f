// Any bytes as an RTF document: reading never crashes, and what was read writes and reads
// back to the same text, with the second write giving the same bytes as the first.
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Fonts and formats need an application object; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> app(new QGuiApplication(*argc, *argv));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    if (!RtfReader::read(input, document).ok)
        return 0;
    const QByteArray first = RtfWriter::write(document);
    QTextDocument again;
    if (!RtfReader::read(first, again).ok)
        std::abort(); // our own output must read
    if (DocumentPlainText(again) != DocumentPlainText(document))
        std::abort();
    if (RtfWriter::write(again) != first)
        std::abort();
    return 0;
}
