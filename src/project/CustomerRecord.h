#pragma once

#include <QString>
#include <QtGlobal>

class BinaryReader;
class BinaryWriter;

// One customer: eight short strings of up to 255 characters, each stored in 256 bytes (length
// byte and CP1252 characters). Kept in the customer register and inside every project record.
struct CustomerRecord {
    static constexpr int Size = 2048;
    static constexpr int FieldCount = 8;
    static constexpr int FieldSize = 256;
    static constexpr int FieldCapacity = 255;

    QString name;     // +0
    QString company;  // +256
    QString address1; // +512
    QString address2; // +768
    QString address3; // +1024
    QString phone;    // +1280
    QString fax;      // +1536
    QString email;    // +1792

    // The fields in stored order, so that callers can walk them by index (0 name ... 7 e-mail).
    QString& field(int index);
    const QString& field(int index) const;

    void clear() { *this = CustomerRecord(); }
    bool isEmpty() const;

    // Reads and writes the eight fields of a record that starts at `offset`.
    static CustomerRecord read(BinaryReader& reader, qsizetype offset);
    void write(BinaryWriter& writer, qsizetype offset) const;

    friend bool operator==(const CustomerRecord&, const CustomerRecord&) = default;
};
