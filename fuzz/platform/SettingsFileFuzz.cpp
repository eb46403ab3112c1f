// Any bytes as a settings file: reading every section and key, and writing a value back, never
// crash, and a written value reads back. A grouped rewrite of a section with a value made of the
// input itself leaves exactly the keys written: no line break in a value starts a key or a
// section.
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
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
    const QString value = QString::fromLatin1(reinterpret_cast<const char*>(data),
                                              static_cast<qsizetype>(std::min<size_t>(size, 64)));
    const qsizetype sectionCount = ini.sections().size();
    const QString persData = QStringLiteral("PersData");
    if (ini.apply(IniFile::Changes()
                      .replaceSection(persData, {{QStringLiteral("Name"), value},
                                                 {QStringLiteral("Post1"), value}})
                      .writeString(QStringLiteral("Settings"), QStringLiteral("Left"), value))) {
        const IniFile back(path);
        const QList<IniFile::Entry> entries = back.readSectionEntries(persData);
        if (entries.size() != 2 || entries[0].key != QStringLiteral("Name") ||
            entries[1].key != QStringLiteral("Post1") || back.sections().size() > sectionCount + 2)
            std::abort();
    }
    (void)ini.eraseSection(persData);
    return 0;
}
