#pragma once

#include <QByteArray>
#include <QString>

// Windows code page 1252, the encoding of every string stored in the maker's binary records and
// text lists. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in the code page; they
// map to the C1 control of the same number so that a round trip never loses a byte.
namespace Cp1252 {

QString decode(const char* data, qsizetype length);
inline QString decode(const QByteArray& bytes) {
    return decode(bytes.constData(), bytes.size());
}

// Characters outside the code page become '?'.
QByteArray encode(const QString& text);

} // namespace Cp1252
