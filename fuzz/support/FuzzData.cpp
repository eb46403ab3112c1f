#include "FuzzData.h"

#include <QDir>
#include <QFileInfo>

#include <cstddef>

extern const unsigned char kvEmbeddedUnitsFile[];
extern const std::size_t kvEmbeddedUnitsFileSize;

namespace FuzzData {

QByteArray unitsFile() {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(kvEmbeddedUnitsFile),
                                   static_cast<qsizetype>(kvEmbeddedUnitsFileSize));
}

QString fluidFolder() {
    // No application object in a fuzz target: the executable is found through /proc.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDir beside(QFileInfo(self).absolutePath() + QStringLiteral("/Reflibs"));
    if (!self.isEmpty() && beside.exists() && !beside.entryList({"*.json"}, QDir::Files).isEmpty())
        return beside.absolutePath();
    return QStringLiteral(KV_FUZZ_FLUID_FOLDER);
}

} // namespace FuzzData
