#pragma once

#include "support/TempDir.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <string>

namespace kvtest {

// A recording xdg-email first on PATH for the lifetime of the object: it writes the arguments
// it was called with (each ended by a NUL byte) into a file, waits if told to, notes that it
// ran to its end and exits with the code it was given. Without install() the folder is empty: no
// mail program at all.
class FakeMailProgram {
public:
    FakeMailProgram() : m_oldPath(qgetenv("PATH")) {
        qputenv("PATH", QByteArray::fromStdString(m_dir.str()));
    }
    ~FakeMailProgram() { qputenv("PATH", m_oldPath); }
    FakeMailProgram(const FakeMailProgram&) = delete;
    FakeMailProgram& operator=(const FakeMailProgram&) = delete;

    void install(int exitCode = 0, double delaySeconds = 0) {
        const std::string dir = m_dir.str();
        std::string script = "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + dir + "/args'\n";
        if (delaySeconds > 0)
            script += "sleep " + std::to_string(delaySeconds) + "\n";
        script += ": > '" + dir + "/done'\nexit " + std::to_string(exitCode) + "\n";
        const auto path = m_dir.write("xdg-email", script);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        // The system's own tools (sleep, printf) stay reachable behind the fake.
        qputenv("PATH", QByteArray::fromStdString(dir) + ":" + m_oldPath);
    }

    bool called() const { return std::filesystem::exists(m_dir.file("args")); }
    // The program ran to its end (it was not killed on the way).
    bool ranToEnd() const { return std::filesystem::exists(m_dir.file("done")); }
    void forget() const {
        std::filesystem::remove(m_dir.file("args"));
        std::filesystem::remove(m_dir.file("done"));
    }
    QStringList arguments() const {
        QFile file(QString::fromStdString(m_dir.file("args").string()));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList result;
        QByteArray bytes = file.readAll();
        if (bytes.endsWith('\0'))
            bytes.chop(1);
        for (const QByteArray& part : bytes.split('\0'))
            result.append(QString::fromUtf8(part));
        return result;
    }

private:
    TempDir m_dir;
    QByteArray m_oldPath;
};

// Runs the event loop until `done` holds or `milliseconds` have passed.
inline bool processEventsUntil(const std::function<bool()>& done, int milliseconds = 10000) {
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace kvtest
