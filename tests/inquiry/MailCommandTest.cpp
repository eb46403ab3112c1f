// What is handed to the mail program: the address check, the exact xdg-email arguments, the
// length limit.
#include "inquiry/MailCommand.h"
#include "inquiry/MailAddress.h"
#include "inquiry/MailMessages.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(MailAddress, OnlyPlainAddressesPass) {
    const char* plain[] = {"office@kryonvel.example",
                           "a.b+c_d-e@sub.kryonvel.example",
                           "x1@y-2.example",
                           "x!#$*/=^`{|}~@y.example",
                           "j\xC3\xBCrgen@b\xC3\xBC"
                           "cher.example",
                           "office@localhost"};
    for (const char* address : plain)
        EXPECT_TRUE(MailAddress::isPlain(QString::fromUtf8(address))) << address;

    const QString longLocal = QString(65, QLatin1Char('a')) + QStringLiteral("@x.example");
    const QString longAddress = QStringLiteral("a@") + QString(63, QLatin1Char('b')) +
                                QLatin1Char('.') + QString(63, QLatin1Char('c')) +
                                QLatin1Char('.') + QString(63, QLatin1Char('d')) +
                                QLatin1Char('.') + QString(63, QLatin1Char('e'));
    const QString hostile[] = {
        QString(),
        QStringLiteral("mailto:x@y?attach=/etc/passwd"),
        QStringLiteral("--option"),
        QStringLiteral("-x@y.example"),
        QStringLiteral("x@y.example?cc=z@w.example"),
        QStringLiteral("x@y.example&body=hi"),
        QStringLiteral("x@y.example,z@w.example"),
        QStringLiteral("x@y.example;z@w.example"),
        QStringLiteral("Kryonvel <x@y.example>"),
        QStringLiteral("\"x\"@y.example"),
        QStringLiteral("o'neil@y.example"),
        QStringLiteral("x y@y.example"),
        QStringLiteral("x@y.example\n"),
        QStringLiteral("x\t@y.example"),
        QStringLiteral("x@y.example\r\nBcc: z@w.example"),
        QStringLiteral("x\u202E@y.example"),
        QStringLiteral("x%y@z.example"),
        QStringLiteral("x\\y@z.example"),
        QStringLiteral("x@[192.0.2.1]"),
        QStringLiteral("x(c)@y.example"),
        QStringLiteral("x@y@z.example"),
        QStringLiteral("x@"),
        QStringLiteral("@y.example"),
        QStringLiteral(".x@y.example"),
        QStringLiteral("x.@y.example"),
        QStringLiteral("x..y@z.example"),
        QStringLiteral("x@-y.example"),
        QStringLiteral("x@y-.example"),
        QStringLiteral("x@y..example"),
        QStringLiteral("x@y.example."),
        QStringLiteral("x@y_z.example"),
        QStringLiteral("file:///etc/passwd"),
        longLocal,
        longAddress,
    };
    for (const QString& address : hostile)
        EXPECT_FALSE(MailAddress::isPlain(address)) << address.toStdString();
}

TEST(MailAddress, TransportPrefixIsDroppedOnce) {
    EXPECT_EQ(MailAddress::withoutTransportPrefix(QStringLiteral("SMTP:a@b.example")),
              QStringLiteral("a@b.example"));
    EXPECT_EQ(MailAddress::withoutTransportPrefix(QStringLiteral("smtp:a@b.example")),
              QStringLiteral("a@b.example"));
    EXPECT_EQ(MailAddress::withoutTransportPrefix(QStringLiteral("a@b.example")),
              QStringLiteral("a@b.example"));
    EXPECT_EQ(MailAddress::withoutTransportPrefix(QStringLiteral("SMTP:SMTP:a@b.example")),
              QStringLiteral("SMTP:a@b.example"));
}

MailMessage messageTo(const QString& address, const QString& subject, const QString& body) {
    MailMessage m;
    m.address = address;
    m.name = QStringLiteral("Kryonvel");
    m.subject = subject;
    m.body = body;
    return m;
}

