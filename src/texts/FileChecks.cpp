#include "texts/FileChecks.h"

#include "platform/FileSystem.h"

bool IsFileWritable(const QString& fileName) {
    return !FileSystem::exists(fileName) || !FileSystem::isReadOnly(fileName);
}
