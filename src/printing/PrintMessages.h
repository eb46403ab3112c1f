#pragma once

#include "texts/Language.h"

#include <QString>

// Why a printout could not be produced, in the user's language. `detail` is the system's own
// reason where there is one.
namespace PrintMessages {
QString noPrinter(Language language);
QString printerNotOpened(Language language, const QString& printerName);
QString fileNotWritten(Language language, const QString& fileName, const QString& detail);
QString outputNotOpened(Language language);
QString pageNotStarted(Language language);
// The file dialog that takes the place of the print dialog when no printer is installed.
QString pdfFileTitle(Language language);
QString pdfFileFilter(Language language);
} // namespace PrintMessages
