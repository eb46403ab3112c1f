#include "shell/HelpSystem.h"

#include "shell/HelpFiles.h"

#include <QApplication>

void HelpSystem::SelectHelpFile(const QString& programFolder, Language language) {
    m_language = language;
    m_file = HelpFiles::SelectHelpFile(programFolder, language.index());
}

void HelpSystem::showTopic(int topic) {
    // A modal dialog blocks every window outside itself, so help asked for from a dialog
    // opens inside the dialog's window family (and goes with it).
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = m_parent;
    if (!m_window)
        m_window = new HelpWindow(parent);
    else if (m_window->parentWidget() != parent)
        m_window->setParent(parent, Qt::Window);
    m_window->showTopic(m_file, topic, *m_messages, m_language);
}
