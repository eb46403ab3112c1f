#pragma once

#include "shell/HelpWindow.h"
#include "texts/Language.h"

#include <QPointer>
#include <QString>

class MessageService;

// The program's help: the help file of the current language and the one help window that shows
// its topics. Owned by the main window and handed to every window with a help command.
class HelpSystem {
public:
    HelpSystem(QWidget* windowParent, MessageService& messages)
        : m_parent(windowParent), m_messages(&messages) {}

    // Chooses the help file of the language (the bare German name when the file is missing).
    void SelectHelpFile(const QString& programFolder, Language language);
    const QString& helpFile() const { return m_file; }

    // Shows a topic of the current help file in the help window.
    void showTopic(int topic);
    HelpWindow* window() const { return m_window; }

private:
    QWidget* m_parent;
    MessageService* m_messages;
    QString m_file;
    Language m_language;
    QPointer<HelpWindow> m_window;
};
