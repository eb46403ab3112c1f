// Feeds arbitrary bytes as what follows a whole project record: the trailer reader must read no
// further than its capped length, never fail the record, and what it reads must write back to a
// trailer that reads the same.
#include "project/ProjectFile.h"
#include "project/ProjectRecord.h"
#include "project/ProjectTrailer.h"
#include "project/TCustomerSettings.h"

#include <QBuffer>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray tail =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ProjectRecord record;
    record.Model = QStringLiteral("KSA 84 E");
    QBuffer buffer;
    buffer.setData(record.toBytes() + tail);
    buffer.open(QIODevice::ReadOnly);
    TCustomerSettings settings(nullptr, Language::English());
    QString error;
    check(ReadProjectFile(buffer, QStringLiteral("fuzz.pfr"), settings, &error));
    check(settings.Record() == record);
    // Bounded: the header and at most the capped payload after the record.
    check(buffer.pos() <= ProjectRecord::Size + ProjectTrailer::HeaderSize +
                              static_cast<qint64>(ProjectTrailer::MaxPayload));

    const ProjectTrailer& read = settings.Trailer();
    check(!read.CoolingMedium || *read.CoolingMedium == 0 || *read.CoolingMedium == 1);
    check(!read.SelectionMode || *read.SelectionMode == 0 || *read.SelectionMode == 1);
    check(!read.RequiredCapacity || std::isfinite(*read.RequiredCapacity));
    check(read.WrittenBy.size() <= 255);

    const QByteArray written = read.toBytes();
    const auto length = ProjectTrailer::payloadLength(written.left(ProjectTrailer::HeaderSize));
    check(length && *length == static_cast<quint32>(written.size() - ProjectTrailer::HeaderSize));
    const auto again = ProjectTrailer::fromPayload(written.mid(ProjectTrailer::HeaderSize));
    check(again && *again == read);
    return 0;
}
