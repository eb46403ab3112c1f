#pragma once

#include "texts/Language.h"

#include <QString>

// Why a message could not be handed to the mail program, in the user's language. They follow
// the general failure text (807) in the box the caller shows.
namespace MailMessages {
QString addressRefused(Language language, const QString& address);
QString programMissing(Language language, const QString& program);
QString programNotStarted(Language language, const QString& program, const QString& reason);
QString programCrashed(Language language, const QString& program);
QString programFailed(Language language, int exitCode);
QString noMailProgram(Language language);
QString tooLong(Language language, qsizetype bytes, qsizetype limit);
QString noAnswer(Language language, int minutes);
// Shown while the window waits for the mail program.
QString waiting(Language language);
} // namespace MailMessages
