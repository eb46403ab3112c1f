#pragma once

#include <QWidget>

class QToolButton;

// A pair of arrow buttons beside an edit (vertical) or above the result table (horizontal).
// Beside an edit it only reports the clicks; as the table's scroll control it also keeps a
// position inside a range and reports the new position.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(Qt::Orientation orientation, QWidget* parent = nullptr);

    int Position() const { return m_position; }
    void SetPosition(int position);
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    void SetRange(int min, int max);

    // What a click does, for tests and keyboard-free use.
    void clickUp();
    void clickDown();

signals:
    void up();
    void down();
    void positionChanged(int position);

private:
    void step(int delta);

    QToolButton* m_up;
    QToolButton* m_down;
    int m_position = 1;
    int m_min = 1;
    int m_max = 1;
};
