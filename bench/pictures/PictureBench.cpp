// Drawing product pictures: a catalogue dimension sketch played onto a 1000 pixel image (what
// the data sheet and its printout do on every paint), parsing alone, and a limits diagram
// decoded from JPEG.
#include "pictures/JpegDecoder.h"
#include "pictures/WmfDocument.h"
#include "pictures/WmfPlayer.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

QByteArray programFile(const char* relative) {
    QFile file(QStringLiteral(KV_PROGRAM_DIR "/") + QLatin1String(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "kv_pictures_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(argc, argv);
    return app;
}

void PlaySketchOnto1000PixelImage(benchmark::State& state) {
    application();
    const WmfDocument doc = WmfDocument::parse(programFile("Image/DimKH10.wmf"));
    if (!doc.isValid()) {
        state.SkipWithError("catalogue sketch missing");
        return;
    }
    const QSize size(1000, 1000 * doc.frame().height() / doc.frame().width());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        WmfPlayer::play(doc, painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PlaySketchOnto1000PixelImage)->Unit(benchmark::kMillisecond);

void ParseSketch(benchmark::State& state) {
    const QByteArray bytes = programFile("Image/DimKH10.wmf");
    for (auto _ : state)
        benchmark::DoNotOptimize(WmfDocument::parse(bytes).records().size());
}
BENCHMARK(ParseSketch)->Unit(benchmark::kMicrosecond);

void DecodeLimitsDiagram(benchmark::State& state) {
    const QByteArray bytes = programFile("Image/LimTC134a.jpg");
    for (auto _ : state)
        benchmark::DoNotOptimize(JpegDecoder::decode(bytes).image.width());
}
BENCHMARK(DecodeLimitsDiagram)->Unit(benchmark::kMillisecond);

} // namespace
