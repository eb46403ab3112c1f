#pragma once

#include <QByteArray>
#include <cstdint>

// The parameter words of one metafile record. Every read is checked against the record's own
// length (and the file's), so a record that claims more than it holds reads zeros instead of
// the next record or memory outside the file.
class WmfParams {
public:
    WmfParams(const QByteArray& data, qsizetype offset, qsizetype words)
        : m_data(&data), m_offset(offset), m_words(words) {}

    qsizetype wordCount() const { return m_words; }
    qsizetype byteCount() const { return m_words * 2; }
    bool has(qsizetype word) const { return word >= 0 && word < m_words; }

    int16_t i16(qsizetype word) const;
    uint16_t u16(qsizetype word) const;
    // Two words, low word first.
    uint32_t u32(qsizetype word) const;
    // A COLORREF (red, green, blue, flags) at a word index.
    uint32_t colorRef(qsizetype word) const { return u32(word); }
    // Up to `length` bytes from byte `byteOffset` of the parameters, cut at the record's end.
    // The bytes are not copied: they live as long as the document.
    QByteArray bytes(qsizetype byteOffset, qsizetype length) const;

private:
    const QByteArray* m_data;
    qsizetype m_offset; // first parameter byte in the file
    qsizetype m_words;
};
