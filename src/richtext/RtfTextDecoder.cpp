#include "richtext/RtfTextDecoder.h"

#include "platform/Cp1252.h"

namespace {

QByteArray decoderName(int codePage) {
    switch (codePage) {
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 10000:
        return "macintosh";
    case 65001:
        return "UTF-8";
    default:
        return "windows-" + QByteArray::number(codePage);
    }
}

} // namespace

RtfTextDecoder::RtfTextDecoder() = default;
RtfTextDecoder::~RtfTextDecoder() = default;

int RtfTextDecoder::codePageForCharset(int charset) {
    switch (charset) {
    case 2:
        return kSymbolCodePage;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    default:
        return 0;
    }
}

QStringDecoder* RtfTextDecoder::decoderFor(int codePage) {
    auto found = m_decoders.find(codePage);
    if (found == m_decoders.end()) {
        auto decoder = std::make_unique<QStringDecoder>(decoderName(codePage).constData());
        if (!decoder->isValid())
            decoder.reset();
        found = m_decoders.emplace(codePage, std::move(decoder)).first;
    }
    return found->second.get();
}

QString RtfTextDecoder::decode(int codePage, QByteArrayView bytes) {
    if (codePage == kSymbolCodePage) {
        // Symbol fonts have their own glyph order; the bullet is the one character that
        // matters in documents, everything else keeps its byte value.
        QString out;
        out.reserve(bytes.size());
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            out.append(b == 0xB7 ? QChar(0x2022) : QChar(b));
        }
        return out;
    }
    if (codePage != 1252 && codePage > 0) {
        if (QStringDecoder* decoder = decoderFor(codePage)) {
            decoder->resetState();
            QString out = decoder->decode(bytes);
            // A double-byte sequence cut off at the end of the run is not text.
            if (decoder->hasError())
                out.remove(QChar::ReplacementCharacter);
            return out;
        }
    }
    return Cp1252::decode(bytes.data(), bytes.size());
}
