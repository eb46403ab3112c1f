#include "widgets/QtMessageService.h"

#include "texts/Language.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the next modal message box by pressing `press`, remembering what it showed.
SeenBox answerNextBox(QtMessageService& service, MessageService::Kind kind, const QString& text,
                      QMessageBox::StandardButton press, MessageService::Answer& answer) {
    SeenBox seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        box->button(press)->click();
    });
    answer = service.show(kind, text);
    return seen;
}

class QtMessageServiceTest : public ::testing::Test {
protected:
    QtMessageService service;
    MessageService::Answer answer = MessageService::Answer::Ok;
};

} // namespace

TEST_F(QtMessageServiceTest, ErrorAndInformationHaveOneOkButtonAndTheProgramTitle) {
    SeenBox seen =
        answerNextBox(service, MessageService::Kind::Error,
                      QStringLiteral("Fehler! Datei nicht gefunden: x"), QMessageBox::Ok, answer);
    EXPECT_EQ(seen.title, QStringLiteral("KRYONVEL-Auswahlprogramm"));
    EXPECT_EQ(seen.text, QStringLiteral("Fehler! Datei nicht gefunden: x"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(answer, MessageService::Answer::Ok);

    service.setLanguage(Language::English());
    seen = answerNextBox(service, MessageService::Kind::Information,
                         QStringLiteral("Error or user termination"), QMessageBox::Ok, answer);
    EXPECT_EQ(seen.title, QStringLiteral("KRYONVEL Selection Programme"));
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST_F(QtMessageServiceTest, ConfirmationAnswersYesOrNo) {
    service.setLanguage(Language::French());
    SeenBox seen = answerNextBox(service, MessageService::Kind::Confirmation,
                                 QStringLiteral("Löschen: Muster?"), QMessageBox::No, answer);
    EXPECT_EQ(seen.title, QStringLiteral("Programme de choix KRYONVEL"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(answer, MessageService::Answer::No);

    answerNextBox(service, MessageService::Kind::Confirmation, QStringLiteral("?"),
                  QMessageBox::Yes, answer);
    EXPECT_EQ(answer, MessageService::Answer::Yes);
}

// Guards against a short question in a box too narrow for its title, which the title bar then
// cuts (the customer register's erase question): the box leaves room for the whole title beside
// the title bar's icon and buttons.
TEST_F(QtMessageServiceTest, ShortQuestionLeavesRoomForTheWholeTitle) {
    for (const Language language : {Language::German(), Language::English(), Language::French()}) {
        service.setLanguage(language);
        int width = 0;
        int titleWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            QFont font = box->font();
            font.setBold(true);
            titleWidth = QFontMetrics(font).horizontalAdvance(box->windowTitle());
            box->button(QMessageBox::No)->click();
        });
        service.confirm(QStringLiteral("Löschen: Eis AG?"));
        EXPECT_GE(width, titleWidth + 3 * 24 + 24) << language.index();
    }
}

// Guards against boxes that open behind an always-on-top tool window (the unit conversion
// window): the box belongs to the window that is active when it is raised.
TEST_F(QtMessageServiceTest, BoxBelongsToTheActiveWindow) {
    QWidget frame;
    service.setParent(&frame);
    QDialog tool(&frame, Qt::Tool | Qt::WindowStaysOnTopHint);
    tool.show();
    QApplication::setActiveWindow(&tool);
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        owner = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    service.error(QStringLiteral("x"));
    EXPECT_EQ(owner, &tool);
}
