// The recent projects of the File menu: the four projects last opened or saved, kept in the
// settings file, offered again above Exit.
#include "app/TMainForm.h"

#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>

namespace {
// Long folder names are shortened in the middle, so that the menu keeps a readable width and
// the file name stays in sight.
constexpr int RecentCaptionChars = 60;
} // namespace

void TMainForm::createRecentProjectItems() {
    m_recentSeparator = File1->insertSeparator(FileExitItem);
    for (int i = 0; i < RecentProjects::Capacity; ++i) {
        auto* item = new QAction(this);
        connect(item, &QAction::triggered, this, [this, i] { OpenRecentProject(i); });
        File1->insertAction(m_recentSeparator, item);
        recentProjectItems[static_cast<size_t>(i)] = item;
    }
    // Another running program may have opened or saved a project meanwhile.
    connect(File1, &QMenu::aboutToShow, this, [this] {
        readRecentProjects();
        showRecentProjects();
    });
    showRecentProjects();
}

void TMainForm::readRecentProjects() {
    // A settings file that cannot be written keeps the list of this run only.
    if (ProgramSettings::isWritable(m_context.paths.settingsFile))
        m_recentProjects = RecentProjects::read(IniFile(m_context.paths.settingsFile));
}

void TMainForm::storeRecentProjects(const QStringList& list) {
    m_recentProjects = list;
    if (ProgramSettings::isWritable(m_context.paths.settingsFile)) {
        IniFile settings(m_context.paths.settingsFile);
        RecentProjects::write(settings, list);
    }
    showRecentProjects();
}

void TMainForm::rememberProject(const QString& fileName) {
    readRecentProjects();
    storeRecentProjects(RecentProjects::with(m_recentProjects, fileName));
}

void TMainForm::forgetProject(const QString& fileName) {
    readRecentProjects();
    storeRecentProjects(RecentProjects::without(m_recentProjects, fileName));
}

void TMainForm::showRecentProjects() {
    if (!m_recentSeparator)
        return;
    const QFontMetrics metrics(File1->font());
    const int room = metrics.averageCharWidth() * RecentCaptionChars;
    for (int i = 0; i < RecentProjects::Capacity; ++i) {
        QAction* item = recentProjectItems[static_cast<size_t>(i)];
        const QString file = m_recentProjects.value(i);
        item->setVisible(!file.isEmpty());
        if (file.isEmpty())
            continue;
        const QString shown =
            metrics.elidedText(QDir::toNativeSeparators(file), Qt::ElideMiddle, room);
        item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        item->setStatusTip(QDir::toNativeSeparators(file));
    }
    m_recentSeparator->setVisible(!m_recentProjects.isEmpty());
}

void TMainForm::OpenRecentProject(int index) {
    const QString file = m_recentProjects.value(index);
    if (file.isEmpty())
        return;
    if (!FileSystem::exists(file)) {
        forgetProject(file);
        m_context.messages->error(RecentProjects::missingMessage(m_context.language, file));
        return;
    }
    OpenProject(file);
}
