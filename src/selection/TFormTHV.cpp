#include "selection/TFormTHV.h"

#include "selection/CompoundSetPanel.h"
#include "shell/ProgramContext.h"
#include "texts/TermTips.h"

#include <QLabel>
#include <QSpinBox>

TFormTHV::TFormTHV(ProgramContext& context, QWidget* parent)
    : SelectionWindowBase(context,
                          SelectionWindowTraits{ProductFamily::SeparatingHood, QStringLiteral("10"),
                                                QStringLiteral("30"), false, false, true},
                          parent) {
    FormCreate();
}

QWidget* TFormTHV::createResultPanel(QWidget* area) {
    VPanel = new CompoundSetPanel(area);
    connect(VPanel, &CompoundSetPanel::countChanged, this, &TFormTHV::seVNumberChange);
    return VPanel;
}

int TFormTHV::compoundCount() const {
    return VPanel ? VPanel->seVNumber->value() : 2;
}

void TFormTHV::showCompound(const CompoundView& view) {
    VPanel->lbVCapt->setText(text(TextId::CompoundCompressors));
    VPanel->lbVNumber->setText(text(TextId::Number));
    VPanel->Show(view);
}

void TFormTHV::seVNumberChange() {
    RefreshCompoundPanel();
}

void TFormTHV::applyFamilyTexts() {
    VPanel->setToolTip(TermTip(Term::CompoundSet, m_context.language));
}
