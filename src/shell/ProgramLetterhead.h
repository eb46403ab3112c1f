#pragma once

#include "printing/LetterheadData.h"

#include <QDate>
#include <QString>

struct MakerData;

// The letterhead of every printout of the program, in the windows and on the command line: the
// maker's data, the maker's logo, the program version of the settings file and the printed date
// (an invalid date prints today's).
LetterheadData ProgramLetterhead(const MakerData& maker, const QString& settingsFile,
                                 Language language, QDate date = QDate());
