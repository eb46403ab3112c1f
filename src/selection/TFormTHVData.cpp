// The data sheet of the separating hood window's chosen model.
#include "selection/OpenDataSheet.h"
#include "selection/RadioGroup.h"
#include "selection/TFormTHV.h"
#include "shell/ProgramContext.h"
#include "units/UnitSets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TFormTHV::updateDataButton() {
    // The sheet needs a chosen model and the description texts of its pages.
    sbData->setEnabled(m_view.Column > 0 && m_engine.modelCount() > 0 &&
                       !m_context.descriptionTexts.isErrorMarked());
}

void TFormTHV::sbDataClick() {
    const std::optional<SelectionInputs> taken =
        OpenDataSheet(this, m_context, m_engine, Snapshot());
    if (!taken)
        return;
    // The conditions of the sheet replace the window's, which then recalculates.
    TUserParams& u = *m_context.userUnits;
    const auto unitOf = [&u](bool temperature) {
        return ParamUnitName(&u, temperature ? TUserParams::TemperatureIndex
                                             : TUserParams::TempDifferenceIndex);
    };
    m_inputActive = false;
    rgtV1Select->SetItemIndex(taken->SuctionMode);
    edtV1->setText(taken->Suction);
    lbtV1Unit->setText(unitOf(taken->SuctionMode == 0));
    rgtEx1Select->SetItemIndex(taken->LiquidMode);
    edtEx1->setText(taken->Liquid);
    lbtEx1Unit->setText(unitOf(taken->LiquidMode == 0));
    edDt0->setText(taken->UsefulSuperheat);
    m_inputActive = true;
    Calculate();
}
