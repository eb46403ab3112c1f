#include "app/RecentProjects.h"

#include "texts/InLanguage.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Section = QStringLiteral("RecentProjects");

QString keyOf(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

QString absolute(const QString& file) {
    return file.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

} // namespace

namespace RecentProjects {

QStringList read(const IniFile& settings) {
    QStringList list;
    for (int i = 0; i < Capacity; ++i) {
        const QString file = absolute(settings.readString(Section, keyOf(i)).trimmed());
        if (!file.isEmpty() && !list.contains(file))
            list.append(file);
    }
    return list;
}

QStringList with(QStringList list, const QString& file) {
    const QString name = absolute(file);
    if (name.isEmpty())
        return list;
    list = without(std::move(list), name);
    list.prepend(name);
    return list.mid(0, Capacity);
}

QStringList without(QStringList list, const QString& file) {
    list.removeAll(absolute(file));
    return list;
}

bool write(IniFile& settings, const QStringList& list) {
    QList<IniFile::Entry> entries;
    for (int i = 0; i < list.size() && i < Capacity; ++i)
        entries.append({keyOf(i), list[i]});
    return settings.apply(IniFile::Changes().replaceSection(Section, entries));
}

QString missingMessage(Language language, const QString& file) {
    return inLanguage(language,
                      "Die Projektdatei „%1“ gibt es nicht mehr. Sie wird aus der Liste der "
                      "zuletzt verwendeten Projekte entfernt.",
                      "The project file “%1” no longer exists. It is removed from the list of "
                      "recent projects.",
                      "Le fichier de projet « %1 » n’existe plus. Il est retiré de la liste des "
                      "projets récents.")
        .arg(QDir::toNativeSeparators(file));
}

} // namespace RecentProjects
