#include "shell/ProgramPaths.h"

#include "platform/FileSystem.h"

namespace {
QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

ProgramPaths ProgramPaths::inFolder(const QString& programFolder) {
    ProgramPaths paths;
    paths.programFolder = withSlash(programFolder);
    const auto resolve = [&](const char* name) {
        return FileSystem::resolveInFolder(paths.programFolder, QString::fromLatin1(name));
    };
    paths.settingsFile = resolve("Kryonvel.ini");
    paths.unitsFile = resolve("UNITS31.xxx");
    paths.reflibsFolder = withSlash(resolve("Reflibs"));
    paths.dataFolder = withSlash(resolve("kvn"));
    paths.imageFolder = withSlash(resolve("Image"));
    paths.projectsFolder = withSlash(resolve("Projects"));
    return paths;
}
