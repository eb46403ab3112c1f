#include "project/CustomerRecord.h"

#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

#include <stdexcept>

QString& CustomerRecord::field(int index) {
    switch (index) {
    case 0:
        return name;
    case 1:
        return company;
    case 2:
        return address1;
    case 3:
        return address2;
    case 4:
        return address3;
    case 5:
        return phone;
    case 6:
        return fax;
    case 7:
        return email;
    default:
        throw std::out_of_range("customer field index");
    }
}

const QString& CustomerRecord::field(int index) const {
    return const_cast<CustomerRecord*>(this)->field(index);
}

bool CustomerRecord::isEmpty() const {
    for (int i = 0; i < FieldCount; ++i)
        if (!field(i).isEmpty())
            return false;
    return true;
}

CustomerRecord CustomerRecord::read(BinaryReader& reader, qsizetype offset) {
    CustomerRecord record;
    for (int i = 0; i < FieldCount; ++i)
        record.field(i) = reader.shortString(offset + qsizetype(i) * FieldSize, FieldCapacity);
    return record;
}

void CustomerRecord::write(BinaryWriter& writer, qsizetype offset) const {
    for (int i = 0; i < FieldCount; ++i)
        writer.shortString(offset + qsizetype(i) * FieldSize, FieldCapacity, field(i));
}
