#include "shell/HelpFiles.h"

#include "platform/FileSystem.h"

#include <QRegularExpression>

namespace HelpFiles {

QString SelectHelpFile(const QString& programFolder, int language) {
    static const char* const names[] = {"KryonvelD.hlp", "KryonvelE.hlp", "KryonvelF.hlp"};
    QString file = QString::fromLatin1(names[0]);
    if (language >= 1 && language <= 3) {
        const QString found =
            FileSystem::findInFolder(programFolder, QString::fromLatin1(names[language - 1]));
        if (!found.isEmpty())
            file = found;
    }
    return file;
}

QString topicAnchor(int topic) {
    return QStringLiteral("topic%1").arg(topic);
}

bool containsTopic(const QString& html, int topic) {
    const QRegularExpression anchor(
        QStringLiteral("\\b(name|id)\\s*=\\s*[\"']?%1[\"'\\s>]").arg(topicAnchor(topic)),
        QRegularExpression::CaseInsensitiveOption);
    return anchor.match(html).hasMatch();
}

} // namespace HelpFiles
