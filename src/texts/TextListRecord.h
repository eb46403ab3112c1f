#pragma once

#include <QString>

#include <cstdint>

// One record of a text list file: the text number (the index into the list) and its text.
// The four reserved bytes at the start of a stored record carry nothing and are not kept.
struct TextListRecord {
    int32_t number = 0;
    QString text;
};
