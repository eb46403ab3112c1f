#include "texts/Messages.h"

#include "texts/Texts.h"

QString BuildMessage(Language language, uint32_t code, const QStringList& parts) {
    QString head;
    if (code < 100)
        head = language.text(TextId::Error + static_cast<int>(code));
    else if (code == 1000)
        head = language.text(TextId::ProgramTitle);

    QString prefix;
    if (code < 2)
        prefix = QStringLiteral("! ");
    else if (code < 4)
        prefix = QStringLiteral(": ");

    return head + prefix + parts.join(QString());
}

QString RefrigerantNotDefinedMessage(Language language) {
    return BuildMessage(language, 0, {QStringLiteral(" ")}) + BuildMessage(language, 10);
}
