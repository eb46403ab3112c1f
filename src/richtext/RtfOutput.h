#pragma once

#include <QByteArray>
#include <QStringView>

// The bytes of an RTF file as the writer produces them: control words, groups and escaped
// text. Lines are broken with CRLF near kLineLength characters, only where a line break
// cannot change the meaning (before a control word or brace, or between two text
// characters), so files stay readable and safe for mail and tools with line limits.
class RtfOutput {
public:
    static constexpr int kLineLength = 200;

    void word(const char* name);
    void word(const char* name, int param);
    void open();
    void close();
    // Text in Windows-1252 with \'hh escapes, \uN\'3f for every other character, and the
    // control symbols for tab, line break, non-breaking space and hyphens.
    void text(QStringView text);
    // Text that must stay exactly as given (no escapes beyond the RTF specials), such as
    // the ";" that ends table entries.
    void raw(const char* text);
    // One byte as "\\'hh", for the length and number placeholders of list level texts.
    void hexByte(unsigned char byte);
    void newline();

    QByteArray take() { return std::move(m_bytes); }

private:
    void token(const QByteArray& token, bool isText);
    void character(char32_t c);

    QByteArray m_bytes;
    int m_lineLength = 0;
    bool m_needsDelimiter = false; // the last token is a control word without a delimiter
};
