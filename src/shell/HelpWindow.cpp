#include "shell/HelpWindow.h"

#include "platform/BoundedRead.h"
#include "platform/MessageService.h"
#include "shell/HelpFiles.h"
#include "texts/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTextFrame>

#include <QVBoxLayout>
#include <algorithm>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

namespace {
// The help documents are a few hundred kilobytes of HTML.
constexpr qint64 kMaxHelpFileSize = 16 * 1024 * 1024;
} // namespace

bool HelpWindow::showTopic(const QString& helpFile, int topic, MessageService& messages,
                           Language language) {
    if (helpFile != m_file) {
        // A bare name (the language's file is missing) is never looked up in the current folder.
        const QFileInfo info(helpFile);
        const BoundedRead::Content content = info.isAbsolute()
                                                 ? BoundedRead::readAll(helpFile, kMaxHelpFileSize)
                                                 : BoundedRead::Content{};
        if (!content.ok) {
            messages.error(BuildMessage(language, 0) +
                           BuildMessage(language, 6, {QStringLiteral(": "), helpFile}));
            return false;
        }
        m_html = QString::fromUtf8(content.bytes);
        m_browser->setHtml(m_html);
        // Room below the last topic, so that every topic can scroll to the top of the window.
        QTextFrameFormat root = m_browser->document()->rootFrame()->frameFormat();
        root.setBottomMargin(std::max(400, m_browser->viewport()->height()));
        m_browser->document()->rootFrame()->setFrameFormat(root);
        m_browser->document()->setMetaInformation(QTextDocument::DocumentUrl,
                                                  QFileInfo(helpFile).absoluteFilePath());
        m_file = helpFile;
        setWindowTitle(m_browser->documentTitle().isEmpty() ? QFileInfo(helpFile).fileName()
                                                            : m_browser->documentTitle());
    }
    m_topic = HelpFiles::containsTopic(m_html, topic) ? topic : HelpFiles::ContentsTopic;
    show();
    raise();
    activateWindow();
    m_browser->scrollToAnchor(HelpFiles::topicAnchor(m_topic));
    return true;
}
