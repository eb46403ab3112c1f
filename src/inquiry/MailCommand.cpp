#include "inquiry/MailCommand.h"

#include "inquiry/MailAddress.h"
#include "inquiry/MailMessages.h"

#include <QRegularExpression>

#include <algorithm>
#include <unistd.h>

extern char** environ;

namespace {

// Room the mail program needs beside the address when it passes it on in one argument of its
// own command line (Thunderbird's "-compose to='...',subject=...,body=...").
constexpr qsizetype MailProgramReserve = 1024;
constexpr qsizetype ArgumentsReserve = 4096;

QString percentEncoded(const QString& text, bool keepAt) {
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    const QByteArray bytes = text.toUtf8();
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           (keepAt && c == '@');
        if (plain) {
            out += QLatin1Char(static_cast<char>(c));
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[c >> 4]);
            out += QLatin1Char(hex[c & 0x0F]);
        }
    }
    return out;
}

// Body text with every line break as CR LF, encoded line by line.
QString encodedText(QString text) {
    text.remove(QChar(0));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = percentEncoded(line, false);
    return lines.join(QLatin1String("%0D%0A"));
}

qsizetype environmentSize() {
    qsizetype size = 0;
    for (char** entry = environ; entry && *entry; ++entry)
        size += static_cast<qsizetype>(std::char_traits<char>::length(*entry)) + 1 +
                static_cast<qsizetype>(sizeof(char*));
    return size;
}

} // namespace

namespace MailCommandParts {

QString subjectLine(const QString& subject) {
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    QString line = subject;
    line.remove(QChar(0));
    return line.replace(lineBreaks, QStringLiteral(" "));
}

QString mailtoUri(const QString& address, const QString& subject, const QString& body) {
    return QStringLiteral("mailto:") + percentEncoded(address, true) + QStringLiteral("?subject=") +
           encodedText(subject) + QStringLiteral("&body=") + encodedText(body);
}

qsizetype argumentLimit() {
    const long page = sysconf(_SC_PAGESIZE);
    const qsizetype single = (page > 0 ? static_cast<qsizetype>(page) : 4096) * 32;
    const long argMax = sysconf(_SC_ARG_MAX);
    const qsizetype all =
        argMax > 0 ? static_cast<qsizetype>(argMax) - environmentSize() - ArgumentsReserve : single;
    // The terminating NUL counts against the single-argument limit.
    return std::max<qsizetype>(0, std::min(single - 1 - MailProgramReserve, all));
}

} // namespace MailCommandParts

MailCommand BuildMailCommand(const MailMessage& message, Language language) {
    using namespace MailCommandParts;
    MailCommand command;
    command.program = Program;
    QString address;
    if (message.withRecipient) {
        address = MailAddress::withoutTransportPrefix(message.address);
        if (!MailAddress::isPlain(address)) {
            command.refusal =
                MailMessages::addressRefused(language, MailAddress::forDisplay(address));
            return command;
        }
    }
    const QString uri = mailtoUri(address, subjectLine(message.subject), message.body);
    // The address is plain ASCII after encoding: its length is its size in bytes.
    const qsizetype limit = argumentLimit();
    if (uri.size() > limit) {
        command.refusal = MailMessages::tooLong(language, uri.size(), limit);
        return command;
    }
    command.arguments = {uri};
    return command;
}
