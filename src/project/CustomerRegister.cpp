#include "project/CustomerRegister.h"

#include "platform/AtomicWrite.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/BoundedRead.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"
#include "platform/RecordFileReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

namespace {

const QString RegisterFileName = QStringLiteral("Resc.cfr");

bool refuse(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

QChar foldAsciiCase(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? QChar(c.unicode() + 32) : c;
}

} // namespace

QString CustomerRegister::fileIn(const QString& programFolder) {
    return FileSystem::resolveInFolder(programFolder, RegisterFileName);
}

QList<CustomerRecord> CustomerRegister::parse(const QByteArray& bytes, bool* complete) {
    QList<CustomerRecord> entries;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    RecordFileReader reader(CustomerRecord::Size, MaxEntries);
    const auto status = reader.read(buffer, [&](const QByteArray& record) {
        BinaryReader in(record);
        entries.append(CustomerRecord::read(in, 0));
    });
    if (complete)
        *complete = status == RecordFileReader::Status::Complete;
    return entries;
}

QByteArray CustomerRegister::serialize(const QList<CustomerRecord>& entries) {
    QByteArray bytes;
    bytes.reserve(entries.size() * CustomerRecord::Size);
    for (const CustomerRecord& entry : entries) {
        BinaryWriter writer(CustomerRecord::Size);
        entry.write(writer, 0);
        bytes.append(writer.data());
    }
    return bytes;
}

bool CustomerRegister::load(QString* error) {
    m_entries.clear();
    m_refused = false;
    m_unreadable = false;
    if (m_fileName.isEmpty() || !FileSystem::exists(m_fileName))
        return true;
    // A FIFO, a device or a folder is refused at once, never read.
    QFile file;
    QString reason;
    m_unreadable = !BoundedRead::open(file, m_fileName, &reason);
    if (m_unreadable)
        return refuse(error,
                      QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_fileName), reason));
    return load(file, error);
}

bool CustomerRegister::load(QIODevice& device, QString* error) {
    m_entries.clear();
    m_refused = false;
    m_unreadable = false;
    const QString shown = QDir::toNativeSeparators(m_fileName);
    // Record by record, so that a failure in the middle keeps what came before it.
    RecordFileReader reader(CustomerRecord::Size, MaxEntries);
    const auto status = reader.read(device, [&](const QByteArray& record) {
        BinaryReader in(record);
        m_entries.append(CustomerRecord::read(in, 0));
    });
    switch (status) {
    case RecordFileReader::Status::Complete:
        return true;
    case RecordFileReader::Status::Cut:
        return refuse(error, QStringLiteral("%1: the last record is incomplete (%2 of %3 "
                                            "bytes); it was left out.")
                                 .arg(shown)
                                 .arg(reader.partialBytes())
                                 .arg(CustomerRecord::Size));
    case RecordFileReader::Status::TooLarge:
        m_entries.clear();
        m_refused = true;
        return refuse(error, QStringLiteral("%1: the file holds more than %2 customers; it was "
                                            "not read and will not be replaced.")
                                 .arg(shown)
                                 .arg(MaxEntries));
    case RecordFileReader::Status::ReadFailed:
        break;
    }
    m_unreadable = true;
    return refuse(error, QStringLiteral("%1: %2").arg(shown, reader.errorString()));
}

QStringList CustomerRegister::names() const {
    QStringList result;
    result.reserve(m_entries.size());
    for (const CustomerRecord& entry : m_entries)
        result.append(entry.name);
    return result;
}

bool CustomerRegister::sameText(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAsciiCase(a[i]) != foldAsciiCase(b[i]))
            return false;
    }
    return true;
}

int CustomerRegister::find(const CustomerRecord& record) const {
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const CustomerRecord& entry = m_entries[i];
        if (sameText(entry.name, record.name) && sameText(entry.phone, record.phone))
            return int(i);
    }
    return -1;
}

int CustomerRegister::store(const CustomerRecord& record, bool* appended) {
    const int index = find(record);
    if (appended)
        *appended = index < 0;
    if (index >= 0) {
        m_entries[index] = record;
        return index;
    }
    m_entries.append(record);
    return int(m_entries.size() - 1);
}

bool CustomerRegister::erase(int index) {
    if (index < 0 || index >= m_entries.size())
        return false;
    m_entries.removeAt(index);
    return true;
}

bool CustomerRegister::save(QString* error) const {
    if (m_fileName.isEmpty())
        return refuse(error, QStringLiteral("No file name given for the customer register."));
    const QString shown = QDir::toNativeSeparators(m_fileName);
    const bool exists = FileSystem::exists(m_fileName);
    // Replacing or deleting would get round a write protection the user has set.
    if (exists && FileSystem::isReadOnly(m_fileName))
        return refuse(
            error,
            AtomicWriteResult{AtomicWriteResult::Status::ReadOnly, QString()}.message(m_fileName));
    // Nor may a file that was too large to be read be replaced by the little that is known.
    if (m_refused)
        return refuse(error, QStringLiteral("%1: the file holds more than %2 customers; it is "
                                            "left as it is.")
                                 .arg(shown)
                                 .arg(MaxEntries));

    // Nor one that could not be read at all (not a regular file, no permission).
    if (m_unreadable)
        return refuse(
            error,
            QStringLiteral("%1: the file could not be read; it is left as it is.").arg(shown));

    if (m_entries.isEmpty()) {
        QFile file(m_fileName);
        if (exists && !file.remove())
            return refuse(error, QStringLiteral("%1: %2").arg(shown, file.errorString()));
        return true;
    }

    const AtomicWriteResult written = writeFileAtomically(m_fileName, serialize(m_entries));
    return written.ok() || refuse(error, written.message(m_fileName));
}

bool CustomerRegister::update(const std::function<void(CustomerRegister&)>& change,
                              QString* error) {
    if (m_fileName.isEmpty())
        return refuse(error, QStringLiteral("No file name given for the customer register."));
    const FileLock lock(m_fileName);
    // A register whose last record is cut keeps the records before it, as when the window
    // opened it; one that cannot be read at all is not replaced by the little known here.
    QString loadError;
    if (!load(&loadError) && m_unreadable)
        return refuse(error, loadError);
    change(*this);
    return save(error);
}
