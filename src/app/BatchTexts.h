#pragma once

#include "texts/Language.h"

#include <QString>
#include <QStringList>

// The texts of the batch selection of the File menu, in the user's language.
namespace BatchTexts {
// The menu item and the title of its windows.
QString menuItem(Language language);
QString title(Language language);
QString fileFilter(Language language);
// The progress dialog.
QString running(Language language);
QString cancel(Language language);
// After a cancelled run: how far it came; nothing is written.
QString cancelled(Language language, int done, int total);
// A points file that cannot be used, and why (the reader's reason).
QString fileRefused(Language language, const QString& file, const QString& reason);
// The results dialog: where the results went, the column headers, the status words and the
// buttons.
QString writtenTo(Language language, const QString& file);
QStringList columns(Language language);
QString statusWord(Language language, int status);
QString openFolder(Language language);
QString close(Language language);
} // namespace BatchTexts
