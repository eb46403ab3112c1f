#include "richtext/RtfOutput.h"

#include "platform/Cp1252.h"

#include <utility>

void RtfOutput::token(const QByteArray& token, bool isText) {
    if (isText && m_needsDelimiter) {
        // The space ends the control word and is not text; no break may come before it.
        m_bytes.append(' ');
        ++m_lineLength;
    }
    m_needsDelimiter = false;
    if (m_lineLength >= kLineLength) {
        m_bytes.append("\r\n");
        m_lineLength = 0;
    }
    m_bytes.append(token);
    m_lineLength += static_cast<int>(token.size());
}

void RtfOutput::word(const char* name) {
    token(QByteArray("\\") + name, false);
    m_needsDelimiter = true;
}

void RtfOutput::word(const char* name, int param) {
    token(QByteArray("\\") + name + QByteArray::number(param), false);
    m_needsDelimiter = true;
}

void RtfOutput::open() {
    token("{", false);
}

void RtfOutput::close() {
    token("}", false);
}

void RtfOutput::raw(const char* text) {
    token(text, true);
}

void RtfOutput::hexByte(unsigned char byte) {
    token(QByteArray("\\'") + QByteArray(1, static_cast<char>(byte)).toHex(), false);
}

void RtfOutput::newline() {
    // The space ends a pending control word, so text after the line end stays text.
    if (std::exchange(m_needsDelimiter, false))
        m_bytes.append(' ');
    m_bytes.append("\r\n");
    m_lineLength = 0;
}

void RtfOutput::text(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // CR LF is one line break
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            character(c.isSurrogate() ? char32_t(0xFFFD) : char32_t(c.unicode()));
        }
    }
}

void RtfOutput::character(char32_t c) {
    switch (c) {
    case u'\\':
        token("\\\\", false);
        return;
    case u'{':
        token("\\{", false);
        return;
    case u'}':
        token("\\}", false);
        return;
    case u'\t':
        word("tab");
        return;
    case u'\r':
    case u'\n':
    case 0x2028:
        word("line");
        return;
    case 0x00A0:
        token("\\~", false);
        return;
    case 0x00AD:
        token("\\-", false);
        return;
    case 0x2011:
        token("\\_", false);
        return;
    default:
        break;
    }
    if (c < 0x20 || c == 0x7F || c == 0xFFFC || (c >= 0xFDD0 && c <= 0xFDD1))
        return; // controls and Qt's object and frame marks are no text
    if (c < 0x80) {
        token(QByteArray(1, static_cast<char>(c)), true);
        return;
    }
    if (c <= 0xFFFF) {
        const QString one(QChar(static_cast<char16_t>(c)));
        const QByteArray encoded = Cp1252::encode(one);
        // Cp1252 keeps the five unassigned bytes as C1 controls; those are no text either.
        const bool inCodePage = encoded != "?" && !(c >= 0x80 && c < 0xA0);
        if (inCodePage) {
            token(QByteArray("\\'") + encoded.toHex(), false);
            return;
        }
    }
    // Everything else as signed 16-bit code units, with "?" for readers without Unicode. The
    // "?" is written as \'3f, as Word and LibreOffice do: some readers skip a whole word of
    // literal text after \u instead of one character.
    const QString units = QString::fromUcs4(&c, 1);
    for (const QChar unit : units) {
        const int value = unit.unicode() > 0x7FFF ? unit.unicode() - 0x10000 : unit.unicode();
        token(QByteArray("\\u") + QByteArray::number(value) + "\\'3f", false);
    }
}
