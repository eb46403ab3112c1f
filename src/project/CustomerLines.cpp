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
    return PadCaptionList({caption(292), caption(240), caption(241), caption(242), blank, blank,
                           caption(243), caption(244), caption(245)});
}

QStringList PadCaptionList(QStringList captions) {
    qsizetype longest = 0;
    for (const QString& caption : captions)
        longest = std::max(longest, caption.size());
    for (qsizetype i = 1; i < captions.size(); ++i)
        captions[i] = captions[i].leftJustified(longest + 2, QLatin1Char(' '));
    return captions;
}
