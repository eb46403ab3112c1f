#include "shell/DialogRunner.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool isInputField(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return !edit->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(w))
        return !rich->isReadOnly();
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QAbstractItemView*>(w))
        return true;
    // Check boxes and radio buttons take input; push and tool buttons are commands.
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && button->isCheckable() && !button->inherits("QPushButton") &&
           !button->inherits("QToolButton");
}

bool takesTab(const QWidget* w, const QWidget* window) {
    return w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
           !w->focusProxy();
}

} // namespace

QWidget* FirstInputField(QWidget& window) {
    QWidget* w = &window;
    while ((w = w->nextInFocusChain()) != &window) {
        if (w->window() == &window && takesTab(w, &window) && isInputField(w))
            return w;
    }
    return nullptr;
}

void FocusFirstInput(QWidget& window) {
    const QWidget* focused = window.focusWidget();
    if (focused && takesTab(focused, &window) && isInputField(focused))
        return;
    if (QWidget* first = FirstInputField(window))
        first->setFocus(Qt::TabFocusReason);
}

int RunDialog(const DialogRunner& runner, QDialog& dialog) {
    // Typing starts in the first field, not on a tab bar or a button, where it would be lost.
    FocusFirstInput(dialog);
    return runner ? runner(dialog) : dialog.exec();
}
