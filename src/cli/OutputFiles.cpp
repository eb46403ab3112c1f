#include "cli/OutputFiles.h"

#include "shell/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// One name per file, whichever way it is spelt (relative, through links, hard links).
QString identity(const QString& file, bool* ordinary) {
    struct stat st {};
    *ordinary = true;
    if (::stat(QFile::encodeName(file).constData(), &st) == 0) {
        *ordinary = S_ISREG(st.st_mode);
        return QStringLiteral("%1:%2").arg(st.st_dev).arg(st.st_ino);
    }
    const QFileInfo info(file);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

bool inside(const QString& path, const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty() && path.startsWith(canonical + QLatin1Char('/'));
}

bool isProgramFile(const QString& file, const QStringList& programFolders) {
    const QString path = QFileInfo(file).canonicalFilePath();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    for (const QString& folder : programFolders) {
        if (folder.isEmpty())
            continue;
        const ProgramPaths paths = ProgramPaths::inFolder(folder);
        // The data folders, wherever they are linked from, and the program's own files beside
        // them; a printout the user wrote into the program folder before may be replaced.
        for (const QString& data : {paths.dataFolder, paths.reflibsFolder, paths.imageFolder})
            if (inside(path, data))
                return true;
        const QDir top(folder);
        for (const QString& own : {paths.settingsFile, paths.unitsFile, paths.customerRegister,
                                   top.filePath(QStringLiteral("kryonvel")),
                                   top.filePath(QStringLiteral("kryonvel-cli")),
                                   top.filePath(QStringLiteral("KryonvelD.hlp")),
                                   top.filePath(QStringLiteral("KryonvelE.hlp")),
                                   top.filePath(QStringLiteral("KryonvelF.hlp")),
                                   top.filePath(QStringLiteral("kvnten1.txt")),
                                   top.filePath(QStringLiteral("kvnten2.txt")),
                                   top.filePath(QStringLiteral("kvnten3.txt"))})
            if (path == QFileInfo(own).canonicalFilePath())
                return true;
    }
    return false;
}

} // namespace

bool CheckOutputFiles(const QList<OutputFile>& outputs, const QStringList& programFolders,
                      QString& error) {
    QList<std::pair<QString, const OutputFile*>> seen;
    for (const OutputFile& output : outputs) {
        if (output.file.isEmpty())
            continue;
        const QString shown = QDir::toNativeSeparators(output.file);
        if (isProgramFile(output.file, programFolders)) {
            error = QStringLiteral("%1 %2: this is a file of the program; it is not overwritten. "
                                   "Choose another file.")
                        .arg(output.option, shown);
            return false;
        }
        bool ordinary = true;
        const QString id = identity(output.file, &ordinary);
        for (const auto& [otherId, other] : seen) {
            if (ordinary && otherId == id) {
                error = QStringLiteral("%1 and %2 name the same file %3; each output needs a "
                                       "file of its own.")
                            .arg(other->option, output.option, shown);
                return false;
            }
        }
        seen.append({id, &output});
    }
    return true;
}
