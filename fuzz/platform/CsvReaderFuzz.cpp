// Any bytes as a points file: reading never crashes, and what is read writes back as CSV that
// reads to the same records.
#include "platform/CsvReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray quoted(const QString& field) {
    QByteArray bytes = field.toUtf8();
    bytes.replace("\"", "\"\"");
    return "\"" + bytes + "\"";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CsvContent csv = ReadCsv(text, 1000);
    if (!csv.ok)
        return 0;
    QByteArray back;
    for (const QStringList& record : csv.records) {
        QList<QByteArray> fields;
        for (const QString& field : record)
            fields << quoted(field);
        back += fields.join(',') + "\r\n";
    }
    const CsvContent again = ReadCsv(back, 1000);
    if (!again.ok || again.records != csv.records)
        std::abort();
    return 0;
}
