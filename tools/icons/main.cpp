// Writes the program's icon, <folder>/<n>x<n>/apps/kryonvel.png, for every size given.
#include "pictures/ProductPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kv_icons FOLDER SIZE...\n");
        return 2;
    }
    for (int i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "kv_icons: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        const QString file = folder + QStringLiteral("/kryonvel.png");
        if (!QDir().mkpath(folder) || !ProductPictures::mark(size).save(file, "PNG")) {
            std::fprintf(stderr, "kv_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
