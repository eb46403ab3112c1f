#pragma once

#include "selection/SelectionEngine.h"

#include <QFrame>

class QLabel;
class QSpinBox;

// The compound set panel under the result table: the chosen model's capacity, evaporator
// capacity, power input and condenser capacity multiplied by the number of compressors that
// run in parallel.
class CompoundSetPanel : public QFrame {
    Q_OBJECT

public:
    explicit CompoundSetPanel(QWidget* parent = nullptr);

    // Shows what the engine worked out; hides the panel when the set is not offered.
    void Show(const CompoundView& view);

    QLabel* lbVCapt;
    QLabel* lbVCompName;
    QLabel* lbVNumber;
    QSpinBox* seVNumber;
    QLabel* lbVRefCapCapt;
    QLabel* lbVRefCap;
    QLabel* lbVEvapCapCapt;
    QLabel* lbVEvapCap;
    QLabel* lbVCompCapCapt;
    QLabel* lbVCompCap;
    QLabel* lbVCondCapCapt;
    QLabel* lbVCondCap;

signals:
    // The user changed the number of compressors.
    void countChanged(int count);
};
