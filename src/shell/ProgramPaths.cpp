#include "shell/ProgramPaths.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString SettingsName = QStringLiteral("Kryonvel.ini");
const QString RegisterName = QStringLiteral("Resc.cfr");
const QString ProjectsName = QStringLiteral("Projects");

QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString userFolder(QStandardPaths::StandardLocation location, const char* fallback) {
    QString base = QStandardPaths::writableLocation(location);
    if (base.isEmpty())
        base = QDir::homePath() + QLatin1String(fallback);
    return withSlash(base) + QStringLiteral("kryonvel/");
}

// The user's copy when it exists, else the shipped file when that exists, else the user's path
// (where the file will be made).
QString userFileOr(const QString& userFile, const QString& shipped) {
    if (QFileInfo::exists(userFile) || shipped.isEmpty())
        return userFile;
    return shipped;
}

bool seed(const QString& shipped, const QString& target, QString* error) {
    if (QFileInfo::exists(target) || shipped.isEmpty())
        return true;
    // Copied under a temporary name and renamed: a broken copy never passes for the user's file.
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(shipped, partial)) {
        if (error)
            *error = QStringLiteral("%1 -> %2").arg(shipped, target);
        return false;
    }
    // The shipped file is read-only; the user's copy must be writable.
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                       QFile::ReadOther);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        if (error)
            *error = target;
        return false;
    }
    return true;
}

} // namespace

bool ProgramPaths::isInstalled(const QString& programFolder) {
    const QString folder = withSlash(programFolder);
    if (!FileSystem::findInFolder(folder, installedMarker()).isEmpty())
        return true;
    // Either test alone misses a case: the permission bit a folder made read-only for
    // everybody (root included), access() a folder of another owner.
    return FileSystem::isReadOnly(folder) || !QFileInfo(folder).isWritable();
}

QString ProgramPaths::userConfigFolder() {
    return userFolder(QStandardPaths::GenericConfigLocation, "/.config");
}

QString ProgramPaths::userDataFolder() {
    return userFolder(QStandardPaths::GenericDataLocation, "/.local/share");
}

QString ProgramPaths::reflibsIn(const QString& programFolder) {
    return FileSystem::resolveInFolder(programFolder, QStringLiteral("Reflibs"));
}

QString ProgramPaths::dataIn(const QString& programFolder) {
    return FileSystem::resolveInFolder(programFolder, QStringLiteral("kvn"));
}

ProgramPaths ProgramPaths::inFolder(const QString& programFolder) {
    ProgramPaths paths;
    paths.programFolder = withSlash(programFolder);
    const auto resolve = [&](const QString& name) {
        return FileSystem::resolveInFolder(paths.programFolder, name);
    };
    paths.unitsFile = resolve(QStringLiteral("UNITS31.xxx"));
    paths.reflibsFolder = withSlash(reflibsIn(paths.programFolder));
    paths.dataFolder = withSlash(dataIn(paths.programFolder));
    paths.imageFolder = withSlash(resolve(QStringLiteral("Image")));
    paths.installed = isInstalled(paths.programFolder);
    if (!paths.installed) {
        paths.settingsFile = resolve(SettingsName);
        paths.projectsFolder = withSlash(resolve(ProjectsName));
        paths.customerRegister = resolve(RegisterName);
        return paths;
    }
    const QString config = userConfigFolder();
    const QString data = userDataFolder();
    paths.settingsFile = userFileOr(config + SettingsName,
                                    FileSystem::findInFolder(paths.programFolder, SettingsName));
    paths.projectsFolder = data + ProjectsName + QLatin1Char('/');
    paths.customerRegister = userFileOr(
        data + RegisterName, FileSystem::findInFolder(paths.programFolder, RegisterName));
    return paths;
}

bool ProgramPaths::prepareUserFiles(const QString& programFolder, QString* error) {
    const QString folder = withSlash(programFolder);
    if (!isInstalled(folder))
        return true;
    const QString config = userConfigFolder();
    const QString data = userDataFolder();
    for (const QString& path : {config, data + ProjectsName}) {
        if (!QDir().mkpath(path)) {
            if (error)
                *error = path;
            return false;
        }
    }
    return seed(FileSystem::findInFolder(folder, SettingsName), config + SettingsName, error) &&
           seed(FileSystem::findInFolder(folder, RegisterName), data + RegisterName, error);
}
