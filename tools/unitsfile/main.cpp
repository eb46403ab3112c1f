// Writes the units definition file of the program folder from its text source.
//   kv_unitsfile <source.txt> <UNITS31.xxx>

#include "UnitsSource.h"
#include "units/UnitsFile.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source.txt> <units file>\n", argv[0]);
        return 2;
    }
    UnitsSource source;
    if (!source.readFile(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s\n", qPrintable(source.error()));
        return 1;
    }
    QString error;
    if (!UnitsFile::write(QString::fromLocal8Bit(argv[2]), source.records(), &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(error));
        return 1;
    }
    return 0;
}
