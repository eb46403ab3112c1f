#include "richtext/TenderFileName.h"

#include <QFileInfo>

namespace TenderFileName {

QString suffix(TenderFileType type) {
    switch (type) {
    case TenderFileType::Doc:
        return QStringLiteral("doc");
    case TenderFileType::Text:
        return QStringLiteral("txt");
    case TenderFileType::Rtf:
        break;
    }
    return QStringLiteral("rtf");
}

QString replaceSuffix(const QString& fileName, TenderFileType type) {
    const QString wanted = suffix(type);
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot that starts the file name (".profile") does not begin a suffix.
    if (dot > slash + 1) {
        const QString current = fileName.mid(dot + 1);
        const bool ours = current.isEmpty() ||
                          current.compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0 ||
                          current.compare(QLatin1String("doc"), Qt::CaseInsensitive) == 0 ||
                          current.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
        if (ours)
            return fileName.left(dot + 1) + wanted;
    }
    return fileName + u'.' + wanted;
}

bool needsOverwriteQuestion(const QString& chosen, const QString& target) {
    if (!QFileInfo::exists(target))
        return false;
    return QFileInfo(chosen).absoluteFilePath() != QFileInfo(target).absoluteFilePath();
}

} // namespace TenderFileName
