#include "richtext/RtfTokenizer.h"

#include <limits>

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

RtfToken RtfTokenizer::next() {
    while (m_pos < m_input.size()) {
        const char c = m_input[m_pos];
        if (c == '{') {
            ++m_pos;
            return RtfToken(RtfToken::Type::GroupStart);
        }
        if (c == '}') {
            ++m_pos;
            return RtfToken(RtfToken::Type::GroupEnd);
        }
        if (c == '\\') {
            RtfToken token = readEscape();
            if (token.type != RtfToken::Type::End)
                return token;
            continue; // an escape that carries nothing, such as "\'" without digits
        }
        if (c == '\r' || c == '\n') {
            ++m_pos; // line ends in RTF are layout of the file, not text
            continue;
        }
        return readText();
    }
    return RtfToken(RtfToken::Type::End);
}

RtfToken RtfTokenizer::readEscape() {
    ++m_pos; // the backslash
    if (m_pos >= m_input.size())
        return RtfToken(RtfToken::Type::End);
    const char c = m_input[m_pos];
    if (isLetter(c))
        return readWord();
    ++m_pos;
    if (c == '\'') {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_input.size()) {
            const int h = hexValue(m_input[m_pos]);
            if (h < 0)
                break;
            value = value * 16 + h;
            ++digits;
            ++m_pos;
        }
        if (digits == 0)
            return RtfToken(RtfToken::Type::End);
        RtfToken token(RtfToken::Type::HexByte);
        token.byte = static_cast<unsigned char>(value);
        return token;
    }
    RtfToken token(RtfToken::Type::ControlSymbol);
    // "\" before a line end stands for a paragraph mark.
    token.symbol = (c == '\r' || c == '\n') ? '\n' : c;
    return token;
}

RtfToken RtfTokenizer::readWord() {
    const qsizetype start = m_pos;
    while (m_pos < m_input.size() && isLetter(m_input[m_pos]))
        ++m_pos;
    RtfToken token(RtfToken::Type::ControlWord);
    token.text = m_input.sliced(start, std::min<qsizetype>(m_pos - start, kMaxWordLength));

    bool negative = false;
    if (m_pos + 1 < m_input.size() && m_input[m_pos] == '-' && isDigit(m_input[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    if (m_pos < m_input.size() && isDigit(m_input[m_pos])) {
        long long value = 0;
        constexpr long long limit = std::numeric_limits<int>::max();
        while (m_pos < m_input.size() && isDigit(m_input[m_pos])) {
            if (value <= limit)
                value = value * 10 + (m_input[m_pos] - '0');
            ++m_pos;
        }
        if (value > limit)
            value = limit;
        token.hasParam = true;
        token.param = static_cast<int>(negative ? -value : value);
    }
    if (m_pos < m_input.size() && m_input[m_pos] == ' ')
        ++m_pos; // the delimiting space belongs to the control word

    if (token.text == "bin" && token.hasParam && token.param > 0) {
        const qsizetype length = std::min<qsizetype>(token.param, m_input.size() - m_pos);
        RtfToken data(RtfToken::Type::Binary);
        data.text = m_input.sliced(m_pos, length);
        m_pos += length;
        return data;
    }
    return token;
}

RtfToken RtfTokenizer::readText() {
    const qsizetype start = m_pos;
    while (m_pos < m_input.size()) {
        const char c = m_input[m_pos];
        if (c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n')
            break;
        ++m_pos;
    }
    RtfToken token(RtfToken::Type::Text);
    token.text = m_input.sliced(start, m_pos - start);
    return token;
}
