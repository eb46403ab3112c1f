#pragma once

#include "inquiry/MailCommand.h"
#include "texts/Language.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QProcess;

// The outcome of one hand-over: code 0 when the mail program took the message; any other code
// is a failure or a cancellation, `detail` then says why in the user's language (empty when
// the mail program gave no reason).
struct MailResult {
    int code = 1;
    QString detail;

    bool handedOver() const { return code == 0; }
};

// Hands messages to the user's mail program (xdg-email, found on PATH) without blocking: the
// program runs as a separate process with an argument list, never through a shell, and
// finished() reports its end while the event loop keeps the windows alive. The mail program
// may stay open for as long as the user writes; after the time-out the hand-over counts as
// failed, but the mail program is left running, so nothing the user typed there is lost.
class MailHandOver : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::minutes DefaultTimeout{10};

    explicit MailHandOver(Language language, QObject* parent = nullptr);
    ~MailHandOver() override;

    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    std::chrono::milliseconds timeout() const { return m_timeout; }
    void setLanguage(Language language) { m_language = language; }

    // Starts handing the message over. finished() follows exactly once for every call that
    // returns true, always from the event loop (also for a refused address or a missing mail
    // program). Returns false, and does nothing, while an earlier hand-over still runs.
    bool SendMail(const MailMessage& message);
    bool isRunning() const { return m_running; }
    // Stops waiting: no finished() follows; the mail program goes on by itself.
    void abandon();

signals:
    void finished(const MailResult& result);

private:
    void start(const MailCommand& command);
    void finishLater(const MailResult& result);
    void processFinished();
    void processFailedToStart();
    void timedOut();
    void finish(const MailResult& result);
    // Leaves the process to the application object, which deletes it when it ends.
    void release();

    Language m_language;
    std::chrono::milliseconds m_timeout = DefaultTimeout;
    QPointer<QProcess> m_process;
    QTimer m_timer;
    bool m_running = false;
    // Counts the hand-overs, so that a result meant for an abandoned one is dropped.
    quint64 m_run = 0;
};
