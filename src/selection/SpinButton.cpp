#include "selection/SpinButton.h"

#include <QBoxLayout>
#include <QToolButton>

#include <algorithm>

SpinButton::SpinButton(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    const bool vertical = orientation == Qt::Vertical;
    auto* layout = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    m_down->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        if (vertical)
            b->setFixedSize(16, 11);
        else
            b->setFixedSize(20, 20);
    }
    if (vertical) {
        layout->addWidget(m_up);
        layout->addWidget(m_down);
    } else {
        layout->addWidget(m_down);
        layout->addWidget(m_up);
    }
    setLayout(layout);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_up, &QToolButton::clicked, this, &SpinButton::clickUp);
    connect(m_down, &QToolButton::clicked, this, &SpinButton::clickDown);
}

void SpinButton::SetPosition(int position) {
    m_position = std::clamp(position, m_min, std::max(m_min, m_max));
}

void SpinButton::SetRange(int min, int max) {
    m_min = min;
    m_max = std::max(min, max);
    SetPosition(m_position);
}

void SpinButton::clickUp() {
    // A disabled spin button (a locked input) changes nothing, however it is clicked.
    if (!isEnabled())
        return;
    emit up();
    step(1);
}

void SpinButton::clickDown() {
    if (!isEnabled())
        return;
    emit down();
    step(-1);
}

void SpinButton::step(int delta) {
    const int old = m_position;
    SetPosition(m_position + delta);
    if (m_position != old)
        emit positionChanged(m_position);
}
