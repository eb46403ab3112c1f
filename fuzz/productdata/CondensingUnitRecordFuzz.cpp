// Any bytes as a condensing unit data file, next to a compressor file made of the same bytes:
// whole records load, the rest is a read failure, and nothing reads outside a buffer.
#include "productdata/CondensingUnitFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray spread(const QByteArray& bytes, qsizetype size) {
    if (bytes.isEmpty() || bytes.size() >= size)
        return bytes;
    QByteArray out(size + bytes.size() % 5, '\0');
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = bytes[(i * 131) % bytes.size()];
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("CU134a.kvn")),
              spread(bytes, CondensingUnitRecord::Size));
    writeFile(dir.filePath(QStringLiteral("TC134a.kvn")), spread(bytes, CompressorRecord::Size));
    for (int medium : {0, 1})
        (void)LoadUnitFile(dir.path(), QStringLiteral("R134a"), medium, 0, {}, nullptr);
    const auto unit = CondensingUnitRecord::read(bytes);
    (void)CondensingUnitRecord::read(unit.toBytes());
    return 0;
}
