#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <map>
#include <memory>

// Turns the 8-bit text of an RTF file into Unicode: the document's ANSI code page
// (\ansicpgN, Windows-1252 unless stated), a font's character set (\fcharsetN) where it names
// another code page, double-byte code pages included. Code pages the system cannot convert
// fall back to Windows-1252, so text is never dropped.
class RtfTextDecoder {
public:
    RtfTextDecoder();
    ~RtfTextDecoder();
    RtfTextDecoder(const RtfTextDecoder&) = delete;
    RtfTextDecoder& operator=(const RtfTextDecoder&) = delete;

    // The code page of a font character set, or 0 when the set means "the document's code
    // page" (ANSI, default) or is unknown. The symbol set gives kSymbolCodePage.
    static int codePageForCharset(int charset);
    static constexpr int kSymbolCodePage = 42;

    QString decode(int codePage, QByteArrayView bytes);

private:
    QStringDecoder* decoderFor(int codePage);

    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};
