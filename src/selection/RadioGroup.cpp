#include "selection/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), m_group(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

void RadioGroup::SetItems(const QStringList& items) {
    while (m_buttons.size() < items.size()) {
        auto* button = new QRadioButton(this);
        m_group->addButton(button, static_cast<int>(m_buttons.size()));
        layout()->addWidget(button);
        m_buttons << button;
    }
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setText(items.value(i));
}

QStringList RadioGroup::Items() const {
    QStringList items;
    for (const QRadioButton* b : m_buttons)
        items << b->text();
    return items;
}

QString RadioGroup::Item(int index) const {
    return index >= 0 && index < m_buttons.size() ? m_buttons[index]->text() : QString();
}

int RadioGroup::ItemIndex() const {
    return m_group->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < m_buttons.size())
        m_buttons[index]->setChecked(true);
}

void RadioGroup::click(int index) {
    if (index >= 0 && index < m_buttons.size())
        m_buttons[index]->click();
}
