#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons with one chosen item, as the selection windows use for
// their modes.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Replaces the item texts; the number of items stays as it was set first.
    void SetItems(const QStringList& items);
    QStringList Items() const;
    QString Item(int index) const;
    int ItemIndex() const;
    // Chooses an item without reporting a click.
    void SetItemIndex(int index);
    // Chooses an item as a click of the user does.
    void click(int index);

signals:
    void itemClicked(int index);

private:
    QButtonGroup* m_group;
    QList<QRadioButton*> m_buttons;
};
