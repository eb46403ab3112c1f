// Feeds arbitrary bytes to the customer register reader and formats every entry it read, as
// the register window does.
#include "project/CustomerLines.h"
#include "project/CustomerRegister.h"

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
    bool complete = false;
    const QList<CustomerRecord> entries = CustomerRegister::parse(bytes, &complete);
    const qsizetype records = static_cast<qsizetype>(size) / CustomerRecord::Size;
    // A register beyond the cap is refused as a whole.
    const bool refused = records > CustomerRegister::MaxEntries ||
                         (records == CustomerRegister::MaxEntries && size % CustomerRecord::Size);
    check(entries.size() == (refused ? 0 : records));
    check(complete == (!refused && size % CustomerRecord::Size == 0));

    for (const CustomerRecord& entry : entries) {
        for (int i = 0; i < CustomerRecord::FieldCount; ++i)
            check(entry.field(i).size() <= CustomerRecord::FieldCapacity);
        check(CustomerValueList(entry).size() == 9);
    }
    // What was read writes back as whole records and reads back the same.
    const QByteArray written = CustomerRegister::serialize(entries);
    check(written.size() == entries.size() * CustomerRecord::Size);
    check(CustomerRegister::parse(written) == entries);
    return 0;
}
