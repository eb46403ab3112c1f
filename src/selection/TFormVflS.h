#pragma once

#include "selection/SelectionWindowBase.h"

// The selection window of the condensing units: the user gives the temperature at which the
// cooling medium (air or water) enters the condenser, and every unit is shown at the condensing
// temperature where its condenser rejects the heat of its compressors.
class TFormVflS : public SelectionWindowBase {
    Q_OBJECT

public:
    explicit TFormVflS(ProgramContext& context, QWidget* parent = nullptr);

    RadioGroup* rgMedium = nullptr;

public slots:
    void rgMediumClick();

protected:
    void addFamilyInputs(QWidget* column, QGridLayout* grid, int& row) override;
    void applyFamilyTexts() override;
    QList<QWidget*> familyInputs() const override;
    QString modelModeText() const override;
    int condensingCaptionText() const override;
    int coolingMedium() const override;
    void setCoolingMedium(int medium) override;
};
