// Any bytes as a settings file: reading every section and key, and writing a value back, never
// crash, and a written value reads back.
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kryonvel.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    IniFile ini(path);
    for (const QString& section : ini.sections()) {
        for (const QString& key : ini.readSection(section)) {
            (void)ini.readString(section, key);
            (void)ini.readInteger(section, key, -1);
        }
    }
    if (ini.writeString(QStringLiteral("Settings"), QStringLiteral("Language"),
                        QStringLiteral("2")) &&
        ini.readInteger(QStringLiteral("Settings"), QStringLiteral("Language"), 0) != 2)
        std::abort(); // a written value must read back
    (void)ini.eraseSection(QStringLiteral("PersData"));
    return 0;
}
