#include "project/ProjectFileName.h"

QString WithProjectExtension(const QString& fileName) {
    const QString extension = QStringLiteral(".pfr");
    return fileName.toLower().contains(extension) ? fileName : fileName + extension;
}
