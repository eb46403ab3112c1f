#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Text of metafile records is in the code page of the selected font's character set.
namespace WmfCharset {

enum : uint8_t { Ansi = 0, Default = 1, Symbol = 2 };

// Western (ANSI, the default and unknown sets) decodes as Windows-1252; the symbol set maps
// the Symbol font's letters to Greek and its signs to their Unicode characters; the other
// Windows sets use their code page where the system knows it.
QString decode(const QByteArray& bytes, uint8_t charset);

} // namespace WmfCharset
