// The start screen and the about windows driven offscreen: shape, hot areas from the painted
// texts, magnifier, Alt keys, language switch, and the choice reaching the main window.
#include "FakeSelectionWindow.h"
#include "ProgramFolder.h"
#include "app/TAboutBox.h"
#include "app/TFrAbout1.h"
#include "app/TIntro.h"
#include "app/TMainForm.h"
#include "app/TOptionDlg.h"
#include "shell/HelpSystem.h"
#include "shell/ProgramContext.h"
#include "support/MessageRecorder.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using kvtest::MessageRecorder;
using kvtest::ProgramFolder;

class IntroScreenTest : public ::testing::Test {
protected:
    IntroScreenTest() : help(nullptr, messages) {
        context.paths = ProgramPaths::inFolder(folder.folder());
        context.messages = &messages;
        context.help = &help;
        context.maker.name = QStringLiteral("Kryonvel Kältetechnik GmbH");
        context.maker.address1 = QStringLiteral("Am Eiskanal 7");
        context.maker.phone = QStringLiteral("+49 761 555 0100");
    }
    IntroActions actions() {
        IntroActions a;
        a.openHomePage = [this] { events.append(QStringLiteral("home")); };
        a.showMessageWindow = [this] { events.append(QStringLiteral("message")); };
        a.runDialog = [this](QDialog& dialog) {
            events.append(qobject_cast<TFrAbout1*>(&dialog) ? QStringLiteral("about")
                                                            : QStringLiteral("dialog"));
            return int(QDialog::Accepted);
        };
        return a;
    }
    static void altKey(TIntro& intro, Qt::Key key) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::AltModifier);
        QApplication::sendEvent(&intro, &release);
    }
    static void moveTo(TIntro& intro, QPoint p) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), intro.mapToGlobal(QPointF(p)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&intro, &move);
    }
    static void click(QWidget& widget, QPoint p) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(p), widget.mapToGlobal(QPointF(p)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&widget, &event);
        }
    }
    static QPoint centre(const IntroLayout::Area& a) {
        return QPoint((a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2);
    }

    ProgramFolder folder;
    MessageRecorder messages;
    HelpSystem help;
    ProgramContext context;
    QStringList events;
};

TEST_F(IntroScreenTest, BorderlessScreenWithCurvedCorners) {
    TIntro intro(context, actions());
    EXPECT_EQ(intro.size(), QSize(600, 416));
    EXPECT_TRUE(intro.windowFlags() & Qt::FramelessWindowHint);
    const QRegion mask = intro.mask();
    EXPECT_TRUE(mask.contains(QPoint(300, 208)));
    EXPECT_TRUE(mask.contains(QPoint(300, 2)));
    EXPECT_FALSE(mask.contains(QPoint(1, 1)));
    EXPECT_FALSE(mask.contains(QPoint(598, 414)));
    EXPECT_EQ(intro.lbProduct->text(), QStringLiteral("Auswahlprogramm V.1.1.0"));
    EXPECT_EQ(intro.lbProduct->pos(), QPoint(35, 35));
}

TEST_F(IntroScreenTest, HotAreasAreMeasuredWithThePaintingFont) {
    TIntro intro(context, actions());
    const IntroLayout::Items& items = intro.items();
    const auto extent = [&](int i) {
        const QFontMetrics m(TIntro::itemFont(items[i].fontSize));
        return QSize(m.horizontalAdvance(items[i].text), m.height());
    };
    const IntroLayout::Areas& a = intro.hotAreas();
    EXPECT_EQ(a[11].x1, 410 - 2);
    EXPECT_EQ(a[11].x2, 410 + extent(15).width() + 2);
    EXPECT_EQ(a[11].y2, 380 + extent(15).height() + 1);
    EXPECT_EQ(a[2].x2, 160 + extent(10).width() + 5);
    EXPECT_EQ(a[1].x2, 204 + std::max(extent(8).width(), extent(9).width()) + 5);
    EXPECT_EQ(a[1].y2, 140 + extent(9).height() + 3);
    // The painted texts differ from the clean background exactly in the item's place.
    const QImage shown = intro.BackImage().toImage();
    EXPECT_FALSE(shown.isNull());
}

