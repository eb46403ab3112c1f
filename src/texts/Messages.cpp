#include "texts/Messages.h"

#include "texts/Language.h"
#include "texts/Texts.h"

QString BuildMessage(uint32_t code, const QStringList& parts) {
    QString head;
    if (code < 100)
        head = LoadText(800 + static_cast<int>(code), TextOffset);
    else if (code == 1000)
        head = LoadText(999, TextOffset);

    QString prefix;
    if (code < 2)
        prefix = QStringLiteral("! ");
    else if (code < 4)
        prefix = QStringLiteral(": ");

    return head + prefix + parts.join(QString());
}
