// Writes the demonstration catalogue into the program folder.
//   kv_catalogue_gen <Reflibs folder> <program folder>

#include "CatalogueGenerator.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <Reflibs folder> <program folder>\n", argv[0]);
        return 2;
    }
    // The diagrams are drawn into images: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto start = std::chrono::steady_clock::now();
    CatalogueGenerator generator(QString::fromLocal8Bit(argv[1]));
    if (!generator.run(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "%s\n", qPrintable(generator.error()));
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const QString& line : generator.summary())
        std::printf("  %s\n", qPrintable(line));
    std::printf("Demo catalogue written in %.2f s\n", seconds);
    return 0;
}
