#include "tender/TenderTemplate.h"

#include "platform/BoundedRead.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace TenderTemplate {

QString fileName(const IniFile& settings, Language language) {
    const QString number = QString::number(language.index());
    return settings.readString(QStringLiteral("Tender"), QStringLiteral("TF") + number,
                               QStringLiteral("kvnten") + number + QStringLiteral(".txt"));
}

bool isBareFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString find(const QString& programFolder, const QString& name) {
    const QString bare = name.trimmed();
    if (!isBareFileName(bare))
        return {};
    for (const char* folder : {"", "Kvn/", "Image/", "Projects/", "Reflibs/"}) {
        const QString path = FileSystem::findInFolder(programFolder, QLatin1String(folder) + bare);
        if (!path.isEmpty() && QFileInfo(path).isFile())
            return path;
    }
    return {};
}

Lines read(const QString& path) {
    Lines result;
    result.path = path;
    const BoundedRead::Content content = BoundedRead::readAll(path, kMaxFileSize);
    if (!content.ok) {
        result.error = path + QStringLiteral(": ") + content.reason;
        return result;
    }
    const QByteArray& bytes = content.bytes;
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(view);
    if (utf8.hasError())
        text = Cp1252::decode(view.data(), view.size());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (!text.isEmpty() || !bytes.isEmpty())
        result.lines = text.split(QLatin1Char('\n'));
    return result;
}

Lines load(const QString& programFolder, const IniFile& settings, Language language) {
    const QString path = find(programFolder, fileName(settings, language));
    if (path.isEmpty())
        return {};
    return read(path);
}

} // namespace TenderTemplate