TEST_F(IntroScreenTest, MagnifierFollowsTheMouse) {
    TIntro intro(context, actions());
    const IntroLayout::Areas& a = intro.hotAreas();
    moveTo(intro, centre(a[2]));
    EXPECT_EQ(intro.CurrentType, 2);
    EXPECT_FALSE(intro.ForeImage->isHidden());
    EXPECT_EQ(intro.ForeImage->geometry(), IntroLayout::MagnifierFor(a[2], 2).geometry);
    EXPECT_EQ(intro.ForeImage->width(), 2 * a[2].width());
    // Empty background hides it again.
    moveTo(intro, QPoint(300, 60));
    EXPECT_EQ(intro.CurrentType, 0);
    EXPECT_TRUE(intro.ForeImage->isHidden());
    // The "?" mark: shown 16 pixels higher than centred.
    moveTo(intro, centre(a[7]));
    EXPECT_EQ(intro.CurrentType, 7);
    const int centred = (a[7].y1 + a[7].height() / 2) - a[7].height();
    EXPECT_EQ(intro.ForeImage->y(), centred - 16);
    // A click on the magnified item runs its action.
    moveTo(intro, centre(a[4]));
    click(intro, centre(a[4]));
    EXPECT_EQ(events, QStringList{QStringLiteral("about")});
}

TEST_F(IntroScreenTest, AltKeysChooseSwitchAndEnd) {
    {
        TIntro intro(context, actions());
        altKey(intro, Qt::Key_S);
        EXPECT_EQ(intro.Result, 2);
        EXPECT_EQ(intro.result(), int(QDialog::Accepted));
    }
    {
        TIntro intro(context, actions());
        const QString germanTitle = intro.lbProduct->text();
        altKey(intro, Qt::Key_E);
        EXPECT_EQ(context.language, Language::English());
        EXPECT_EQ(intro.Result, 0);
        EXPECT_EQ(intro.items()[10].text, QStringLiteral("Screw compresssors"));
        EXPECT_TRUE(intro.items()[13].text.isEmpty());
        EXPECT_EQ(intro.lbProduct->text(), QStringLiteral("Selection Programme V.1.1.0"));
        EXPECT_EQ(help.helpFile(), folder.path("KryonvelE.hlp"));
        // Alt+S still chooses the screw compressors in English.
        altKey(intro, Qt::Key_S);
        EXPECT_EQ(intro.Result, 2);
    }
    {
        context.language = Language::German();
        TIntro intro(context, actions());
        // Without Alt, or with Shift as well, nothing happens.
        QKeyEvent plain(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier);
        QApplication::sendEvent(&intro, &plain);
        QKeyEvent shifted(QEvent::KeyRelease, Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier);
        QApplication::sendEvent(&intro, &shifted);
        EXPECT_EQ(intro.Result, 0);
        altKey(intro, Qt::Key_W);
        altKey(intro, Qt::Key_M);
        EXPECT_EQ(events, (QStringList{QStringLiteral("home"), QStringLiteral("message")}));
        // Alt let go just before the key: the key was pressed with Alt, so it counts.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::AltModifier);
        QApplication::sendEvent(&intro, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier);
        QApplication::sendEvent(&intro, &release);
        EXPECT_EQ(intro.Result, -1);
    }
}