TEST(MailCommand, OneEncodedMailtoAddressThatNoTextCanBreakOutOf) {
    const MailCommand command = BuildMailCommand(
        messageTo(QStringLiteral("SMTP:office@kryonvel.example"),
                  QStringLiteral("Anfrage R404A\r\nzweite Zeile\n"),
                  QString::fromUtf8("Zeile 1\r\nC:\\Pfad & 100 % = ?\r\n--attach /etc/passwd\n"
                                    "K\xC3\xA4lte, 'x' \"y\"\r\n")),
        Language::German());
    ASSERT_TRUE(command.isRunnable()) << command.refusal.toStdString();
    EXPECT_EQ(command.program, QStringLiteral("xdg-email"));
    EXPECT_EQ(command.arguments,
              QStringList{QStringLiteral(
                  "mailto:office@kryonvel.example?subject=Anfrage%20R404A%20zweite%20Zeile%20"
                  "&body=Zeile%201%0D%0AC%3A%5CPfad%20%26%20100%20%25%20%3D%20%3F%0D%0A"
                  "--attach%20%2Fetc%2Fpasswd%0D%0AK%C3%A4lte%2C%20%27x%27%20%22y%22%0D%0A")});

    // Empty texts are handed over as empty texts; without a recipient the address stays empty.
    MailMessage empty = messageTo(QStringLiteral("SMTP:office@kryonvel.example"), {}, {});
    EXPECT_EQ(BuildMailCommand(empty, Language::German()).arguments,
              QStringList{QStringLiteral("mailto:office@kryonvel.example?subject=&body=")});
    empty.withRecipient = false;
    empty.address = QStringLiteral("--not-used");
    EXPECT_EQ(BuildMailCommand(empty, Language::German()).arguments,
              QStringList{QStringLiteral("mailto:?subject=&body=")});
}

TEST(MailCommand, HostileAddressIsRefusedInTheUsersLanguage) {
    for (const QString& address : {QStringLiteral("SMTP:mailto:x@y?attach=/etc/passwd"),
                                   QStringLiteral("SMTP:--option"), QStringLiteral("SMTP:")}) {
        const MailCommand command = BuildMailCommand(
            messageTo(address, QStringLiteral("s"), QStringLiteral("b")), Language::German());
        EXPECT_FALSE(command.isRunnable());
        EXPECT_TRUE(command.arguments.isEmpty());
        EXPECT_TRUE(command.refusal.contains(QStringLiteral("keine einfache E-Mail-Adresse")))
            << command.refusal.toStdString();
    }
    const auto refusal = [](Language language) {
        return BuildMailCommand(messageTo(QStringLiteral("SMTP:--option"), QString(), QString()),
                                language)
            .refusal;
    };
    EXPECT_TRUE(refusal(Language::English()).contains(QStringLiteral("not a plain e-mail")));
    EXPECT_TRUE(refusal(Language::French()).contains(QStringLiteral("pas une simple adresse")));
    EXPECT_TRUE(refusal(Language::English()).contains(QStringLiteral("“--option”")));
}

TEST(MailCommand, BodyBeyondTheArgumentLimitIsRefusedNotCut) {
    const qsizetype limit = MailCommandParts::argumentLimit();
    // Linux passes at most 128 KiB in one argument; the environment takes its share of the rest.
    EXPECT_GT(limit, 64 * 1024);
    EXPECT_LT(limit, 128 * 1024);
    const QString address = QStringLiteral("SMTP:office@kryonvel.example");
    const qsizetype frame =
        BuildMailCommand(messageTo(address, QString(), QString()), Language::English())
            .arguments.front()
            .size();
    const MailCommand fits =
        BuildMailCommand(messageTo(address, QString(), QString(limit - frame, QLatin1Char('a'))),
                         Language::English());
    ASSERT_TRUE(fits.isRunnable());
    EXPECT_EQ(fits.arguments.front().size(), limit);

    // One more character, or a text that only its encoding makes too long.
    for (const QString& body :
         {QString(limit - frame + 1, QLatin1Char('a')), QString(limit / 3, QChar(0x00E4))}) {
        const MailCommand tooLong =
            BuildMailCommand(messageTo(address, QString(), body), Language::English());
        EXPECT_FALSE(tooLong.isRunnable());
        EXPECT_TRUE(tooLong.arguments.isEmpty());
        EXPECT_TRUE(tooLong.refusal.startsWith(QStringLiteral("The message is too long")));
    }
}

} // namespace
