#include "richtext/RtfNames.h"

namespace {

QString clean(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append(c);
            out.append(text[++i]);
            continue;
        }
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == u';' || u == 0x2028 || u == 0x2029 ||
            u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1)
            continue;
        out.append(c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c);
    }
    return out;
}

} // namespace

QString RtfFontName(const QString& name) {
    return clean(name).trimmed();
}

QString RtfListLabel(const QString& text) {
    QString label = clean(text);
    if (label.size() > 20)
        label.truncate(label[19].isHighSurrogate() ? 19 : 20);
    return label;
}