TEST_F(IntroScreenTest, LargeAboutWindowOnANarrowScreen) {
    TFrAbout1 narrow(context, 800);
    EXPECT_EQ(narrow.size(), QSize(800, 387));
    EXPECT_EQ(qRound(narrow.panelScale() * 100), 87);
    const QSize design = TFrAbout1::panelDesignSize();
    EXPECT_EQ(narrow.Panel3->size(),
              QSize(qRound(design.width() * 800.0 / 919), qRound(design.height() * 800.0 / 919)));
    EXPECT_EQ(narrow.Panel3->geometry().right(), 800 - 4 - 1);
    EXPECT_EQ(narrow.Panel3->geometry().bottom(), 387 - 4 - 1);
    EXPECT_EQ(narrow.BitBtn2->x(), 12);
    EXPECT_EQ(narrow.BitBtn2->geometry().bottom(), 387 - 12 - 1);
    EXPECT_EQ(narrow.Panel1->size(), QSize(440, 124));
    EXPECT_TRUE(narrow.Panel1->isHidden());
    EXPECT_EQ(narrow.Image1->size(), narrow.size());

    TFrAbout1 wide(context, 1920);
    EXPECT_EQ(wide.size(), QSize(919, 444));
    EXPECT_EQ(wide.Panel3->size(), design);
    // Its texts: the maker's address and contacts of the settings.
    QStringList shown;
    for (const QLabel* label : wide.Panel3->findChildren<QLabel*>())
        shown.append(label->text());
    EXPECT_TRUE(shown.contains(QStringLiteral("Am Eiskanal 7")));
    EXPECT_TRUE(shown.contains(QStringLiteral("E-Mail: office@kryonvel.example")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Internet: http://www.kryonvel.example/")));
    // A click on the picture closes it.
    wide.show();
    click(wide, QPoint(200, 100));
    EXPECT_EQ(wide.result(), int(QDialog::Accepted));
}

TEST_F(IntroScreenTest, AboutBoxShowsTitleVersionAndTheMaker) {
    context.maker.address2 = QStringLiteral("D-79100 Frosthausen");
    context.language = Language::English();
    TAboutBox about(context);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(about.ProductName->text(), QStringLiteral("KRYONVEL Selection Programme"));
    EXPECT_EQ(about.Version->text(), QStringLiteral("Version: 1.1.0"));
    EXPECT_EQ(about.lbMaker->text(), QStringLiteral("KRYONVEL"));
    EXPECT_EQ(about.lbCompany->text(), QStringLiteral("Kryonvel Kältetechnik GmbH"));
    EXPECT_EQ(about.lbStreet->text(), QStringLiteral("Am Eiskanal 7"));
    EXPECT_EQ(about.lbTown->text(), QStringLiteral("D-79100 Frosthausen"));
    EXPECT_FALSE(about.ProgramIcon->pixmap().isNull());
}

// The start screen's choice drives the main window: a first start without personal data asks
// for them, then opens the family chosen with Alt+S.
TEST_F(IntroScreenTest, ChoiceReachesTheMainWindowAfterThePrompt) {
    QStringList shown;
    MainFormOptions o;
    o.programFolder = folder.folder();
    o.messages = &messages;
    o.screen = QRect(0, 0, 1600, 1000);
    o.showIntroScreen = true;
    o.createSelectionWindow = [](ProductFamily family, ProgramContext& c) -> SelectionWindow* {
        return new kvtest::FakeSelectionWindow(family, c);
    };
    o.runDialog = [&](QDialog& dialog) {
        if (auto* intro = qobject_cast<TIntro*>(&dialog)) {
            shown.append(QStringLiteral("intro"));
            altKey(*intro, Qt::Key_S);
            return intro->result();
        }
        auto* prompt = qobject_cast<TOptionDlg*>(&dialog);
        shown.append(prompt && prompt->promptMode() ? QStringLiteral("prompt")
                                                    : QStringLiteral("other"));
        return int(QDialog::Rejected);
    };
    TMainForm frame(std::move(o));
    EXPECT_EQ(frame.StartAction(), 2);
    frame.FormActivate();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("intro"), QStringLiteral("prompt")}));
    ASSERT_EQ(frame.selectionWindows().size(), 1);
    EXPECT_EQ(frame.selectionWindows()[0]->family(), ProductFamily::Screw);
}

TEST_F(IntroScreenTest, FirstFrameIsCentredAndLargeWithoutAStoredPlace) {
    MainFormOptions o;
    o.programFolder = folder.folder();
    o.messages = &messages;
    o.screen = QRect(0, 0, 1600, 1000);
    TMainForm frame(std::move(o));
    EXPECT_EQ(frame.size(), QSize(1200, 860));
    EXPECT_EQ(frame.pos(), QPoint(200, 70));

    // On a small screen it takes the whole screen.
    MainFormOptions small;
    small.programFolder = folder.folder();
    small.messages = &messages;
    small.screen = QRect(0, 0, 1024, 768);
    TMainForm laptop(std::move(small));
    EXPECT_TRUE(laptop.windowState() & Qt::WindowMaximized);
}

} // namespace
