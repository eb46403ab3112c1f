// Any bytes as a compressor data file: whole records load, the rest is a read failure, and
// nothing reads outside a buffer.
#include "productdata/CompressorFile.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Small inputs are spread over a record-sized buffer so the fields at high offsets are hit.
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (bytes.size() < CompressorRecord::Size && !bytes.isEmpty()) {
        QByteArray spread(CompressorRecord::Size + bytes.size() % 7, '\0');
        for (qsizetype i = 0; i < spread.size(); ++i)
            spread[i] = bytes[(i * 131) % bytes.size()];
        bytes = spread;
    }
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TC134a.kvn"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(bytes);
    file.close();
    for (int selection : {0, 2, 11}) {
        auto result = LoadCompressorFile(path, selection, {}, nullptr);
        for (const auto& m : result.Models)
            (void)EvaluatePolynomial(m.Record.CapacityPolynomial, 40, -10);
    }
    const auto record = CompressorRecord::read(bytes);
    (void)CompressorRecord::read(record.toBytes());
    return 0;
}
