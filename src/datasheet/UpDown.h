#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// Two small arrow buttons beside an edit that step its number by one within a range, as the
// user would type it; the arrow keys and the mouse wheel on the edit do the same. The edit
// keeps any text the user types: a text that is no number is stepped from the range's nearest
// end.
class UpDown : public QWidget {
    Q_OBJECT

public:
    UpDown(QLineEdit* edit, double minimum, double maximum, QChar separator,
           QWidget* parent = nullptr);

    void stepUp() { step(1); }
    void stepDown() { step(-1); }

signals:
    // The edit's text was stepped.
    void stepped();

private:
    void step(int direction);

    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
    double m_min;
    double m_max;
    QChar m_separator;
};
