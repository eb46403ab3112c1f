#include "project/CustomerLines.h"

#include "project/CustomerRecord.h"
#include "texts/Texts.h"

#include <algorithm>

QStringList CustomerValueList(const CustomerRecord& record) {
    QStringList lines{QStringLiteral(" ")};
    for (int i = 0; i < CustomerRecord::FieldCount; ++i)
        lines.append(record.field(i));
    return lines;
}

QStringList CustomerCaptionList(Language language) {
    const auto caption = [language](int number) {
        return RemoveChars(language.text(number), QStringLiteral("&:")) + QLatin1Char(':');
    };
    const QString blank = QStringLiteral(" ");
    return PadCaptionList({caption(TextId::Customer), caption(TextId::Name),
                           caption(TextId::Company), caption(TextId::Address), blank, blank,
                           caption(TextId::Phone), caption(TextId::Fax), caption(TextId::EMail)});
}

QStringList PadCaptionList(QStringList captions) {
    qsizetype longest = 0;
    for (const QString& caption : captions)
        longest = std::max(longest, caption.size());
    for (qsizetype i = 1; i < captions.size(); ++i)
        captions[i] = captions[i].leftJustified(longest + 2, QLatin1Char(' '));
    return captions;
}
