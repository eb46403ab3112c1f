#pragma once

#include "texts/Language.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Builds a message from a numbered message text and the given parts, in `language`:
// the head is message text 800 + code for codes below 100 and the program title (999) for code
// 1000; codes 0 and 1 are followed by "! ", codes 2 and 3 by ": "; then come the parts, joined
// without separators. The code is unsigned: a negative code counts as a very large one and
// gives no head and no prefix.
QString BuildMessage(Language language, uint32_t code, const QStringList& parts = {});

// "Fehler!  Kältemittel nicht definiert oder ungültig!" in `language`: what every window and
// command says of a refrigerant the property library does not know (no file, or a damaged one).
QString RefrigerantNotDefinedMessage(Language language);

// Pieces of a message box text are separated by line feed then carriage return.
inline const QString kMessageLineBreak = QStringLiteral("\n\r");
