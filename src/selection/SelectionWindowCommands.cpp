// The commands of a selection window on its chosen model: data sheet, print, inquiry, tender.
#include "inquiry/OpenInquiry.h"
#include "platform/MessageService.h"
#include "refprops/FluidLibrary.h"
#include "selection/OpenDataSheet.h"
#include "selection/PrintSelection.h"
#include "selection/RadioGroup.h"
#include "selection/RefrigerantComparison.h"
#include "selection/SelectionWindowBase.h"
#include "selection/TCompareDlg.h"
#include "shell/ProgramContext.h"
#include "tender/OpenTender.h"
#include "units/UnitSets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

void SelectionWindowBase::updateDataButton() {
    // The sheet needs a chosen model and the description texts of its pages.
    sbData->setEnabled(m_view.Column > 0 && m_engine.modelCount() > 0 &&
                       !m_context.descriptionTexts.isErrorMarked());
}

void SelectionWindowBase::sbDataClick() {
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
    // Condensing units have no liquid input: the sheet's liquid values stay with the sheet.
    if (m_engine.familyRules().hasLiquidInput()) {
        rgtEx1Select->SetItemIndex(taken->LiquidMode);
        edtEx1->setText(taken->Liquid);
        lbtEx1Unit->setText(unitOf(taken->LiquidMode == 0));
    }
    edDt0->setText(taken->UsefulSuperheat);
    m_inputActive = true;
    Calculate();
}

void SelectionWindowBase::sbPrintClick() {
    // The main window's File/Print comes here too, also while the button is disabled.
    if (m_engine.modelCount() == 0)
        return;
    PrintSelection(this, m_context, Snapshot());
}

// The inquiry and the tender text open from here: their buttons are enabled here and their
// clicks come here.
void SelectionWindowBase::updateInquiryButtons() {
    // An inquiry is always possible: about the chosen model, or about a product not found.
    sbQuery->setEnabled(true);
    sbTender->setEnabled(m_view.Column > 0 && m_engine.modelCount() > 0);
    sbCompare->setEnabled(CanCompare());
}

bool SelectionWindowBase::CanCompare() const {
    return m_traits.Compare && m_view.Column > 0 && m_engine.modelCount() > 0;
}

void SelectionWindowBase::sbQueryClick() {
    if (!sbQuery->isEnabled())
        return;
    OpenInquiry(this, m_context, *this, Snapshot(), m_engine.modelCount() == 0,
                ProgramLetterhead(m_context, m_context.language));
}

void SelectionWindowBase::sbTenderClick() {
    if (!sbTender->isEnabled())
        return;
    OpenTender(Snapshot(), m_engine, m_context, this);
}

void SelectionWindowBase::sbCompareClick() {
    // the main window's File/Compare comes here too
    if (!CanCompare())
        return;
    SelectionRequest request = WindowRequest(m_context.paths.programFolder, m_context.language,
                                             family(), CurrentInputs(), m_context.decimalSeparator);
    request.Model = SelectedModelName();
    request.Medium = coolingMedium();
    request.Economiser = economiser();
    // the window's library when it is the refrigerant library, as in the program
    const auto* shared = dynamic_cast<const kv::refprops::FluidLibrary*>(m_context.properties);
    std::unique_ptr<kv::refprops::FluidLibrary> own;
    if (!shared)
        own = std::make_unique<kv::refprops::FluidLibrary>(
            m_context.paths.reflibsFolder.toStdString());
    const Comparison comparison =
        CompareRefrigerants(request, {}, shared ? *shared : *own, m_context.userUnits.get());
    if (comparison.Status == 1) {
        if (m_context.messages)
            m_context.messages->error(comparison.Errors.join(QLatin1Char('\n')));
        return;
    }
    TCompareDlg dialog(m_context, m_context.language, request.Model, comparison, this);
    RunDialog(m_context.runDialog, dialog);
}

void SelectionWindowBase::offerInquiryWithoutModels() {
    // Opened once the window is on the screen (a refrigerant change in its constructor comes
    // here too), and only if the refrigerant still has no model by then.
    QTimer::singleShot(0, this, [this] {
        if (m_context.switches.autoInquiry && m_engine.modelCount() == 0 && isVisible() &&
            sbQuery->isEnabled())
            sbQueryClick();
    });
}
