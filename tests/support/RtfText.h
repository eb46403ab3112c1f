#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <string>

// Written RTF files read back with unrtf, a reader that shares no code with our writer.
namespace kvtest {

// The unrtf program; empty when it is not installed.
inline QString unrtfProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("unrtf"));
}

// What unrtf made of a file: whether it ended in time, its exit code, what it said, the text.
struct UnrtfReading {
    bool finished = false;
    int exitCode = -1;
    std::string err;
    QString text;
};

inline UnrtfReading readWithUnrtf(const QString& unrtf, const QString& rtfFile) {
    QProcess process;
    // HTML output keeps every character (text output maps them to Latin-1).
    process.start(unrtf, {QStringLiteral("--html"), QStringLiteral("--nopict"), rtfFile});
    UnrtfReading reading;
    reading.finished = process.waitForFinished(30000);
    reading.exitCode = process.exitCode();
    reading.err = process.readAllStandardError().toStdString();
    QTextDocument html;
    html.setHtml(QString::fromUtf8(process.readAllStandardOutput()));
    reading.text = html.toPlainText();
    return reading;
}

// Words in order, joined by single spaces; layout (unrtf turns a tab into spaces and a line end)
// does not count.
inline std::string wordsOf(const QString& text) {
    return text
        .split(QRegularExpression(QStringLiteral("[\\s\\x{00A0}\\x{2028}\\x{2029}]+")),
               Qt::SkipEmptyParts)
        .join(u' ')
        .toStdString();
}

} // namespace kvtest
