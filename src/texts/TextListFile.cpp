#include "texts/TextListFile.h"

#include "platform/BinaryReader.h"
#include "platform/BoundedRead.h"
#include "platform/FileSystem.h"
#include "platform/MessageService.h"
#include "platform/RecordFileReader.h"
#include "texts/Messages.h"
#include "texts/TextList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TextListFile {

bool read(QIODevice& device, TextList& list) {
    RecordFileReader reader(kRecordSize, kMaxRecords);
    const auto status = reader.read(device, [&](const QByteArray& record) {
        BinaryReader in(record);
        const int32_t number = in.i32(kNumberOffset);
        if (number < 0 || number > kMaxTextNumber)
            return;
        if (list.highestIndex() < number)
            list.resize(qsizetype(number) + 1);
        list.set(number, in.shortString(kTextOffset, kTextCapacity));
    });
    // A partial record at the end is not a record; the whole ones before it count.
    return status == RecordFileReader::Status::Complete || status == RecordFileReader::Status::Cut;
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

    // What is not a regular file, and a file of more records than a text list holds, fail
    // like a read failure.
    QFile file;
    bool ok = BoundedRead::open(file, fileName);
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
