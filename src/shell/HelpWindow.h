#pragma once

#include "texts/Language.h"

#include <QWidget>

class MessageService;
class QTextBrowser;

// The help viewer: shows one help document and scrolls to the topic asked for. It stays open
// beside the program's windows; asking for another topic reuses it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads `helpFile` (when it is not the one shown) and shows the topic. A missing file gives
    // the file-not-found message (in `language`) and returns false; a topic the file lacks shows
    // the contents.
    bool showTopic(const QString& helpFile, int topic, MessageService& messages, Language language);

    const QString& currentFile() const { return m_file; }
    int currentTopic() const { return m_topic; }
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
    QString m_file;
    QString m_html;
    int m_topic = 0;
};
