#include "widgets/EditKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace {

// One notch of a classic mouse wheel.
constexpr int kWheelNotch = 120;

class EditStepFilter : public QObject {
public:
    EditStepFilter(QLineEdit* edit, std::function<void(int)> step)
        : QObject(edit), m_edit(edit), m_step(std::move(step)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_edit || m_edit->isReadOnly() || !m_edit->isEnabled())
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
                return false;
            m_step(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        if (event->type() == QEvent::Wheel && m_edit->hasFocus()) {
            // Touch pads send fractions of a notch: they add up to whole steps.
            m_wheel += static_cast<QWheelEvent*>(event)->angleDelta().y();
            while (m_wheel >= kWheelNotch) {
                m_wheel -= kWheelNotch;
                m_step(1);
            }
            while (m_wheel <= -kWheelNotch) {
                m_wheel += kWheelNotch;
                m_step(-1);
            }
            return true;
        }
        return false;
    }

private:
    QLineEdit* m_edit;
    std::function<void(int)> m_step;
    int m_wheel = 0;
};

class ReturnFilter : public QObject {
public:
    ReturnFilter(QLineEdit* edit, std::function<void()> action)
        : QObject(edit), m_edit(edit), m_action(std::move(action)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_edit || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_action();
        return true;
    }

private:
    QLineEdit* m_edit;
    std::function<void()> m_action;
};

} // namespace

void StepWithKeysAndWheel(QLineEdit* edit, std::function<void(int direction)> step) {
    edit->installEventFilter(new EditStepFilter(edit, std::move(step)));
}

void TakeReturn(QLineEdit* edit, std::function<void()> action) {
    edit->installEventFilter(new ReturnFilter(edit, std::move(action)));
}
