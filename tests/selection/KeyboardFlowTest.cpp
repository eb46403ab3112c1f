// Keys and colours of a selection window: Return, Up/Down and the wheel in the input fields,
// the tab order of the inputs, limit violations in the error colour.
#include "WindowFixture.h"
#include "selection/SpinButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

using kvtest::flatModel;

class KeyboardFlow : public kvtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        writeModels("R134a", {flatModel("A", 10, 8000, "YRS"), flatModel("B", 20, 11500, "YRS"),
                              flatModel("C", 30, 12000, "YRS")});
    }
    static void press(QWidget* widget, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    static void wheel(QWidget* widget, int delta) {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &event);
    }
    bool showActive() {
        window->show();
        window->activateWindow();
        for (int i = 0; i < 50 && QApplication::activeWindow() != window.get(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return QApplication::activeWindow() == window.get();
    }
};

// Guards against Return in an input field doing nothing while automatic calculation is off.
TEST_F(KeyboardFlow, ReturnCalculatesWithoutAutomaticCalculation) {
    context.switches.autoCalc = false;
    open();
    choose(window->cbRefrigerant, 1);
    window->Calculate();
    type(window->edt0, "-12");
    ASSERT_EQ(cell(1, 1), "");
    press(window->edt0, Qt::Key_Return);
    EXPECT_NE(cell(1, 1), "");
}

TEST_F(KeyboardFlow, UpDownAndWheelStepAsTheSpinButton) {
    open();
    choose(window->cbRefrigerant, 1);
    ASSERT_TRUE(showActive());
    struct Case {
        QLineEdit* edit;
        std::function<void(QLineEdit*)> step;
        const char* expected;
    };
    const Case cases[] = {
        {window->edt0, [](QLineEdit* e) { press(e, Qt::Key_Up); }, "-9"},
        {window->edt0, [](QLineEdit* e) { press(e, Qt::Key_Down); }, "-11"},
        {window->edtC, [](QLineEdit* e) { wheel(e, 120); }, "41"},
        {window->edtC, [](QLineEdit* e) { wheel(e, -240); }, "38"},
        // Half notches of a touch pad add up to one step.
        {window->edDt0, [](QLineEdit* e) { wheel(e, 60), wheel(e, 60); }, "8"},
    };
    for (const Case& c : cases) {
        window->edt0->setText("-10");
        window->edtC->setText("40");
        window->edDt0->setText("7");
        c.edit->setFocus();
        c.step(c.edit);
        EXPECT_EQ(c.edit->text(), c.expected) << c.expected;
    }
    // Without the focus the wheel scrolls the column and changes nothing.
    window->edt0->setFocus();
    wheel(window->edtC, 120);
    EXPECT_EQ(window->edtC->text(), "40");
}

TEST_F(KeyboardFlow, TabFollowsTheInputsTopToBottom) {
    open();
    choose(window->cbRefrigerant, 1);
    window->rgSelect->click(0);
    ASSERT_TRUE(showActive());
    window->cbRefrigerant->setFocus();
    QList<QWidget*> visited;
    for (int i = 0; i < 9; ++i) {
        visited.append(QApplication::focusWidget());
        press(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const auto checked = [](RadioGroup* group) {
        for (QRadioButton* b : group->findChildren<QRadioButton*>())
            if (b->isChecked())
                return static_cast<QWidget*>(b);
        return static_cast<QWidget*>(nullptr);
    };
    const QList<QWidget*> expected{
        window->cbRefrigerant, checked(window->rgSelect),    window->edRefCap, window->cbNet,
        window->edt0,          checked(window->rgtV1Select), window->edtV1,    window->edDt0,
        window->edtC};
    EXPECT_EQ(visited, expected);
}

// Guards against the lines of a limit violation being drawn in the green of the selection.
TEST_F(KeyboardFlow, LimitViolationsInTheErrorColour) {
    open();
    choose(window->cbRefrigerant, 1);
    window->rgtV1Select->click(1);
    type(window->edtV1, "10");
    type(window->edt0, "20");
    type(window->edtC, "45");
    window->rgSelect->click(1);
    ASSERT_FALSE(window->lbtoCheck->isHidden());
    const QColor red = TImageGrid::colorFromBgr(0x0000FF);
    EXPECT_EQ(window->grid->ErrorColor(), red);
    for (QLabel* l : {window->lbLimitCheck, window->lbtoCheck, window->lbtcCheck})
        EXPECT_EQ(l->palette().color(QPalette::WindowText), red);
    EXPECT_TRUE(window->grid->ErrorColumns().contains(window->grid->MarkedColumn()));
    // Back inside the limits nothing is in error.
    type(window->edt0, "-10");
    type(window->edtC, "40");
    EXPECT_TRUE(window->grid->ErrorColumns().isEmpty());
}

} // namespace
