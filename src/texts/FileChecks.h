#pragma once

#include <QString>

// True when the file does not exist, otherwise true exactly when its read-only attribute (the
// owner-write bit) is clear. Used where a missing file may still be created.
bool IsFileWritable(const QString& fileName);
