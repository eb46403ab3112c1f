#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

class FuzzInput;

// The structure-aware part of the record fuzz targets: an input names fields of a product record
// and gives their values, and the values are written into a valid record's bytes at the fields'
// offsets. So every input is a record the loader reads as a whole, and the fuzzer spends its
// effort on the fields that decide loading, conversion and evaluation.
//
// An edit list is a count byte followed by that many edits; an edit is a field number (taken
// modulo the number of fields) and the field's value: 8 bytes for a double, 4 for an integer,
// 1 for a flag, and for a string a length byte followed by up to the field's capacity of
// characters (the length byte is written as given, so lengths beyond the capacity reach the
// reader).
namespace RecordEdits {

enum class FieldType : uint8_t { Double, Int32, Bool, String };

struct Field {
    int offset;
    FieldType type;
    int capacity = 0; // strings: characters after the length byte
};

// The fields that loading, unit conversion and the cycle calculations read.
const std::vector<Field>& compressorFields();
const std::vector<Field>& unitFields();

// Reads one edit list from `in` and writes it into `record`.
void apply(QByteArray& record, const std::vector<Field>& fields, FuzzInput& in);

// Appends an edit list that sets each of the fields to its value in `record` (for seeds made
// from real records).
void describe(QByteArray& out, const QByteArray& record, const std::vector<Field>& fields);

} // namespace RecordEdits
