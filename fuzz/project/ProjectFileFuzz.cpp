// Feeds arbitrary bytes to the project record reader and shows every project item of what it
// read, as the project dialog does.
#include "project/ProjectFile.h"
#include "project/ProjectRecord.h"
#include "project/TCustomerSettings.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TCustomerSettings settings(nullptr, Language::German());
    // Read as the program reads a project file, through the bounded record reader.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const bool read = ReadProjectFile(buffer, QStringLiteral("fuzz.pfr"), settings, &error);
    check(read == (size >= static_cast<size_t>(ProjectRecord::Size)));
    check(read == error.isEmpty());
    if (!read)
        return 0;

    const ProjectRecord& record = settings.Record();
    check(record.Refrigerant.size() <= 10 && record.Model.size() <= 50 &&
          record.Supply.size() <= 50 && record.Subject.size() <= 255 &&
          record.Comment.size() <= 255);
    for (int i = -1; i <= ProjectRecord::ItemCount; ++i) {
        check(settings.ItemCaption(i).size() <= ProjectRecord::CaptionCapacity);
        settings.ItemText(i);
    }

    // What was read writes back to the same bytes it was read from, apart from the padding and
    // the unused tails of strings, which are written as zeros: a second round is byte-stable.
    const QByteArray written = record.toBytes();
    check(written.size() == ProjectRecord::Size);
    ProjectRecord again;
    check(ProjectRecord::fromBytes(written, again));
    check(again.toBytes() == written);
    return 0;
}
