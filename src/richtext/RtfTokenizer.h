#pragma once

#include <QByteArrayView>

// One lexical element of an RTF stream.
struct RtfToken {
    enum class Type {
        End,           // input exhausted
        GroupStart,    // "{"
        GroupEnd,      // "}"
        ControlWord,   // "\name" with an optional number; `text` holds the name
        ControlSymbol, // "\" followed by one non-letter; `symbol` holds it
        HexByte,       // "\'hh"; `byte` holds the value
        Text,          // a run of literal bytes (line ends removed)
        Binary         // the data following "\binN"; `text` holds it
    };
    RtfToken() = default;
    explicit RtfToken(Type t) : type(t) {}

    Type type = Type::End;
    QByteArrayView text;
    int param = 0;
    bool hasParam = false;
    char symbol = 0;
    unsigned char byte = 0;
};

// Splits RTF bytes into tokens, one at a time, without recursion or allocation. Damaged input
// never stops it: an unfinished escape at the end, a "\'" without hex digits or an oversized
// number are turned into the nearest sensible token or dropped.
class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView input) : m_input(input) {}

    RtfToken next();
    qsizetype position() const { return m_pos; }

    // Control words longer than this are cut (the format allows 32 letters); numbers beyond
    // the 32-bit range are clamped.
    static constexpr int kMaxWordLength = 32;

private:
    RtfToken readEscape();
    RtfToken readWord();
    RtfToken readText();

    QByteArrayView m_input;
    qsizetype m_pos = 0;
};
