// The hand-over to the mail program, against a recording xdg-email first on PATH.
#include "inquiry/MailHandOver.h"
#include "FakeMailProgram.h"
#include "support/QtPrinters.h"

#include <QTimer>

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace std::chrono_literals;
using kvtest::FakeMailProgram;
using kvtest::processEventsUntil;

class MailHandOverTest : public ::testing::Test {
protected:
    MailHandOverTest() {
        QObject::connect(&mail, &MailHandOver::finished,
                         [this](const MailResult& r) { results.append(r); });
    }

    static MailMessage message(const QString& address = QStringLiteral("SMTP:office@k.example")) {
        MailMessage m;
        m.address = address;
        m.name = QStringLiteral("Kryonvel");
        m.subject = QStringLiteral("Frage");
        m.body = QStringLiteral("Zeile 1\r\nZeile 2\r\n");
        return m;
    }

    // Sends and waits for the one result.
    MailResult send(const MailMessage& m) {
        EXPECT_TRUE(mail.SendMail(m));
        // Never reported from within the call, not even when it is known at once.
        EXPECT_TRUE(results.isEmpty());
        EXPECT_TRUE(processEventsUntil([this] { return !results.isEmpty(); }));
        EXPECT_EQ(results.size(), 1);
        return results.isEmpty() ? MailResult{} : results.front();
    }

    FakeMailProgram fake;
    MailHandOver mail{Language::German()};
    QList<MailResult> results;
};

TEST_F(MailHandOverTest, MailProgramGetsExactlyTheArgumentList) {
    fake.install(0);
    const MailResult result = send(message());
    EXPECT_TRUE(result.handedOver());
    EXPECT_TRUE(result.detail.isEmpty());
    EXPECT_EQ(fake.arguments(), BuildMailCommand(message(), Language::German()).arguments);
    EXPECT_EQ(fake.arguments(),
              QStringList{QStringLiteral(
                  "mailto:office@k.example?subject=Frage&body=Zeile%201%0D%0AZeile%202%0D%0A")});
}

TEST_F(MailHandOverTest, FailuresGiveTheirCodeAndReason) {
    struct Case {
        int exitCode;
        int expectedCode;
        const char* detail;
    };
    const Case cases[] = {
        {4, 4, "Das E-Mail-Programm meldet einen Fehler (Code 4)."},
        {3, 3, "Auf diesem Rechner ist kein E-Mail-Programm eingerichtet."},
    };
    for (const Case& c : cases) {
        fake.install(c.exitCode);
        results.clear();
        const MailResult result = send(message());
        EXPECT_EQ(result.code, c.expectedCode);
        EXPECT_EQ(result.detail, QString::fromUtf8(c.detail));
    }
}

TEST_F(MailHandOverTest, NothingRunsWithoutMailProgramOrWithARefusedMessage) {
    MailResult result = send(message());
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.detail, QString::fromUtf8("Das Programm „xdg-email“ wurde nicht gefunden. "
                                               "Bitte installieren Sie das Paket xdg-utils."));

    fake.install(0);
    MailMessage tooLong = message();
    tooLong.body = QString(200 * 1024, QLatin1Char('x'));
    for (const MailMessage& m : {message(QStringLiteral("SMTP:mailto:x@y?attach=/etc/passwd")),
                                 message(QStringLiteral("SMTP:--option")), tooLong}) {
        results.clear();
        result = send(m);
        EXPECT_EQ(result.code, 1);
        EXPECT_FALSE(result.detail.isEmpty());
    }
    EXPECT_FALSE(fake.called());
}

TEST_F(MailHandOverTest, WindowsStayAliveWhileTheMailProgramIsOpen) {
    fake.install(0, 1.0);
    bool timerRan = false;
    QTimer::singleShot(50, [&] { timerRan = true; });
    ASSERT_TRUE(mail.SendMail(message()));
    EXPECT_TRUE(mail.isRunning());
    EXPECT_FALSE(mail.SendMail(message())); // one at a time
    ASSERT_TRUE(processEventsUntil([&] { return timerRan; }));
    EXPECT_TRUE(results.isEmpty());
    EXPECT_TRUE(mail.isRunning());
    ASSERT_TRUE(processEventsUntil([this] { return !results.isEmpty(); }));
    EXPECT_TRUE(results.front().handedOver());
    EXPECT_FALSE(mail.isRunning());
}

TEST_F(MailHandOverTest, TimeOutFailsButLeavesTheMailProgramRunning) {
    fake.install(0, 1.5);
    mail.setTimeout(100ms);
    const MailResult result = send(message());
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.detail.contains(QStringLiteral("nicht zurückgemeldet")));
    EXPECT_FALSE(mail.isRunning());
    // The program was not killed: it goes on and ends by itself.
    EXPECT_FALSE(fake.ranToEnd());
    EXPECT_TRUE(processEventsUntil([this] { return fake.ranToEnd(); }));

    // After abandon() no result arrives at all.
    fake.install(0, 0.2);
    mail.setTimeout(10s);
    results.clear();
    ASSERT_TRUE(mail.SendMail(message()));
    mail.abandon();
    bool waited = false;
    QTimer::singleShot(600, [&] { waited = true; });
    processEventsUntil([&] { return waited; });
    EXPECT_TRUE(results.isEmpty());
}

} // namespace
