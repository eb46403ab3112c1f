#pragma once

#include "TestConfig.h"
#include "support/TempDir.h"
#include "texts/TextListWriter.h"

#include <QFile>
#include <QString>
#include <filesystem>

namespace kvtest {

// A program folder of its own for one test: the shipped settings file and units definition
// file, description and comment texts for the three languages, the help documents.
class ProgramFolder {
public:
    ProgramFolder() {
        namespace fs = std::filesystem;
        const fs::path data = fs::path(KV_TEST_SOURCE_DIR) / ".." / "data" / "program";
        fs::copy_file(data / "Kryonvel.ini", m_dir.file("Kryonvel.ini"));
        for (const char* help : {"KryonvelD.hlp", "KryonvelE.hlp", "KryonvelF.hlp"})
            fs::copy_file(data / help, m_dir.file(help));
        fs::copy_file(fs::path(KV_PROGRAM_DIR) / "UNITS31.xxx", m_dir.file("UNITS31.xxx"));
        fs::create_directory(m_dir.file("kvn"));
        for (int language = 1; language <= 3; ++language) {
            for (const char* base : {"LDesc", "LComm"}) {
                const QString name =
                    path("kvn/%1%2.kvn").arg(QString::fromLatin1(base)).arg(language);
                TextListWriter::write(
                    name, {{1, QStringLiteral("%1 %2").arg(QLatin1String(base)).arg(language)}});
            }
        }
    }

    QString folder() const { return QString::fromStdString(m_dir.str()) + QLatin1Char('/'); }
    QString path(const QString& relative) const { return folder() + relative; }
    QString path(const char* relative) const { return path(QString::fromLatin1(relative)); }
    QString settingsFile() const { return path("Kryonvel.ini"); }
    void remove(const char* relative) const { QFile::remove(path(relative)); }
    std::string readSettings() const { return readAll(m_dir.file("Kryonvel.ini")); }

private:
    TempDir m_dir;
};

} // namespace kvtest
