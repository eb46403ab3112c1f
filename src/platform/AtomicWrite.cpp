#include "platform/AtomicWrite.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QSaveFile>

namespace {

AtomicWriteResult failed(const QString& reason) {
    return {AtomicWriteResult::Status::Failed, reason};
}

} // namespace

QString AtomicWriteResult::message(const QString& path) const {
    const QString shown = QDir::toNativeSeparators(path);
    switch (status) {
    case Status::Written:
        return QString();
    case Status::ReadOnly:
        return QStringLiteral("%1: the file is write-protected.").arg(shown);
    case Status::Failed:
        break;
    }
    return QStringLiteral("%1: %2").arg(shown, reason);
}

AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes) {
    // Write protection set by the user must hold as it did when files were overwritten in place.
    if (FileSystem::exists(path) && FileSystem::isReadOnly(path))
        return {AtomicWriteResult::Status::ReadOnly, QString()};

    // QSaveFile writes beside the target and renames over it on commit; it keeps the old file's
    // permissions and writes through a symbolic link to the file it names.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return {};
}
