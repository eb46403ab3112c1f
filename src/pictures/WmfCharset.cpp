#include "pictures/WmfCharset.h"

#include "platform/Cp1252.h"

#include <QStringDecoder>

namespace {

// The Symbol font's layout: ASCII letters are Greek, the upper half holds signs.
char16_t symbolChar(uint8_t b) {
    static const char16_t upperGreek[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                            u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                            u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    static const char16_t lowerGreek[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                            u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                            u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    if (b >= 'A' && b <= 'Z')
        return upperGreek[b - 'A'];
    if (b >= 'a' && b <= 'z')
        return lowerGreek[b - 'a'];
    switch (b) {
    case 0x22:
        return u'∀';
    case 0x24:
        return u'∃';
    case 0x27:
        return u'∋';
    case 0x2A:
        return u'∗';
    case 0x2D:
        return u'−';
    case 0x40:
        return u'≅';
    case 0x5C:
        return u'∴';
    case 0x5E:
        return u'⊥';
    case 0x7E:
        return u'∼';
    case 0xA1:
        return u'ϒ';
    case 0xA2:
        return u'′';
    case 0xA3:
        return u'≤';
    case 0xA4:
        return u'⁄';
    case 0xA5:
        return u'∞';
    case 0xA6:
        return u'ƒ';
    case 0xA7:
        return u'♣';
    case 0xA8:
        return u'♦';
    case 0xA9:
        return u'♥';
    case 0xAA:
        return u'♠';
    case 0xAB:
        return u'↔';
    case 0xAC:
        return u'←';
    case 0xAD:
        return u'↑';
    case 0xAE:
        return u'→';
    case 0xAF:
        return u'↓';
    case 0xB0:
        return u'°';
    case 0xB1:
        return u'±';
    case 0xB2:
        return u'″';
    case 0xB3:
        return u'≥';
    case 0xB4:
        return u'×';
    case 0xB5:
        return u'∝';
    case 0xB6:
        return u'∂';
    case 0xB7:
        return u'•';
    case 0xB8:
        return u'÷';
    case 0xB9:
        return u'≠';
    case 0xBA:
        return u'≡';
    case 0xBB:
        return u'≈';
    case 0xBC:
        return u'…';
    case 0xC0:
        return u'ℵ';
    case 0xC4:
        return u'⊗';
    case 0xC5:
        return u'⊕';
    case 0xC6:
        return u'∅';
    case 0xC7:
        return u'∩';
    case 0xC8:
        return u'∪';
    case 0xD0:
        return u'∠';
    case 0xD1:
        return u'∇';
    case 0xD5:
        return u'∏';
    case 0xD6:
        return u'√';
    case 0xD7:
        return u'⋅';
    case 0xD8:
        return u'¬';
    case 0xD9:
        return u'∧';
    case 0xDA:
        return u'∨';
    case 0xDB:
        return u'⇔';
    case 0xDC:
        return u'⇐';
    case 0xDD:
        return u'⇑';
    case 0xDE:
        return u'⇒';
    case 0xDF:
        return u'⇓';
    case 0xE5:
        return u'∑';
    case 0xF2:
        return u'∫';
    default:
        return static_cast<char16_t>(b);
    }
}

const char* codePage(uint8_t charset) {
    switch (charset) {
    case 161:
        return "windows-1253"; // Greek
    case 162:
        return "windows-1254"; // Turkish
    case 163:
        return "windows-1258"; // Vietnamese
    case 177:
        return "windows-1255"; // Hebrew
    case 178:
        return "windows-1256"; // Arabic
    case 186:
        return "windows-1257"; // Baltic
    case 204:
        return "windows-1251"; // Cyrillic
    case 238:
        return "windows-1250"; // Central European
    default:
        return nullptr;
    }
}

} // namespace

namespace WmfCharset {

QString decode(const QByteArray& bytes, uint8_t charset) {
    if (charset == Symbol) {
        QString text;
        text.reserve(bytes.size());
        for (char c : bytes)
            text.append(QChar(symbolChar(static_cast<uint8_t>(c))));
        return text;
    }
    if (const char* name = codePage(charset)) {
        QStringDecoder decoder(name);
        if (decoder.isValid()) {
            QString text = decoder.decode(bytes);
            if (!decoder.hasError())
                return text;
        }
    }
    return Cp1252::decode(bytes);
}

} // namespace WmfCharset
