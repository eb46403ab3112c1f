#include "inquiry/MailHandOver.h"

#include "inquiry/MailMessages.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Exit code of xdg-email when no method of opening a mailto: address exists.
constexpr int NoMethodAvailable = 3;

} // namespace

MailHandOver::MailHandOver(Language language, QObject* parent)
    : QObject(parent), m_language(language) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MailHandOver::timedOut);
}

MailHandOver::~MailHandOver() {
    release();
}

bool MailHandOver::SendMail(const MailMessage& message) {
    if (m_running)
        return false;
    m_running = true;
    ++m_run;
    const MailCommand command = BuildMailCommand(message, m_language);
    if (!command.isRunnable()) {
        finishLater({1, command.refusal});
        return true;
    }
    start(command);
    return true;
}

void MailHandOver::start(const MailCommand& command) {
    const QString program = QStandardPaths::findExecutable(command.program);
    if (program.isEmpty()) {
        finishLater({1, MailMessages::programMissing(m_language, command.program)});
        return;
    }
    auto* process = new QProcess(this);
    m_process = process;
    process->setProgram(program);
    process->setArguments(command.arguments);
    // The mail program inherits the output channels: it may outlive the hand-over, and a pipe
    // closed under it would end it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, &MailHandOver::processFinished);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            processFailedToStart();
    });
    m_timer.start(m_timeout);
    process->start();
}

void MailHandOver::processFinished() {
    QProcess* process = m_process;
    if (!process || !m_running)
        return;
    MailResult result;
    if (process->exitStatus() != QProcess::NormalExit) {
        result = {1, MailMessages::programCrashed(m_language, MailCommandParts::Program)};
    } else if (process->exitCode() == 0) {
        result = {0, {}};
    } else if (process->exitCode() == NoMethodAvailable) {
        result = {process->exitCode(), MailMessages::noMailProgram(m_language)};
    } else {
        result = {process->exitCode(),
                  MailMessages::programFailed(m_language, process->exitCode())};
    }
    m_process = nullptr;
    process->deleteLater();
    finish(result);
}

void MailHandOver::processFailedToStart() {
    QProcess* process = m_process;
    if (!process || !m_running)
        return;
    const QString reason = process->errorString();
    m_process = nullptr;
    process->deleteLater();
    finish({1, MailMessages::programNotStarted(m_language, MailCommandParts::Program, reason)});
}

void MailHandOver::timedOut() {
    if (!m_running)
        return;
    release();
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(m_timeout).count();
    finish({1, MailMessages::noAnswer(m_language, static_cast<int>(minutes))});
}

void MailHandOver::abandon() {
    release();
    m_timer.stop();
    m_running = false;
}

void MailHandOver::finishLater(const MailResult& result) {
    // A result that is known at once still arrives the way every other one does.
    QTimer::singleShot(0, this, [this, result, run = m_run] {
        if (m_running && run == m_run)
            finish(result);
    });
}

void MailHandOver::finish(const MailResult& result) {
    m_timer.stop();
    m_running = false;
    emit finished(result);
}

void MailHandOver::release() {
    QProcess* process = m_process;
    m_process = nullptr;
    if (!process)
        return;
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // Deleting a running QProcess kills it; the application keeps it until it ends instead.
    process->setParent(QCoreApplication::instance());
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
}
