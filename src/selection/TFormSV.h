#pragma once

#include "selection/SelectionWindowBase.h"

class QCheckBox;

// The selection window of the screw compressors: two supplies of their own whose frequency is
// fixed, an economiser option that reads the economiser data file, and the heat the condenser
// rejects in place of the capacity at 20 °C suction gas temperature.
class TFormSV : public SelectionWindowBase {
    Q_OBJECT

public:
    explicit TFormSV(ProgramContext& context, QWidget* parent = nullptr);

    QCheckBox* cbEco = nullptr;

public slots:
    void cbEcoClick();

protected:
    void addFamilyInputs(QWidget* column, QGridLayout* grid, int& row) override;
    QList<QWidget*> familyInputs() const override;
    void updateFrequencyControls() override;
    bool reloadsOnModeChange() const override { return false; }
    bool economiser() const override;
    void applyFamilyTexts() override;
    void setEconomiser(bool on) override;
};
