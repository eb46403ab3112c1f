#pragma once

#include <QDateTime>

// Date and time as stored by the maker's files: days since 1899-12-30 00:00 as a double, the
// fraction being the time of day (local time, no zone).
namespace DelphiDateTime {

double fromDateTime(const QDateTime& dateTime);
QDateTime toDateTime(double value);
double now();

} // namespace DelphiDateTime
