#include "datasheet/UpDown.h"

#include "platform/NumberFormat.h"
#include "widgets/EditKeys.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

UpDown::UpDown(QLineEdit* edit, double minimum, double maximum, QChar separator, QWidget* parent)
    : QWidget(parent), m_edit(edit), m_min(minimum), m_max(maximum), m_separator(separator) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
        layout->addWidget(b);
    }
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
    StepWithKeysAndWheel(edit, [this](int direction) { step(direction); });
}

void UpDown::step(int direction) {
    if (!m_edit->isEnabled() || m_edit->isReadOnly())
        return;
    double value = 0;
    if (!NumberFormat::parse(m_edit->text(), value, false, m_separator) || !std::isfinite(value))
        value = direction > 0 ? m_min - 1 : m_max + 1;
    // Whole steps from a whole number; a fraction first goes to the next whole number.
    double next = direction > 0 ? std::floor(value + 1e-9) + 1 : std::ceil(value - 1e-9) - 1;
    next = std::clamp(next, m_min, m_max);
    m_edit->setText(NumberFormat::formatFixed(next, 0, m_separator));
    emit stepped();
}
