#include "project/ProjectFile.h"

#include "platform/AtomicWrite.h"
#include "platform/BoundedRead.h"
#include "platform/RecordFileReader.h"
#include "project/ProjectRecord.h"
#include "project/TCustomerSettings.h"

#include <QDir>
#include <QFile>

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
    const AtomicWriteResult written = writeFileAtomically(fileName, record.toBytes());
    return written.ok() || fail(error, written.message(fileName));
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
    QFile file;
    QString reason;
    if (!BoundedRead::open(file, fileName, &reason))
        return fail(error, QStringLiteral("%1: %2").arg(shown, reason));
    return ReadProjectFile(file, fileName, settings, error);
}
