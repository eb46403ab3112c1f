#include "project/ProjectFile.h"

#include "platform/AtomicWrite.h"
#include "platform/BoundedRead.h"
#include "platform/RecordFileReader.h"
#include "project/ProjectRecord.h"
#include "project/TCustomerSettings.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace {

bool fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

bool failRead(QString* error, ProjectReadFailure* failure, ProjectReadFailure kind,
              const QString& text) {
    if (failure)
        *failure = kind;
    return fail(error, text);
}

bool write(const QString& fileName, const QByteArray& bytes, QString* error) {
    if (fileName.isEmpty())
        return fail(error, QStringLiteral("No file name given."));
    const AtomicWriteResult written = writeFileAtomically(fileName, bytes);
    return written.ok() || fail(error, written.message(fileName));
}

// Reads up to `count` bytes; fewer at the end of the data, nothing when the device fails.
std::optional<QByteArray> readUpTo(QIODevice& device, qsizetype count) {
    QByteArray buffer(count, '\0');
    qsizetype filled = 0;
    while (filled < count) {
        const qint64 got = device.read(buffer.data() + filled, count - filled);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<qsizetype>(got);
    }
    buffer.truncate(filled);
    return buffer;
}

// The trailer after the record, when there is one of ours. Reads no more than its header and
// the payload that header announces, never more than the trailer's cap; a second record, a
// damaged trailer or a device that fails here leave every value absent, as in a file without.
ProjectTrailer readTrailer(QIODevice& device) {
    const auto header = readUpTo(device, ProjectTrailer::HeaderSize);
    if (!header)
        return {};
    const auto length = ProjectTrailer::payloadLength(*header);
    if (!length)
        return {};
    const auto payload = readUpTo(device, static_cast<qsizetype>(*length));
    if (!payload || payload->size() != static_cast<qsizetype>(*length))
        return {};
    return ProjectTrailer::fromPayload(*payload).value_or(ProjectTrailer());
}

} // namespace

QString ProjectWriterName() {
    return QStringLiteral("Kryonvel " KV_VERSION);
}

bool WriteProjectFile(const QString& fileName, const ProjectRecord& record, QString* error) {
    return write(fileName, record.toBytes(), error);
}

bool WriteProjectFile(const QString& fileName, const TCustomerSettings& project, QString* error) {
    ProjectTrailer trailer = project.Trailer();
    trailer.WrittenBy = ProjectWriterName();
    return write(fileName, project.Record().toBytes() + trailer.toBytes(), error);
}

bool ReadProjectFile(QIODevice& device, const QString& fileName, TCustomerSettings& settings,
                     QString* error, ProjectReadFailure* failure) {
    if (failure)
        *failure = ProjectReadFailure::None;
    const QString shown = QDir::toNativeSeparators(fileName);
    const ProjectReadFailure unreadable = ProjectReadFailure::Unreadable;
    if (!device.isReadable())
        return failRead(error, failure, unreadable,
                        QStringLiteral("%1: the file is not open for reading").arg(shown));
    const auto bytes = readUpTo(device, ProjectRecord::Size);
    if (!bytes) {
        const QString reason = device.errorString();
        return failRead(
            error, failure, unreadable,
            QStringLiteral("%1: %2").arg(
                shown, reason.isEmpty() ? QStringLiteral("the file could not be read") : reason));
    }
    ProjectRecord record;
    if (!ProjectRecord::fromBytes(*bytes, record))
        return failRead(error, failure, ProjectReadFailure::TooShort,
                        QStringLiteral("%1: the file is shorter than one project record "
                                       "(%2 of %3 bytes).")
                            .arg(shown)
                            .arg(bytes->size())
                            .arg(ProjectRecord::Size));
    settings.Record() = std::move(record);
    settings.Trailer() = readTrailer(device);
    return true;
}

bool ReadProjectFile(const QString& fileName, TCustomerSettings& settings, QString* error,
                     ProjectReadFailure* failure) {
    const QString shown = QDir::toNativeSeparators(fileName);
    QFile file;
    QString reason;
    if (!BoundedRead::open(file, fileName, &reason))
        return failRead(error, failure, ProjectReadFailure::Unreadable,
                        QStringLiteral("%1: %2").arg(shown, reason));
    return ReadProjectFile(file, fileName, settings, error, failure);
}
