#include "texts/Texts.h"

#include "texts/TextTable.h"

QString LoadText(int number, int offset) {
    const long long identifier = static_cast<long long>(number) + offset;
    if (identifier < 1 || identifier > 2999)
        return QString();
    const int block = static_cast<int>(identifier / 1000);
    const TextRow* row = TextTable::find(static_cast<int>(identifier % 1000));
    if (!row)
        return QString();
    const char* text = TextTable::textOf(*row, block);
    return text ? cutToTextBuffer(QString::fromUtf8(text)) : QString();
}

QString cutToTextBuffer(const QString& text) {
    if (text.size() <= kMaxLoadedTextLength)
        return text;
    QString cut = text.left(kMaxLoadedTextLength);
    // Never leave half of a surrogate pair behind.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

QString StripAmpersands(const QString& text) {
    QString result = text;
    result.remove(QLatin1Char('&'));
    return result;
}

QString RemoveChars(const QString& text, const QString& characters) {
    QString result = text;
    for (const QChar c : characters) {
        if (result.isEmpty())
            break;
        result.remove(c);
    }
    return result;
}

QString WithUnit(const QString& caption, const QString& unit) {
    return caption + QStringLiteral(" [") + unit + QLatin1Char(']');
}
