#pragma once

#include <span>

// One numbered text in the three interface languages. The strings are UTF-8; nullptr marks a
// number that has no text in that language.
struct TextRow {
    int number;
    const char* german;
    const char* english;
    const char* french;
};

namespace TextTable {

// Every row of the compiled text table, in ascending order of number.
std::span<const TextRow> rows();

// The row of a text number (0..999), or nullptr when the number is not in the table.
const TextRow* find(int number);

// The UTF-8 text of `row` in block `block` (0 German, 1 English, 2 French); nullptr when the
// row has no text in that language or the block does not exist.
const char* textOf(const TextRow& row, int block);

} // namespace TextTable
