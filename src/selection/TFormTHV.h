#pragma once

#include "selection/SelectionWindowBase.h"

class CompoundSetPanel;

// The selection window of the separating hood compressors: the supplies of every supply letter,
// speed-controlled operation, and the compound set panel that multiplies the chosen model's
// results by the number of compressors running in parallel.
class TFormTHV : public SelectionWindowBase {
    Q_OBJECT

public:
    explicit TFormTHV(ProgramContext& context, QWidget* parent = nullptr);

    CompoundSetPanel* VPanel = nullptr;

public slots:
    void seVNumberChange();

protected:
    QWidget* createResultPanel(QWidget* area) override;
    int compoundCount() const override;
    void applyFamilyTexts() override;
    void showCompound(const CompoundView& view) override;
};
