#include "texts/TextListFile.h"

#include "platform/BinaryReader.h"
#include "platform/FileSystem.h"
#include "platform/MessageService.h"
#include "texts/Messages.h"
#include "texts/TextList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TextListFile {

bool read(QIODevice& device, TextList& list) {
    while (true) {
        QByteArray record(kRecordSize, '\0');
        qsizetype filled = 0;
        while (filled < kRecordSize) {
            const qint64 got = device.read(record.data() + filled, kRecordSize - filled);
            if (got < 0)
                return false;
            if (got == 0)
                break;
            filled += got;
        }
        if (filled < kRecordSize)
            return true; // end of file; a partial record is not a record

        BinaryReader reader(record);
        const int32_t number = reader.i32(kNumberOffset);
        if (number < 0 || number > kMaxTextNumber)
            continue;
        if (list.highestIndex() < number)
            list.resize(qsizetype(number) + 1);
        list.set(number, reader.shortString(kTextOffset, kTextCapacity));
    }
}

QString path(const QString& dataFolder, const QString& baseName, int language) {
    const QString name = baseName + QString::number(language) + QStringLiteral(".kvn");
    const QString found = FileSystem::findInFolder(dataFolder, name);
    if (!found.isEmpty())
        return found;
    return QDir(dataFolder).filePath(name);
}

} // namespace TextListFile

namespace {

void applyFallback(TextList& list) {
    if (list.isEmpty())
        list.resize(1);
    list.set(0, TextList::kErrorMarker);
}

} // namespace

bool LoadTextList(const QString& fileName, TextList& list, MessageService& messages,
                  Language language) {
    const QString fullPath = QFileInfo(fileName).absoluteFilePath();
    if (!FileSystem::exists(fileName)) {
        messages.error(BuildMessage(language, 0) +
                       BuildMessage(language, 6, {QStringLiteral(": "), fullPath}));
        applyFallback(list);
        return false;
    }

    QFile file(fileName);
    bool ok = file.open(QIODevice::ReadOnly);
    if (ok) {
        list.clear();
        list.resize(1);
        ok = TextListFile::read(file, list);
        file.close();
    }
    if (!ok) {
        messages.error(QStringLiteral("IO-") +
                       BuildMessage(language, 0, {QStringLiteral(" "), fullPath}));
        applyFallback(list);
        return false;
    }
    return true;
}

bool LoadDescriptionTexts(const QString& dataFolder, Language language, TextList& descriptions,
                          TextList& comments, MessageService& messages) {
    const bool descriptionsLoaded =
        LoadTextList(TextListFile::path(dataFolder, QStringLiteral("LDesc"), language.index()),
                     descriptions, messages, language);
    const bool commentsLoaded =
        LoadTextList(TextListFile::path(dataFolder, QStringLiteral("LComm"), language.index()),
                     comments, messages, language);
    return descriptionsLoaded && commentsLoaded;
}
