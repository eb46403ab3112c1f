#include "project/ProjectFile.h"

#include "platform/FileSystem.h"
#include "platform/RecordFileReader.h"
#include "project/ProjectRecord.h"
#include "project/TCustomerSettings.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

bool fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

} // namespace

bool WriteProjectFile(const QString& fileName, const ProjectRecord& record, QString* error) {
    if (fileName.isEmpty())
        return fail(error, QStringLiteral("No file name given."));
    const QString shown = QDir::toNativeSeparators(fileName);
    // A rename would replace a write-protected file as easily as any other; protection set by
    // the user must hold as it did when files were overwritten in place.
    if (FileSystem::exists(fileName) && FileSystem::isReadOnly(fileName))
        return fail(error, QStringLiteral("%1: the file is write-protected.").arg(shown));

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("%1: %2").arg(shown, file.errorString()));
    const QByteArray bytes = record.toBytes();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(error, QStringLiteral("%1: %2").arg(shown, reason));
    }
    if (!file.commit())
        return fail(error, QStringLiteral("%1: %2").arg(shown, file.errorString()));
    return true;
}

bool ReadProjectFile(QIODevice& device, const QString& fileName, TCustomerSettings& settings,
                     QString* error) {
    const QString shown = QDir::toNativeSeparators(fileName);
    // Whatever follows the first record is neither read nor kept.
    RecordFileReader reader(ProjectRecord::Size, 1, RecordFileReader::Overflow::KeepFirst);
    QByteArray bytes;
    const auto status = reader.read(device, [&](const QByteArray& record) { bytes = record; });
    if (status == RecordFileReader::Status::ReadFailed)
        return fail(error, QStringLiteral("%1: %2").arg(shown, reader.errorString()));
    if (!ProjectRecord::fromBytes(bytes, settings.Record()))
        return fail(error, QStringLiteral("%1: the file is shorter than one project record "
                                          "(%2 of %3 bytes).")
                               .arg(shown)
                               .arg(reader.partialBytes())
                               .arg(ProjectRecord::Size));
    return true;
}

bool ReadProjectFile(const QString& fileName, TCustomerSettings& settings, QString* error) {
    const QString shown = QDir::toNativeSeparators(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("%1: %2").arg(shown, file.errorString()));
    return ReadProjectFile(file, fileName, settings, error);
}
