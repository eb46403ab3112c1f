#pragma once

#include "texts/Language.h"

#include <QString>
#include <QStringList>

struct CustomerRecord;

// The lines under which a customer is shown in printouts and mails: a caption list and a value
// list of nine lines each, line i of the one belonging to line i of the other.

// " " and then the eight fields of the record in stored order.
QStringList CustomerValueList(const CustomerRecord& record);

// The heading (text 292), then the captions of name, company and address, a blank line for
// each of the two further address lines, then phone, fax and e-mail, in `language`. Each
// caption loses every "&" and ":" and ends in ":"; see PadCaptionList.
QStringList CustomerCaptionList(Language language);

// Pads every caption after the first with blanks to the length of the longest of all plus 2,
// so that values written after them line up.
QStringList PadCaptionList(QStringList captions);
