// Feeds arbitrary bytes to the text list reader as if they were an LDesc/LComm file.
#include "texts/TextList.h"
#include "texts/TextListFile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    buffer.open(QIODevice::ReadOnly);

    TextList list;
    list.resize(1);
    if (!TextListFile::read(buffer, list))
        std::abort(); // a memory buffer never fails to read
    if (list.count() < 1 || list.count() > TextListFile::kMaxTextNumber + 1)
        std::abort();
    for (const QString& entry : list.entries())
        if (entry.size() > TextList::kEntryCapacity)
            std::abort();
    return 0;
}
