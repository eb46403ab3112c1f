// Any bytes as a Windows metafile: parsing and playing onto a small image never crash, whatever
// the records claim.
#include "pictures/WmfDocument.h"
#include "pictures/WmfPlayer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// fontconfig keeps what it allocates while Qt resolves a face name it has not seen before; that
// is the font library's cache, not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Text records need fonts, which need a GUI application; no display is used.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const WmfDocument doc = WmfDocument::parse(bytes);
    if (!doc.isValid())
        return 0;
    (void)doc.sizeMm();
    (void)doc.sizePixels(96);
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    WmfPlayer::play(doc, painter, QRectF(0, 0, 64, 48));
    painter.end();
    return 0;
}
